/*
 * Builds two small HTML pages: one posts a login name and password to an institute address through
 * a form submitted by script, and the other forwards to that address after two seconds. Such pages
 * are served from a localhost TCP server. Each page added gets a path under a random secret and is
 * handed out once, to the first GET for it. When no pages remain or the lifetime timer fires, stop
 * closes the server and emits finished.
 */
#include "service/KretaPages.h"

#include <QHostAddress>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>

// Escapes the characters that can end a quoted attribute or start markup, so a value such as a"b
// becomes a&quot;b inside value="...".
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

OneShotPageServer::OneShotPageServer(QObject *parent) : QObject(parent) {
    // Two 64-bit values from the system generator, written in hexadecimal, form the secret path
    // segment, so a page's URL does not follow from the port and counter alone.
    const quint64 a = QRandomGenerator::system()->generate64();
    const quint64 b = QRandomGenerator::system()->generate64();
    m_secret = QString::number(a, 16) + QString::number(b, 16);
    m_lifetime.setSingleShot(true);
    // The server stops two minutes after it starts listening, whether or not its pages were
    // fetched, unless setLifetime set another interval.
    m_lifetime.setInterval(120000);
    connect(&m_lifetime, &QTimer::timeout, this, &OneShotPageServer::stop);
}

OneShotPageServer::~OneShotPageServer() = default;

void OneShotPageServer::setLifetime(int ms) {
    m_lifetime.setInterval(ms);
}

bool OneShotPageServer::isListening() const {
    return m_server && m_server->isListening();
}

bool OneShotPageServer::ensureListening() {
    if (isListening())
        return true;
    m_server = new QTcpServer(this);
    // Port 0 has the system pick a free port; addPage reads it back with serverPort.
    if (!m_server->listen(QHostAddress::LocalHost, 0))
        return false;
    connect(m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = m_server->nextPendingConnection()) {
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { serve(socket); });
        }
    });
    // The lifetime counts from the start of listening, not from each page added.
    m_lifetime.start();
    return true;
}

QUrl OneShotPageServer::addPage(const QString &html) {
    if (!ensureListening())
        return QUrl();
    const QString path = QLatin1Char('/') + m_secret + QLatin1Char('/') +
                         QString::number(++m_counter) + QStringLiteral(".html");
    m_pages.insert(path, html.toUtf8());
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(QStringLiteral("127.0.0.1"));
    url.setPort(m_server->serverPort());
    url.setPath(path);
    return url;
}

void OneShotPageServer::serve(QTcpSocket *socket) {
    // Only the request line matters; wait until it is complete.
    if (!socket->canReadLine()) {
        // A request line longer than 8192 bytes is never served; the connection is dropped
        // instead.
        if (socket->bytesAvailable() > 8192)
            socket->abort();
        return;
    }
    const QList<QByteArray> parts = socket->readLine(8192).trimmed().split(' ');
    QByteArray reply;
    const QString path = parts.size() >= 2 ? QString::fromLatin1(parts[1]) : QString();
    if (parts.size() >= 2 && parts[0] == "GET" && m_pages.contains(path)) {
        // take removes the page, so a second request for the same URL gets 404.
        const QByteArray page = m_pages.take(path);
        reply = "HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\n"
                "Cache-Control: no-store\r\nConnection: close\r\nContent-Length: " +
                QByteArray::number(page.size()) + "\r\n\r\n" + page;
    } else {
        reply = "HTTP/1.1 404 Not Found\r\nConnection: close\r\nContent-Length: 0\r\n\r\n";
    }
    // Only one request per connection is answered; any later data on this socket is not read.
    disconnect(socket, &QTcpSocket::readyRead, this, nullptr);
    socket->write(reply);
    socket->disconnectFromHost();
    if (m_pages.isEmpty())
        stop();
}

void OneShotPageServer::stop() {
    m_lifetime.stop();
    if (m_server)
        m_server->close();
    m_pages.clear();
    emit finished();
}
