/*
 * Builds the HTML pages that sign the browser in, and serves them from a loopback HTTP server that
 * hands out each page once. The first addPage starts listening and starts the lifetime timer. The
 * listening notifier calls acceptWaiting, and each accepted socket gets its own notifier that
 * calls readFrom. There a RequestLineReader collects the request line and replyTo takes the
 * matching page out of the page map. The server stops, clears its pages and emits finished either
 * when the map is empty after an answer or when the lifetime timer fires.
 */
#include "service/signin/KretaPages.h"

#include <QRandomGenerator>
#include <QSocketNotifier>

// Each of the five characters that could end a quoted attribute, open a tag or start an entity is
// replaced, and everything else is copied; for example `a"b` becomes `a&quot;b`.
QString HtmlAttributeEscape(const QString &text) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '&':
            out += QStringLiteral("&amp;");
            break;
        case '<':
            out += QStringLiteral("&lt;");
            break;
        case '>':
            out += QStringLiteral("&gt;");
            break;
        case '"':
            out += QStringLiteral("&quot;");
            break;
        case '\'':
            out += QStringLiteral("&#39;");
            break;
        default:
            out += c;
        }
    }
    return out;
}

QString AutoSignInPage(const QString &instituteAddress, const QString &loginName,
                       const QString &password) {
    // The three-argument arg fills %1, %2 and %3 in one pass, so a "%2" inside an escaped address
    // or name is not substituted again.
    return QStringLiteral("<!DOCTYPE html>\n<html lang=\"hu\"><head><meta charset=\"utf-8\">"
                          "<title>Zenobit - Kréta</title></head>\n<body>\n"
                          "<form id=\"LoginForm\" name=\"LoginForm\" method=\"post\" "
                          "action=\"%1/Adminisztracio/Login/LoginCheck\">\n"
                          "<input type=\"text\" name=\"UserName\" value=\"%2\">\n"
                          "<input type=\"password\" name=\"Password\" value=\"%3\">\n"
                          "<input type=\"submit\" value=\"Bejelentkezés\">\n</form>\n"
                          "<script>document.getElementById(\"LoginForm\").submit();</script>\n"
                          "</body></html>\n")
        .arg(HtmlAttributeEscape(instituteAddress), HtmlAttributeEscape(loginName),
             HtmlAttributeEscape(password));
}

QString ForwardingPage(const QString &instituteAddress) {
    return QStringLiteral("<!DOCTYPE html>\n<html lang=\"hu\"><head><meta charset=\"utf-8\">"
                          "<title>Zenobit - Kréta</title></head>\n<body>\n"
                          "<script>setTimeout(function () { window.location.href = "
                          "\"%1/Szerepkorvalaszto\"; }, 2000);</script>\n"
                          "</body></html>\n")
        .arg(HtmlAttributeEscape(instituteAddress));
}

QString LauncherPage(const QUrl &page) {
    // FullyEncoded percent-encodes the address, but a query's "&" still needs escaping, because %1
    // stands both in the refresh meta's content and in the link's href.
    const QString address = HtmlAttributeEscape(page.toString(QUrl::FullyEncoded));
    return QStringLiteral("<!DOCTYPE html>\n<html lang=\"hu\"><head><meta charset=\"utf-8\">"
                          "<meta http-equiv=\"refresh\" content=\"0;url=%1\">"
                          "<title>Zenobit - Kréta</title></head>\n<body>\n"
                          "<p><a href=\"%1\">Kréta</a></p>\n"
                          "</body></html>\n")
        .arg(address);
}

OneShotPageServer::OneShotPageServer(QObject *parent) : QObject(parent) {
    // The secret path segment is two 64-bit system-random numbers in hex; leading zeros are not
    // written, so its length can vary up to 32 digits.
    const quint64 a = QRandomGenerator::system()->generate64();
    const quint64 b = QRandomGenerator::system()->generate64();
    m_secret = QString::number(a, 16) + QString::number(b, 16);
    m_lifetime.setSingleShot(true);
    // The default lifetime is two minutes; the countdown only starts when the server begins
    // listening.
    m_lifetime.setInterval(120000);
    connect(&m_lifetime, &QTimer::timeout, this, &OneShotPageServer::stop);
}

OneShotPageServer::~OneShotPageServer() {
    // Accepted sockets are closed here, while their notifiers, being children of the server, are
    // deleted along with it.
    for (auto it = m_connections.cbegin(); it != m_connections.cend(); ++it)
        platform::closeSocket(it.key());
}

void OneShotPageServer::setLifetime(int ms) {
    // If the timer is already running, QTimer restarts it with the new interval.
    m_lifetime.setInterval(ms);
}

bool OneShotPageServer::isListening() const {
    return m_listener.isListening();
}

bool OneShotPageServer::ensureListening() {
    // Listening begins on the first page only; later pages reuse the same port.
    if (isListening())
        return true;
    if (!m_listener.listen())
        return false;
    m_listenNotifier = new QSocketNotifier(m_listener.descriptor(), QSocketNotifier::Read, this);
    connect(m_listenNotifier, &QSocketNotifier::activated, this, &OneShotPageServer::acceptWaiting);
    // The lifetime is counted from when listening begins, not from each page added.
    m_lifetime.start();
    return true;
}

QUrl OneShotPageServer::addPage(const QString &html) {
    if (!ensureListening())
        return QUrl();
    // The path is "/<secret>/<n>.html", with n counting up from 1, so each page has its own
    // address.
    const QString path = QLatin1Char('/') + m_secret + QLatin1Char('/') +
                         QString::number(++m_counter) + QStringLiteral(".html");
    m_pages.insert(path, html.toUtf8());
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(QStringLiteral("127.0.0.1"));
    url.setPort(m_listener.port());
    url.setPath(path);
    return url;
}

void OneShotPageServer::acceptWaiting() {
    // Accepts every connection that is waiting, until accept returns a negative value.
    for (int socket = m_listener.accept(); socket >= 0; socket = m_listener.accept()) {
        // operator[] creates a default Connection keyed by the socket descriptor.
        Connection &connection = m_connections[socket];
        connection.notifier = new QSocketNotifier(socket, QSocketNotifier::Read, this);
        connect(connection.notifier, &QSocketNotifier::activated, this,
                [this, socket] { readFrom(socket); });
    }
}

void OneShotPageServer::readFrom(int socket) {
    const auto it = m_connections.find(socket);
    if (it == m_connections.end())
        return;
    char buffer[4096];
    for (;;) {
        // Zero drops the connection; a negative count ends this round of reading and moves on to
        // answering.
        const qint64 got = platform::receiveSome(socket, buffer, sizeof buffer);
        if (got == 0) { // the browser closed, or the socket failed
            drop(socket);
            return;
        }
        if (got < 0)
            break;
        // Only the request line matters. The rest is read and dropped, so that closing after
        // the answer does not reset the connection.
        if (it->answered)
            continue;
        // A request line that is too long drops the connection without any reply.
        if (it->request.add(QByteArrayView(buffer, got)) == RequestLineReader::State::TooLong) {
            drop(socket);
            return;
        }
    }
    // Each connection is answered once, and only after its whole request line has arrived;
    // otherwise the connection waits for more bytes.
    if (it->answered || it->request.state() != RequestLineReader::State::Complete)
        return;
    // Marked before sending, so any bytes that follow are only drained. The socket stays open
    // until the browser closes it.
    it->answered = true;
    const bool sent = platform::sendAll(socket, replyTo(it->request.requestLine()));
    if (!sent)
        drop(socket);
    // After the last page has been taken, the server stops listening and emits finished; open
    // connections stay until their browsers close them.
    if (m_pages.isEmpty())
        stop();
}

RequestLineReader::State RequestLineReader::add(QByteArrayView bytes) {
    // Once the state is Complete or TooLong, it is frozen.
    if (m_state != State::Incomplete)
        return m_state;
    const qsizetype before = m_line.size();
    m_line.append(bytes);
    // The search starts at the new bytes, because an earlier line feed would already have ended
    // the Incomplete state.
    const qsizetype lineEnd = m_line.indexOf('\n', before);
    // A line feed at index 8192 still completes a line of 8192 bytes. A line feed past that, or
    // 8193 buffered bytes without one, gives TooLong.
    if (lineEnd >= 0 && lineEnd <= MaxLineLength) {
        m_line.truncate(lineEnd);
        m_state = State::Complete;
    } else if (lineEnd >= 0 || m_line.size() > MaxLineLength) {
        m_line.clear();
        m_state = State::TooLong;
    }
    return m_state;
}

QString RequestedPagePath(const QByteArray &requestLine) {
    // trimmed removes the carriage return the reader keeps. For "GET /s/1.html HTTP/1.1", the
    // second part is "/s/1.html"; a query string stays in that part, so it matches no page.
    const QList<QByteArray> parts = requestLine.trimmed().split(' ');
    if (parts.size() < 2 || parts[0] != "GET")
        return QString();
    return QString::fromLatin1(parts[1]);
}

QByteArray OneShotPageServer::replyTo(const QByteArray &requestLine) {
    const QString path = RequestedPagePath(requestLine);
    if (!path.isEmpty() && m_pages.contains(path)) {
        // take removes the page, so a second request for the same path gets 404.
        const QByteArray page = m_pages.take(path);
        return "HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\n"
               "Cache-Control: no-store\r\nConnection: close\r\nContent-Length: " +
               QByteArray::number(page.size()) + "\r\n\r\n" + page;
    }
    // The 404 covers non-GET requests, unknown paths and pages that have already been fetched.
    return "HTTP/1.1 404 Not Found\r\nConnection: close\r\nContent-Length: 0\r\n\r\n";
}

void OneShotPageServer::drop(int socket) {
    const auto it = m_connections.find(socket);
    if (it == m_connections.end())
        return;
    // Disabled first so the notifier fires no more for a socket that is about to close.
    it->notifier->setEnabled(false);
    // Deleted later: this may run inside the notifier's own signal.
    it->notifier->deleteLater();
    platform::closeSocket(socket);
    m_connections.erase(it);
}

void OneShotPageServer::stop() {
    // Runs on timeout or after the last page is served. The remaining pages are discarded so they
    // can never be served.
    m_lifetime.stop();
    if (m_listenNotifier) {
        m_listenNotifier->setEnabled(false);
        m_listenNotifier->deleteLater();
        m_listenNotifier = nullptr;
    }
    m_listener.close();
    m_pages.clear();
    emit finished();
}
