/*
 * Keeps the room-list reply together with the room names drawn from it, so the name at index i and
 * idAt(i) come from the same array element. Load runs the request through the runner and hands the
 * reply to assign, which rebuilds both members.
 */
#include "timetable/RoomList.h"

#include "base/Messages.h"
#include "service/catalogue/Request.h"
#include "service/runner/ReplyReader.h"
#include "service/runner/Runner.h"

bool RoomList::assign(const QJsonValue &reply) {
    // Clearing first leaves the list empty when the reply is not an array.
    clear();
    if (!reply.isArray())
        return false;
    m_reply = reply.toArray();
    for (const QJsonValue &element : std::as_const(m_reply))
        m_names.append(replyreader::MemberText(element.toObject(), QStringLiteral("Text"),
                                               QStringLiteral("-")));
    return true;
}

void RoomList::clear() {
    m_reply = QJsonArray();
    m_names.clear();
}

QString RoomList::idAt(int index) const {
    if (index < 0 || index >= m_reply.size())
        return QString();
    return replyreader::MemberText(m_reply.at(index).toObject(), QStringLiteral("Value"),
                                   QString());
}

bool RoomList::Load(Runner &runner, const Messages &messages) {
    clear();
    const Request request =
        Request::of(RequestId::reqRoomList, QStringLiteral("Termek listája..."));
    const std::optional<Reply> reply = runner.run(request);
    if (!reply)
        return false;
    runner.ShowBusy(QString(), QStringLiteral("Termek listájának feldolgozása"));
    // The busy indicator covers only the parsing and is hidden before any error message appears.
    const bool read = assign(reply->root);
    runner.HideBusy();
    if (!read)
        messages.ShowError(ErrorCaption(request.errorCode),
                           replyreader::CheckFailureText(reply->lines));
    return read;
}
