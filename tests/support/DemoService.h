#pragma once

#include "service/catalogue/ServiceSite.h"

#include <QJsonArray>
#include <QProcess>
#include <QString>
#include <QStringList>

// Runs zenobit-demo-service on a free loopback port for one test (or one suite) and stops it
// in the destructor. The client reaches it with Scheme=http and Domain=domain(); institute
// hosts are CODE.localhost:PORT.
class DemoService {
public:
    struct Account {
        QString login;
        QString password;
        QString fullName;
    };
    // The demo accounts (all of them sign in at every demo institute).
    static Account classTeacher(); // Kovács Katalin, class teacher of 9.a
    static Account teacher();      // Nagy Péter
    static Account trainee();      // Fehér Dóra, a teacher without groups
    static Account student();      // Szabó Bence, 9.a
    static Account guardian();     // Varga Zoltán, guardian of Varga Lili (10.b)
    static Account admin();        // Horváth Gábor
    // A teacher whose password holds a quotation mark, a backslash and the text cccc.
    static Account specialPassword();

    static QString defaultInstituteCode() { return QStringLiteral("demo-gimnazium"); }
    static QString defaultDirectoryKey() {
        return QStringLiteral("7c3e5a10-2b4f-4d8e-9a61-5f0d3c8b2e47");
    }

    // extraArguments go to the service, e.g. {"--today", "2024-10-16"}.
    explicit DemoService(const QStringList &extraArguments = {});
    ~DemoService();
    DemoService(const DemoService &) = delete;
    DemoService &operator=(const DemoService &) = delete;

    bool isRunning() const { return m_port > 0 && m_process.state() == QProcess::Running; }
    int port() const { return m_port; }
    // "localhost:PORT", the Domain of the site file.
    QString domain() const;
    QString baseUrl() const;
    // The institute directory's address (DirectoryUrl); the list is at + "/api/v1/Institute".
    QString directoryUrl() const;
    QString directoryKey() const { return m_directoryKey; }
    // The site file's [Service] section that points a client at this service.
    QString siteText() const;
    // The compiled-in site with that section applied.
    ServiceSite site() const;
    // "http://CODE.localhost:PORT".
    QString instituteUrl(const QString &code = defaultInstituteCode()) const;

    // Switches a fault on: html-error, malformed-json, truncated-json, slow, hang, status-500,
    // short-document, wrong-password, wrong-shape, missing-members, invalid-utf8, huge-reply,
    // stall-mid-reply, html-workbook, zip-bomb, streamed-reply, quadratic-page, huge-headers.
    // pathPart limits it to requests whose path contains it; count limits the number of requests
    // it affects (-1: until cleared); delayMs is the delay of "slow"; size the bytes of a
    // streamed reply or of padding headers (0: the service's default).
    bool setFault(const QString &mode, const QString &pathPart = {}, int count = -1,
                  int delayMs = -1, quint64 size = 0);
    bool clearFault();
    // Publishes other versions or switches an update-site fault on (query of
    // POST /__demo/update, e.g. "version=1.22&fault=tampered"); resetUpdate puts it all back.
    bool setUpdate(const QString &query);
    bool resetUpdate();
    // The requests received so far (method, host, path, target, headers, body), oldest first.
    QJsonArray requests() const;
    bool clearRequests();

    void stop();
    // What the service wrote to stderr (for failure messages).
    QString errorOutput();

private:
    bool control(const QByteArray &method, const QString &what, const QString &query,
                 QByteArray *reply = nullptr) const;

    QProcess m_process;
    int m_port = 0;
    QString m_directoryKey;
};
