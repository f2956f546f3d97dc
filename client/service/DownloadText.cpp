/*
 * Fetches a URL with a synchronous GET. A local event loop that ignores user input waits for the
 * reply. The result is ok only when the transfer had no network error and the HTTP status was 200,
 * with the body decoded as UTF-8.
 */
#include "service/DownloadText.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

DownloadResult DownloadText(const QString &url, int timeoutMs) {
    DownloadResult result;
    const QUrl address(url);
    if (!address.isValid() || address.scheme().isEmpty()) {
        result.error = QStringLiteral("Érvénytelen cím: ") + url;
        return result;
    }
    QNetworkAccessManager manager;
    QNetworkRequest request(address);
    request.setTransferTimeout(timeoutMs);
    QNetworkReply *reply = manager.get(request);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // The loop is entered only while the reply is still pending, because a reply that has already
    // finished will not emit finished again to end it.
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);

    result.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QByteArray body = reply->readAll();
    if (reply->error() == QNetworkReply::NoError && result.status == 200) {
        result.ok = true;
        result.text = QString::fromUtf8(body);
    } else {
        // A 404 gives "HTTP 404", and so does any status other than 200. Without a status, as on a
        // refused connection, Qt's error text is used.
        result.error = result.status != 0 ? QStringLiteral("HTTP %1").arg(result.status)
                                          : reply->errorString();
    }
    return result;
}
