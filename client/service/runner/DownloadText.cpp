#include "service/runner/DownloadText.h"

#include "service/runner/Runner.h"

#include <QEventLoop>
#include <QProcess>
#include <QTimer>
#include <QUrl>

#include <algorithm>

namespace {
// curl writes the status after the body, on a line of its own.
constexpr char StatusMark[] = "\n%{http_code}";
} // namespace

DownloadResult DownloadText(const QString &url, int timeoutMs, qint64 maxBytes) {
    DownloadResult result;
    const QUrl address(url);
    const QString scheme = address.scheme().toLower();
    if (!address.isValid() ||
        (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        result.error = QStringLiteral("Érvénytelen cím: ") + url;
        return result;
    }
    const QString curl = Runner::FindCurl();
    if (curl.isEmpty()) {
        result.error = QStringLiteral("A curl program nem található.");
        return result;
    }

    // The same curl that carries every other request; "--url" keeps the address from ever
    // being read as an option.
    const QString seconds = QString::number(std::max(timeoutMs, 1) / 1000.0, 'f', 3);
    QProcess process;
    QEventLoop loop;
    // Taken as it comes, so that a reply without end is cut off at the limit; the status
    // line after the body is a few bytes more.
    const qint64 most = maxBytes + 16;
    QByteArray output;
    bool oversized = false;
    const auto take = [&] {
        output += process.read(std::min(process.bytesAvailable(), most + 1 - output.size()));
        if (output.size() > most && !oversized) {
            oversized = true;
            process.kill();
        }
    };
    QObject::connect(&process, &QProcess::readyReadStandardOutput, &loop, take);
    process.start(curl, {QStringLiteral("--silent"), QStringLiteral("--show-error"),
                         QStringLiteral("--location"), QStringLiteral("--proto-redir"),
                         QStringLiteral("=http,https"), QStringLiteral("--max-time"), seconds,
                         QStringLiteral("--max-filesize"), QString::number(maxBytes),
                         QStringLiteral("--write-out"), QString::fromLatin1(StatusMark),
                         QStringLiteral("--url"), address.toString(QUrl::FullyEncoded)});
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&process, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
    // curl keeps its own time; this only guards against a curl that never ends.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, &loop, &QEventLoop::quit);
    guard.start(timeoutMs + 5000);
    if (process.state() != QProcess::NotRunning)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished(1000);
    }

    if (!oversized)
        take();
    // 63: curl's own "maximum file size exceeded", for a reply that announced its length.
    constexpr int FileTooLarge = 63;
    if (oversized ||
        (process.exitStatus() == QProcess::NormalExit && process.exitCode() == FileTooLarge)) {
        result.error = ReplyTooLargeText(ReplyKind::UpdateText, maxBytes);
        return result;
    }
    const qsizetype lineEnd = output.lastIndexOf('\n');
    const QByteArray body = lineEnd >= 0 ? output.left(lineEnd) : QByteArray();
    result.status = lineEnd >= 0 ? output.mid(lineEnd + 1).trimmed().toInt() : 0;
    if (process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0 &&
        result.status == 200) {
        result.ok = true;
        result.text = QString::fromUtf8(body);
    } else if (result.status != 0) {
        result.error = QStringLiteral("HTTP %1").arg(result.status);
    } else {
        result.error = QString::fromLocal8Bit(process.readAllStandardError().right(4096)).trimmed();
        if (result.error.isEmpty())
            result.error = QStringLiteral("Nem jött válasz: ") + url;
    }
    return result;
}
