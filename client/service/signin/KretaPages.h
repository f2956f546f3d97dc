#pragma once

#include "platform/Platform.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QUrl>

class QSocketNotifier;

// The two pages that open the service in the browser already signed in: page 1 posts the
// sign-in form at once, page 2 forwards to the role chooser after two seconds.
QString AutoSignInPage(const QString &instituteAddress, const QString &loginName,
                       const QString &password);
QString ForwardingPage(const QString &instituteAddress);
// A page that sends the browser on to `page` at once. The opener gets it as a file in the
// private temporary folder, so the page's one-time address never stands on a command line,
// where other users of the computer could read it and fetch the page first.
QString LauncherPage(const QUrl &page);
// Escapes a text for an HTML attribute value in double quotation marks.
QString HtmlAttributeEscape(const QString &text);

// Collects the request line of one browser connection from the bytes as they arrive. Only
// that line matters; a line longer than any browser's is refused.
class RequestLineReader {
public:
    enum class State { Incomplete, Complete, TooLong };
    static constexpr qsizetype MaxLineLength = 8192;

    // Adds bytes received; once the state is no longer Incomplete, further bytes are ignored.
    State add(QByteArrayView bytes);
    State state() const { return m_state; }
    // The line without its line feed (a carriage return before it is kept); valid when
    // Complete.
    QByteArray requestLine() const { return m_line; }

private:
    State m_state = State::Incomplete;
    QByteArray m_line;
};

// The path a request line asks for with GET; empty for any other request.
QString RequestedPagePath(const QByteArray &requestLine);

// Serves pages to the browser from the loopback address under a random path, each page
// once, so the password never lands on disk and no other program can fetch it later.
// The server stops when every page has been fetched or after `lifetimeMs`.
class OneShotPageServer : public QObject {
    Q_OBJECT
public:
    explicit OneShotPageServer(QObject *parent = nullptr);
    ~OneShotPageServer() override;

    // Adds a page and returns its address; empty when the server cannot listen.
    QUrl addPage(const QString &html);
    bool isListening() const;
    int pagesLeft() const { return int(m_pages.size()); }
    void setLifetime(int ms);

signals:
    void finished();

private:
    struct Connection {
        QSocketNotifier *notifier = nullptr; // a child of the server
        RequestLineReader request;
        bool answered = false;
    };

    bool ensureListening();
    void acceptWaiting();
    void readFrom(int socket);
    QByteArray replyTo(const QByteArray &requestLine);
    void drop(int socket);
    void stop();

    platform::LoopbackListener m_listener;
    QSocketNotifier *m_listenNotifier = nullptr; // a child of the server
    QHash<int, Connection> m_connections;        // by socket
    QString m_secret;
    QHash<QString, QByteArray> m_pages; // path -> page
    int m_counter = 0;
    QTimer m_lifetime;
};
