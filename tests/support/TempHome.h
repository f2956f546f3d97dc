#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

// A private home for a child program: Documents, runtime and temporary folders of its own,
// so tests never touch the user's files or lock.
class TempHome {
public:
    TempHome();
    bool isValid() const { return m_dir.isValid(); }
    QString path() const { return m_dir.path(); }
    QString documents() const { return m_dir.path() + QStringLiteral("/Documents"); }
    QString dataFolder() const { return documents() + QStringLiteral("/Zenobit/"); }
    QProcessEnvironment environment() const;

private:
    QTemporaryDir m_dir;
};
