/*
 * Runs each GET on a QNetworkAccessManager and spins a local QEventLoop until the reply finishes,
 * handing the body in bounded pieces to a sink. Both getText and getFile go through get(): getText
 * gathers the pieces under MaxTextSize, and getFile writes them to a device and a ContentHash
 * under the file size limit. Every early end goes through one refuse step that aborts the reply.
 * It is reached from a too-large size, a status other than 200, a refusing sink, a slow window, or
 * cancel() through m_abortCurrent. The Events are fired from inside get() as headers and pieces
 * arrive.
 */
#include "HttpClient.h"

#include "Signature.h"

#include <QEventLoop>
#include <QIODevice>
#include <QNetworkCookieJar>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

namespace freshet {

HttpClient::HttpClient(int idleTimeoutMs, qint64 maxFileSize)
    : m_idleTimeoutMs(idleTimeoutMs), m_maxFileSize(maxFileSize) {
    // The jar is owned by the manager, so cookies set by one answer go with the later GETs of this
    // client.
    m_manager.setCookieJar(new QNetworkCookieJar(&m_manager));
}

void HttpClient::cancel() {
    // The flag is set first, so any get() called after this returns false at once, even when no
    // transfer is running.
    m_cancelled = true;
    // m_abortCurrent is set only while a get() waits in its loop. Aborting ends that loop through
    // the reply's finished signal.
    if (m_abortCurrent)
        m_abortCurrent();
}

bool HttpClient::get(const QString &url, qint64 limit,
                     const std::function<bool(const QByteArray &)> &sink) {
    if (m_cancelled)
        return false;
    const QUrl address(url);
    const QString scheme = address.scheme().toLower();
    // An invalid URL or another scheme fails before any request is made or any event is fired.
    if (!address.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return false;
    QNetworkRequest request(address);
    request.setTransferTimeout(m_idleTimeoutMs);
    QNetworkReply *reply = m_manager.get(request);
    // Qt would otherwise keep everything the site sends in memory until it is read.
    reply->setReadBufferSize(ReadBufferSize);
    bool refused = false;
    bool begun = false;
    qint64 expected = 0;
    qint64 done = 0;
    // The refused flag, not the reply's error, is what makes the result false after an abort.
    const auto refuse = [&] {
        if (refused)
            return;
        refused = true;
        reply->abort();
    };
    // This runs once, from whichever of metaDataChanged or readyRead comes first. A missing or
    // negative Content-Length gives 0, which means unknown. For example, getText with an announced
    // 2 MiB is refused before any body byte reaches the sink.
    auto begin = [&] {
        if (begun)
            return;
        begun = true;
        if (m_events.status)
            m_events.status(true);
        expected =
            qMax<qint64>(0, reply->header(QNetworkRequest::ContentLengthHeader).toLongLong());
        if (expected > limit) {
            refuse();
            return;
        }
        if (m_events.workBegin)
            m_events.workBegin(expected);
    };
    // done is counted before the checks, so a body passing the limit by one byte is refused. The
    // status is checked per piece, so the body of an answer other than 200 never reaches the sink.
    const auto take = [&] {
        while (!refused && reply->bytesAvailable() > 0) {
            const QByteArray piece = reply->read(ReadBufferSize);
            if (piece.isEmpty())
                break;
            done += piece.size();
            if (reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() != 200 ||
                done > limit || !sink(piece)) {
                refuse();
                return;
            }
            if (m_events.work)
                m_events.work(done, expected);
        }
    };
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, begin);
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [&] {
        begin();
        take();
    });
    // A site that sends a byte now and then keeps the idle time-out from ever firing; a
    // transfer that brings less than the least rate in a whole window is given up.
    QTimer slowCheck;
    qint64 doneAtLastCheck = 0;
    slowCheck.setInterval(m_idleTimeoutMs);
    // With the default 30000 ms, a tick that finds fewer than 1024 new bytes since the last tick
    // refuses the transfer.
    QObject::connect(&slowCheck, &QTimer::timeout, reply, [&] {
        if (done - doneAtLastCheck < MinBytesPerWindow)
            refuse();
        doneAtLastCheck = done;
    });
    m_abortCurrent = refuse;
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // A reply that already finished has emitted finished, so exec() would wait for ever.
    if (!reply->isFinished()) {
        slowCheck.start();
        loop.exec();
    }
    slowCheck.stop();
    // refuse captures this call's locals by reference, so it must not outlive them.
    m_abortCurrent = nullptr;
    // Drains data that arrived with the end of the reply without a readyRead being handled.
    take();
    const bool ok = !refused && reply->error() == QNetworkReply::NoError &&
                    reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 200;
    // status(false) is sent only if status(true) was.
    if (begun && m_events.status)
        m_events.status(false);
    reply->deleteLater();
    return ok;
}

std::optional<QByteArray> HttpClient::getText(const QString &url) {
    QByteArray body;
    const bool ok = get(url, MaxTextSize, [&body](const QByteArray &piece) {
        body += piece;
        return true;
    });
    if (!ok)
        return std::nullopt;
    return body;
}

bool HttpClient::getFile(const QString &url, QIODevice &out, ContentHash &hash) {
    // A short write refuses the body. The hash is fed only with written pieces, so the digest
    // matches the file.
    return get(url, m_maxFileSize, [&](const QByteArray &piece) {
        if (out.write(piece) != piece.size())
            return false;
        hash.add(piece);
        return true;
    });
}

} // namespace freshet
