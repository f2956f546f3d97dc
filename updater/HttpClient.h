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
// A transfer that receives less than `MinBytesPerWindow` in `idleTimeoutMs` is given up: a site
// that stops answering, or sends a byte now and then, must not hold the window for ever. The
// body is taken in pieces of at most `ReadBufferSize`, so memory stays bounded whatever the
// site sends, and a body over its limit is refused as soon as it is announced or passed.
class HttpClient {
public:
    struct Events {
        std::function<void(bool connected)> status;     // connected / disconnected
        std::function<void(qint64 expected)> workBegin; // expected byte count (0: unknown)
        std::function<void(qint64 done, qint64 expected)> work;
    };

    static constexpr qint64 MaxTextSize = 1 << 20;
    static constexpr qint64 DefaultMaxFileSize = qint64(1) << 30;
    static constexpr qint64 ReadBufferSize = 256 * 1024;
    static constexpr qint64 MinBytesPerWindow = 1024;

    explicit HttpClient(int idleTimeoutMs = 30000, qint64 maxFileSize = DefaultMaxFileSize);
    void setEvents(Events events) { m_events = std::move(events); }

    // The body of an answer with status 200; nothing otherwise. Texts are small: a body
    // over 1 MiB counts as a failure.
    std::optional<QByteArray> getText(const QString &url);
    // Streams the body into `out`, feeding `hash`; false unless the whole body of a status 200
    // answer arrived and was written, within the file size limit.
    bool getFile(const QString &url, QIODevice &out, ContentHash &hash);

    // Stops the transfer under way and refuses every later one (the user's Cancel).
    void cancel();
    bool cancelled() const { return m_cancelled; }

private:
    // Runs one GET; `sink` takes each piece of the body and may refuse it (abort). `limit` is
    // the largest body taken.
    bool get(const QString &url, qint64 limit, const std::function<bool(const QByteArray &)> &sink);

    QNetworkAccessManager m_manager;
    int m_idleTimeoutMs;
    qint64 m_maxFileSize;
    Events m_events;
    bool m_cancelled = false;
    std::function<void()> m_abortCurrent;
};

} // namespace freshet
