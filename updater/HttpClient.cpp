#include "HttpClient.h"

#include "Signature.h"

#include <QEventLoop>
#include <QIODevice>
#include <QNetworkCookieJar>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

namespace freshet {

namespace {
constexpr qint64 MaxTextSize = 1 << 20;
constexpr qint64 MaxFileSize = qint64(1) << 30;
} // namespace

HttpClient::HttpClient(int idleTimeoutMs) : m_idleTimeoutMs(idleTimeoutMs) {
    m_manager.setCookieJar(new QNetworkCookieJar(&m_manager));
}

bool HttpClient::get(const QString &url, const std::function<bool(const QByteArray &)> &sink) {
    const QUrl address(url);
    const QString scheme = address.scheme().toLower();
    if (!address.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return false;
    QNetworkRequest request(address);
    request.setTransferTimeout(m_idleTimeoutMs);
    QNetworkReply *reply = m_manager.get(request);
    bool refused = false;
    bool begun = false;
    qint64 expected = 0;
    qint64 done = 0;
    auto begin = [&] {
        if (begun)
            return;
        begun = true;
        if (m_events.status)
            m_events.status(true);
        expected =
            qMax<qint64>(0, reply->header(QNetworkRequest::ContentLengthHeader).toLongLong());
        if (m_events.workBegin)
            m_events.workBegin(expected);
    };
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, begin);
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [&] {
        begin();
        const QByteArray piece = reply->readAll();
        done += piece.size();
        if (refused)
            return;
        if (reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() != 200 ||
            !sink(piece)) {
            refused = true;
            reply->abort();
            return;
        }
        if (m_events.work)
            m_events.work(done, expected);
    });
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if (!reply->isFinished())
        loop.exec();
    if (!refused && reply->bytesAvailable() > 0) {
        const QByteArray rest = reply->readAll();
        refused = !sink(rest);
    }
    const bool ok = !refused && reply->error() == QNetworkReply::NoError &&
                    reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 200;
    if (begun && m_events.status)
        m_events.status(false);
    reply->deleteLater();
    return ok;
}

std::optional<QByteArray> HttpClient::getText(const QString &url) {
    QByteArray body;
    const bool ok = get(url, [&body](const QByteArray &piece) {
        body += piece;
        return body.size() <= MaxTextSize;
    });
    if (!ok)
        return std::nullopt;
    return body;
}

bool HttpClient::getFile(const QString &url, QIODevice &out, ContentHash &hash) {
    qint64 written = 0;
    return get(url, [&](const QByteArray &piece) {
        written += piece.size();
        if (written > MaxFileSize || out.write(piece) != piece.size())
            return false;
        hash.add(piece);
        return true;
    });
}

} // namespace freshet
