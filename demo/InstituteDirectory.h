#pragma once

#include <QByteArray>
#include <QString>
#include <string>
#include <vector>

struct DemoInstitute {
    QString code;
    QString name;
    QString city;
    QString omCode; // six digits
};

// The demo institutes, answered by the institute directory and served on their own hosts.
class InstituteDirectory {
public:
    InstituteDirectory();
    const std::vector<DemoInstitute> &all() const { return m_institutes; }
    const DemoInstitute *find(const std::string &code) const;
    // The directory's JSON array; the institute addresses point at this service.
    QByteArray json(int port) const;
    static QString instituteUrl(const QString &code, int port);

private:
    std::vector<DemoInstitute> m_institutes;
};
