#pragma once

#include "support/DemoService.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QStringList>
#include <QTemporaryDir>

// Talks to the demo service with the real curl program, keeping cookies in jar files the way
// the client does: the sign-in jar up to the role chooser, the session jar after it.
class CurlClient {
public:
    struct Reply {
        int exitCode = -1;
        int status = 0;
        QByteArray body;
        QByteArray headers;
        // The header lines without their line ends.
        QList<QByteArray> headerLines() const;
    };

    explicit CurlClient(const DemoService &service,
                        const QString &institute = DemoService::defaultInstituteCode());

    // One curl run; body, headers and status are captured, args come after them.
    Reply run(const QStringList &args, int timeoutSeconds = 60) const;
    QString instituteUrl() const { return m_service.instituteUrl(m_institute); }

    // LoginCheck with the body in a file, cookies in the sign-in jar.
    Reply signIn(const QString &login, const QString &password) const;
    // The role chooser: sign-in jar in, session jar out, redirects not followed.
    Reply chooseRole() const;
    // Both steps; true when the service said "Ok".
    bool signInFully(const DemoService::Account &account) const;
    // True when the text parses as JSON.
    static bool isJson(const QByteArray &text);
    // A GET with the session jar whose reply must be JSON (a test failure otherwise).
    QJsonDocument getJson(const QString &pathAndQuery) const;
    // The "Value" of the first item of a value list, empty when there is none.
    QString firstValue(const QString &pathAndQuery) const;
    // Requests with the session jar.
    Reply get(const QString &pathAndQuery) const;
    Reply post(const QString &path, const QByteArray &body,
               const QByteArray &contentType = "application/json; charset=utf-8",
               const QStringList &extraHeaders = {}) const;

private:
    QString file(const QString &name) const { return m_dir.filePath(name); }

    const DemoService &m_service;
    QString m_institute;
    QTemporaryDir m_dir;
};
