/*
 * Checked readers for reply members and for a JSON array embedded in text, with the Hungarian
 * reason texts that the loaders show. A missing member or one of the wrong type yields nothing,
 * never a guessed value.
 */
#include "service/loaders/ReplyShape.h"

#include "service/runner/ReplyReader.h"

#include <QJsonDocument>
#include <QJsonValue>

namespace replyshape {

std::optional<QString> RequiredText(const QJsonObject &item, const QString &name) {
    const auto found = item.constFind(name);
    if (found == item.constEnd())
        return std::nullopt;
    const QJsonValue value = found.value();
    // Null counts as present and empty, unlike a missing member, which fails.
    if (value.isNull())
        return QString();
    if (value.isObject() || value.isArray() || value.isUndefined())
        return std::nullopt;
    // Only strings, numbers and booleans reach this point; replyreader::MemberText turns them into
    // text.
    return replyreader::MemberText(item, name, QString());
}

std::optional<QJsonArray> ArrayBetweenBrackets(const QString &text) {
    const qsizetype first = text.indexOf(QLatin1Char('['));
    const qsizetype last = text.lastIndexOf(QLatin1Char(']'));
    // For "x [1,2] y", first is 2 and last is 6, so "[1,2]" is parsed. Text like "] [" is rejected
    // because its last "]" comes before its first "[".
    if (first < 0 || last < first)
        return std::nullopt;
    QJsonParseError error{};
    const QJsonDocument document =
        QJsonDocument::fromJson(text.mid(first, last - first + 1).toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isArray())
        return std::nullopt;
    return document.array();
}

QString NotAnArray() {
    return QStringLiteral("A válasz nem lista.");
}

QString ElementMissing(int index) {
    // Indexes arrive counted from 0 and are shown counted from 1.
    return QStringLiteral("A válaszból hiányzik a(z) %1. elem.").arg(index + 1);
}

QString NotAnObject(int index) {
    return QStringLiteral("A válasz %1. eleme nem objektum.").arg(index + 1);
}

QString MemberMissing(int index, const QString &name) {
    return QStringLiteral("A válasz %1. eleméből hiányzik a(z) \"%2\" adat.")
        .arg(index + 1)
        .arg(name);
}

QString NoArrayInReply() {
    return QStringLiteral("A válaszban nincs olvasható lista.");
}

QString ShapeErrorText(const QString &reason) {
    return QStringLiteral("Nem a megfelelő adat érkezett a szerverről!\r") + reason;
}

} // namespace replyshape
