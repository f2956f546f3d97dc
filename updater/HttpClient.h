#pragma once

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QString>
#include <functional>
#include <optional>

class QIODevice;

namespace freshet {

class ContentHash;

// Plain GETs that wait in a local event loop, so the window keeps painting while they run.
// A transfer that receives nothing for `idleTimeoutMs` is given up (a site that stops
// answering must not keep the window, which has no close button, open for ever).
class HttpClient {
public:
    struct Events {
        std::function<void(bool connected)> status;     // connected / disconnected
        std::function<void(qint64 expected)> workBegin; // expected byte count (0: unknown)
        std::function<void(qint64 done, qint64 expected)> work;
    };

    explicit HttpClient(int idleTimeoutMs = 30000);
    void setEvents(Events events) { m_events = std::move(events); }

    // The body of an answer with status 200; nothing otherwise. Texts are small: a body
    // over 1 MiB counts as a failure.
    std::optional<QByteArray> getText(const QString &url);
    // Streams the body into `out`, feeding `hash`; false unless the whole body of a status 200
    // answer arrived and was written.
    bool getFile(const QString &url, QIODevice &out, ContentHash &hash);

private:
    // Runs one GET; `sink` takes each piece of the body and may refuse it (abort).
    bool get(const QString &url, const std::function<bool(const QByteArray &)> &sink);

    QNetworkAccessManager m_manager;
    int m_idleTimeoutMs;
    Events m_events;
};

} // namespace freshet
