/*
 * Runs the demo service executable as a child process for tests and talks to it over HTTP. The
 * constructor starts the process on port 0 and waits for a "PORT n" line on its output; the stored
 * port then feeds every URL helper and the control calls. control() sends one synchronous request
 * to a /__demo/ endpoint, and setFault, setUpdate, requests and the clear calls are all built on
 * it. stop() ends the process and the destructor calls it. The account functions each return a
 * fixed login, password and full name.
 */
#include "support/DemoService.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

DemoService::Account DemoService::classTeacher() {
    return {QStringLiteral("kovacs.katalin"), QStringLiteral("demo1234"),
            QStringLiteral("Kovács Katalin")};
}
DemoService::Account DemoService::teacher() {
    return {QStringLiteral("nagy.peter"), QStringLiteral("demo1234"), QStringLiteral("Nagy Péter")};
}
DemoService::Account DemoService::trainee() {
    return {QStringLiteral("feher.dora"), QStringLiteral("demo1234"), QStringLiteral("Fehér Dóra")};
}
DemoService::Account DemoService::student() {
    return {QStringLiteral("szabo.bence"), QStringLiteral("demo1234"),
            QStringLiteral("Szabó Bence")};
}
DemoService::Account DemoService::guardian() {
    return {QStringLiteral("varga.zoltan"), QStringLiteral("demo1234"),
            QStringLiteral("Varga Zoltán")};
}
DemoService::Account DemoService::admin() {
    return {QStringLiteral("admin"), QStringLiteral("demo1234"), QStringLiteral("Horváth Gábor")};
}
DemoService::Account DemoService::specialPassword() {
    return {QStringLiteral("proba.tamas"), QStringLiteral("Jel\"szó\\cccc"),
            QStringLiteral("Próba Tamás")};
}

// A "--directory-key" among the extra arguments overrides the default key only when a value
// follows it; as the last argument it is ignored.
DemoService::DemoService(const QStringList &extraArguments)
    : m_directoryKey(defaultDirectoryKey()) {
    const int keyAt = extraArguments.indexOf(QStringLiteral("--directory-key"));
    if (keyAt >= 0 && keyAt + 1 < extraArguments.size())
        m_directoryKey = extraArguments.at(keyAt + 1);
    // Port 0 lets the service pick a free port, which it then reports.
    QStringList arguments{QStringLiteral("--port"), QStringLiteral("0"),
                          QStringLiteral("--exit-with-parent")};
    arguments += extraArguments;
    m_process.start(QStringLiteral(ZENOBIT_DEMO_EXE), arguments);
    // If the process does not start within 10 s, m_port keeps its initial value and control()
    // refuses to send.
    if (!m_process.waitForStarted(10000))
        return;
    // The service prints "PORT n" once it listens.
    QByteArray output;
    // Waits at most 30 s overall, in 200 ms reads, and gives up early if the process stops.
    QDeadlineTimer deadline(30000);
    while (!deadline.hasExpired() && m_process.state() == QProcess::Running) {
        // Without a full line yet, the loop checks the deadline and the process state again.
        if (!m_process.canReadLine() && !m_process.waitForReadyRead(200))
            continue;
        while (m_process.canReadLine()) {
            const QByteArray line = m_process.readLine().trimmed();
            if (line.startsWith("PORT ")) {
                // toInt gives 0 for text that is not a number, which control() treats as no
                // service.
                m_port = line.mid(5).toInt();
                return;
            }
        }
    }
}

DemoService::~DemoService() {
    stop();
}

void DemoService::stop() {
    if (m_process.state() == QProcess::NotRunning)
        return;
    // Asks the process to end first, and kills it only after 10 s without an exit.
    m_process.terminate();
    if (!m_process.waitForFinished(10000)) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
}

QString DemoService::errorOutput() {
    // Returns the error output buffered so far; a second call returns only what came after the
    // first.
    return QString::fromUtf8(m_process.readAllStandardError());
}

QString DemoService::domain() const {
    return QStringLiteral("localhost:%1").arg(m_port);
}

QString DemoService::baseUrl() const {
    return QStringLiteral("http://") + domain();
}

// The text is in the form that ApplySiteText reads, pointing at this instance's port.
QString DemoService::siteText() const {
    return QStringLiteral("[Service]\nScheme=http\nDomain=%1\nDirectoryUrl=%2\nDirectoryKey=%3\n")
        .arg(domain(), directoryUrl(), directoryKey());
}

ServiceSite DemoService::site() const {
    ServiceSite site;
    ApplySiteText(siteText(), site);
    return site;
}

QString DemoService::directoryUrl() const {
    return baseUrl() + QStringLiteral("/intezmenyek");
}

QString DemoService::instituteUrl(const QString &code) const {
    return QStringLiteral("http://%1.%2").arg(code, domain());
}

bool DemoService::control(const QByteArray &method, const QString &what, const QString &query,
                          QByteArray *reply) const {
    if (m_port <= 0)
        return false;
    QUrl url(QStringLiteral("http://127.0.0.1:%1/__demo/%2").arg(m_port).arg(what));
    if (!query.isEmpty())
        url.setQuery(query);
    QNetworkAccessManager manager;
    manager.setProxy(QNetworkProxy::NoProxy);
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("text/plain"));
    QNetworkReply *answer = manager.sendCustomRequest(request, method, QByteArray());
    QEventLoop loop;
    QObject::connect(answer, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // After 10 s the loop quits even without an answer; the reply is then unfinished and ok is
    // false.
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();
    const bool ok = answer->isFinished() && answer->error() == QNetworkReply::NoError;
    // The body is copied even when the request failed.
    if (reply)
        *reply = answer->readAll();
    answer->deleteLater();
    return ok;
}

bool DemoService::setFault(const QString &mode, const QString &pathPart, int count, int delayMs,
                           quint64 size) {
    // Optional parts are left out when count or delayMs is negative or size is 0: setFault("m",
    // "", 2, -1, 0) sends "mode=m&count=2".
    QString query = QStringLiteral("mode=") + QString::fromLatin1(QUrl::toPercentEncoding(mode));
    if (!pathPart.isEmpty())
        query += QStringLiteral("&path=") + QString::fromLatin1(QUrl::toPercentEncoding(pathPart));
    if (count >= 0)
        query += QStringLiteral("&count=%1").arg(count);
    if (delayMs >= 0)
        query += QStringLiteral("&delay=%1").arg(delayMs);
    if (size > 0)
        query += QStringLiteral("&size=%1").arg(size);
    return control("POST", QStringLiteral("fault"), query);
}

bool DemoService::setUpdate(const QString &query) {
    return control("POST", QStringLiteral("update"), query);
}

bool DemoService::resetUpdate() {
    return control("DELETE", QStringLiteral("update"), {});
}

bool DemoService::clearFault() {
    return control("DELETE", QStringLiteral("fault"), {});
}

// A failed request, or a reply that is not a JSON array, gives an empty array.
QJsonArray DemoService::requests() const {
    QByteArray reply;
    if (!control("GET", QStringLiteral("requests"), {}, &reply))
        return {};
    return QJsonDocument::fromJson(reply).array();
}

bool DemoService::clearRequests() {
    return control("DELETE", QStringLiteral("requests"), {});
}
