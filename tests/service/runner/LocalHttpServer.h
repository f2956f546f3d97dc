/*
 * A real HTTP peer for tests of curl and DownloadText. Each new connection gets a readyRead
 * handler, which adds incoming data to that socket's buffer until the headers and the
 * Content-Length body are complete. The request is then recorded in received, and one response is
 * written from status, extraHeaders and reply before the connection is closed. Each response is
 * built at the moment it is sent, so tests may change these public fields between requests.
 */
#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QPair>
#include <QTcpServer>
#include <QTcpSocket>

// A tiny HTTP/1.1 server on the loopback address that records each request and answers
// every one with the same prepared response. Runs in the test's own event loop.
class LocalHttpServer : public QObject {
public:
    struct Received {
        QByteArray method;
        QByteArray target;
        QList<QPair<QByteArray, QByteArray>> headers;
        QByteArray body;

        // Matches the name without regard to case and returns the first match, or an empty array
        // when the header is absent.
        QByteArray header(const QByteArray &name) const {
            for (const auto &[key, value] : headers)
                if (key.compare(name, Qt::CaseInsensitive) == 0)
                    return value;
            return QByteArray();
        }
    };

    LocalHttpServer() {
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { serve(socket); });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
        // Port 0 lets the system pick a free port, and port() reports the one chosen.
        m_server.listen(QHostAddress::LocalHost, 0);
    }

    quint16 port() const { return m_server.serverPort(); }

    int status = 200;
    QByteArray reply = "{}";
    QList<QByteArray> extraHeaders; // e.g. "Set-Cookie: a=b"
    QList<Received> received;

private:
    void serve(QTcpSocket *socket) {
        QByteArray &buffer = m_buffers[socket];
        buffer += socket->readAll();
        // Partial data stays in the socket's buffer, and serve returns until the blank line that
        // ends the headers has arrived.
        const qsizetype headerEnd = buffer.indexOf("\r\n\r\n");
        if (headerEnd < 0)
            return;
        Received request;
        const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
        // The request line is split on spaces; value() gives an empty array for any missing part.
        const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
        request.method = first.value(0);
        request.target = first.value(1);
        qsizetype length = 0;
        // Lines are split on LF only, so trimmed() removes the trailing CR. Each header is split
        // at its first colon, and lines without a colon are skipped.
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const qsizetype colon = lines[i].indexOf(':');
            if (colon < 0)
                continue;
            const QByteArray key = lines[i].left(colon).trimmed();
            const QByteArray value = lines[i].mid(colon + 1).trimmed();
            request.headers.append({key, value});
            if (key.compare("Content-Length", Qt::CaseInsensitive) == 0)
                length = value.toLongLong();
        }
        // Waits for the whole body: the headers' end, plus the 4 bytes of CR LF CR LF, plus
        // Content-Length. With no Content-Length header, length stays 0.
        if (buffer.size() < headerEnd + 4 + length)
            return;
        request.body = buffer.mid(headerEnd + 4, length);
        received.append(request);
        // The buffer is dropped once the request is complete.
        m_buffers.remove(socket);

        // The reason phrase is always X; only the status number varies.
        QByteArray response = "HTTP/1.1 " + QByteArray::number(status) + " X\r\n";
        response += "Content-Type: application/json; charset=utf-8\r\n";
        for (const QByteArray &header : extraHeaders)
            response += header + "\r\n";
        response += "Content-Length: " + QByteArray::number(reply.size()) + "\r\n";
        response += "Connection: close\r\n\r\n" + reply;
        socket->write(response);
        // Connection: close and the disconnect allow one request per connection, and the socket
        // deletes itself when it disconnects.
        socket->disconnectFromHost();
    }

    QTcpServer m_server;
    QHash<QTcpSocket *, QByteArray> m_buffers;
};
