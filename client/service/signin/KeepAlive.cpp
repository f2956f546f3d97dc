/*
 * Runs one keep-alive request per tick unless the runner is busy, then sorts the result into
 * skipped, failed, lost or a remaining-time text parsed from the first line of the reply file.
 */
#include "service/signin/KeepAlive.h"

#include "service/catalogue/Request.h"
#include "service/runner/ReplyReader.h"
#include "service/runner/Runner.h"
#include "service/signin/SignIn.h"

KeepAlive::Tick KeepAlive::tick() {
    if (m_runner.busyFlag())
        return {Outcome::Skipped, QString()};
    Request request = Request::of(RequestId::reqRemainingTime);
    // The runner is asked to report an oversized reply only when the previous tick's reply was not
    // oversized, so a reply that stays too large is reported once.
    request.reportOversize = !m_lastOversized;
    const bool answered = m_runner.run(request).has_value();
    m_lastOversized = m_runner.lastReplyOversized();
    if (m_lastOversized)
        return {Outcome::Lost, QString()};
    if (!answered)
        return {Outcome::Failed, QString()};
    const std::optional<QByteArray> line =
        replyreader::FirstLine(m_runner.files().keepAliveFile, MaxLine);
    if (!line)
        return {Outcome::Lost, QString()};
    if (const std::optional<QString> text = SignIn::RemainingTimeText(QString::fromUtf8(*line)))
        return {Outcome::Time, *text};
    return {Outcome::Failed, QString()};
}
