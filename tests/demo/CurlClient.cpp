/*
 * Runs the curl program against the demo service and captures each reply's status, headers and
 * body through files in the client's temporary directory. Every request goes through run. signIn
 * posts the credentials with the sign-in jar, and chooseRole carries its cookies into the session
 * jar that get and post use afterwards. signInFully must succeed first for get, post, getJson and
 * firstValue to act in a signed-in session.
 */
#include "CurlClient.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <gtest/gtest.h>

// Splits on line feeds and drops a trailing carriage return. The blank line ending curl's header
// block and the empty piece after the last line feed stay as empty entries.
QList<QByteArray> CurlClient::Reply::headerLines() const {
    QList<QByteArray> lines;
    for (QByteArray line : headers.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        lines.append(line);
    }
    return lines;
}

CurlClient::CurlClient(const DemoService &service, const QString &institute)
    : m_service(service), m_institute(institute) {}

CurlClient::Reply CurlClient::run(const QStringList &args, int timeoutSeconds) const {
    const QString bodyFile = file(QStringLiteral("body.dat"));
    const QString headerFile = file(QStringLiteral("headers.dat"));
    // Old files are deleted first, so if curl writes nothing the reply's body and headers stay
    // empty rather than holding the previous run's.
    QFile::remove(bodyFile);
    QFile::remove(headerFile);
    // -o and -D send the body and headers to files, and -w writes only the status code to standard
    // output. --max-time lets curl end itself with its own exit code. The caller's args follow, so
    // a URL they give comes last.
    QStringList all{QStringLiteral("-s"),
                    QStringLiteral("-o"),
                    bodyFile,
                    QStringLiteral("-D"),
                    headerFile,
                    QStringLiteral("-w"),
                    QStringLiteral("%{http_code}"),
                    QStringLiteral("--max-time"),
                    QString::number(timeoutSeconds)};
    all += args;
    QProcess curl;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // These four proxy variables are removed so requests go straight to the service.
    for (const char *name : {"http_proxy", "HTTP_PROXY", "all_proxy", "ALL_PROXY"})
        environment.remove(QString::fromLatin1(name));
    curl.setProcessEnvironment(environment);
    curl.start(QStringLiteral("curl"), all);
    Reply reply;
    // The wait is ten seconds longer than curl's own limit, so curl normally ends first. If it
    // does not, the process is killed and the reply keeps exitCode -1 and status 0.
    if (!curl.waitForFinished((timeoutSeconds + 10) * 1000)) {
        curl.kill();
        curl.waitForFinished();
        return reply;
    }
    reply.exitCode = curl.exitCode();
    // When no response arrives, curl writes 000, which becomes 0.
    reply.status = curl.readAllStandardOutput().trimmed().toInt();
    QFile body(bodyFile);
    if (body.open(QIODevice::ReadOnly))
        reply.body = body.readAll();
    QFile headers(headerFile);
    if (headers.open(QIODevice::ReadOnly))
        reply.headers = headers.readAll();
    return reply;
}

CurlClient::Reply CurlClient::signIn(const QString &login, const QString &password) const {
    const QString bodyFile = file(QStringLiteral("signin.json"));
    QFile body(bodyFile);
    // The credentials go into a file that --data-binary @file sends as it stands.
    if (body.open(QIODevice::WriteOnly | QIODevice::Truncate))
        body.write(QJsonDocument(QJsonObject{{QStringLiteral("UserName"), login},
                                             {QStringLiteral("Password"), password},
                                             {QStringLiteral("ReCaptchaIsEnabled"), false}})
                       .toJson(QJsonDocument::Compact));
    body.close();
    const QString jar = file(QStringLiteral("cookie1.dat"));
    return run({QStringLiteral("-b"), jar, QStringLiteral("-c"), jar,
                QStringLiteral("--data-binary"), QStringLiteral("@") + bodyFile,
                QStringLiteral("-H"),
                QStringLiteral("Content-Type: application/json; charset=UTF-8"),
                QStringLiteral("-X"), QStringLiteral("POST"),
                instituteUrl() + QStringLiteral("/Adminisztracio/Login/LoginCheck")});
}

CurlClient::Reply CurlClient::chooseRole() const {
    // There is no -L, so a redirect comes back as the reply itself. signInFully relies on seeing
    // its 302.
    return run({QStringLiteral("-b"), file(QStringLiteral("cookie1.dat")), QStringLiteral("-c"),
                file(QStringLiteral("cookie2.dat")),
                instituteUrl() + QStringLiteral("/Adminisztracio/SzerepkorValaszto")});
}

bool CurlClient::signInFully(const DemoService::Account &account) const {
    const Reply reply = signIn(account.login, account.password);
    // A body that is not JSON gives an empty object whose ErrorCode is an empty string, so it
    // fails too.
    const QJsonObject answer = QJsonDocument::fromJson(reply.body).object();
    if (answer.value(QStringLiteral("ErrorCode")).toString() != QStringLiteral("Ok"))
        return false;
    return chooseRole().status == 302;
}

CurlClient::Reply CurlClient::get(const QString &pathAndQuery) const {
    const QString jar = file(QStringLiteral("cookie2.dat"));
    // -g turns off curl's URL globbing, so brackets and braces in the query are sent as they are.
    return run({QStringLiteral("-g"), QStringLiteral("-b"), jar, QStringLiteral("-c"), jar,
                instituteUrl() + pathAndQuery});
}

CurlClient::Reply CurlClient::post(const QString &path, const QByteArray &body,
                                   const QByteArray &contentType,
                                   const QStringList &extraHeaders) const {
    const QString jar = file(QStringLiteral("cookie2.dat"));
    QStringList args{
        QStringLiteral("-b"), jar,
        QStringLiteral("-c"), jar,
        QStringLiteral("-X"), QStringLiteral("POST"),
        QStringLiteral("-H"), QStringLiteral("Content-Type: ") + QString::fromLatin1(contentType)};
    for (const QString &header : extraHeaders)
        args << QStringLiteral("-H") << header;
    // Unlike signIn, the body here is passed directly as the argument.
    return run(args + QStringList{QStringLiteral("--data-binary"), QString::fromUtf8(body),
                                  instituteUrl() + path});
}

bool CurlClient::isJson(const QByteArray &text) {
    QJsonParseError error;
    QJsonDocument::fromJson(text, &error);
    return error.error == QJsonParseError::NoError;
}

QJsonDocument CurlClient::getJson(const QString &pathAndQuery) const {
    const Reply reply = get(pathAndQuery);
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(reply.body, &error);
    // EXPECT_EQ marks the test failed but does not stop it. The document is returned even then,
    // and the message carries up to 300 bytes of the body.
    EXPECT_EQ(error.error, QJsonParseError::NoError)
        << pathAndQuery.toStdString() << ": " << reply.body.left(300).toStdString();
    return document;
}

QString CurlClient::firstValue(const QString &pathAndQuery) const {
    // A first item whose Value is missing or not a string gives an empty string.
    return getJson(pathAndQuery)
        .array()
        .first()
        .toObject()
        .value(QStringLiteral("Value"))
        .toString();
}
