#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <optional>

// Checked reading of reply members. A reply that lacks a member or has the wrong shape is
// reported with the reason instead of being read half.
namespace replyshape {

// Member `name` of `item` as text (strings as they are, numbers and booleans in their JSON
// form, null as empty); nothing when the member is missing or is an object or an array.
std::optional<QString> RequiredText(const QJsonObject &item, const QString &name);

// The part of `text` from its first "[" to its last "]", parsed as a JSON array.
std::optional<QJsonArray> ArrayBetweenBrackets(const QString &text);

// Reasons, in Hungarian, for the message box.
QString NotAnArray();
QString ElementMissing(int index);                     // index from 0
QString NotAnObject(int index);                        // index from 0
QString MemberMissing(int index, const QString &name); // index from 0
QString NoArrayInReply();

// The text of the box that reports a reply of the wrong shape.
QString ShapeErrorText(const QString &reason);

} // namespace replyshape
