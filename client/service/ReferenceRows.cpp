/*
 * Turns the service's JSON replies into typed rows: arrays of objects with "Value" and "Text"
 * members become ValueText rows, and single ValueText items are then mapped to teacher, class
 * group or group entries. The list readers stop at the first bad element and put its reason in the
 * result's error, while FirstItem reports through an optional out-pointer instead. WrappedGridData
 * takes the "Data" list from the first object of an array. ReadGroupStudents joins raw reply lines
 * with newlines and reads student name and ID pairs from the bracketed array found in them.
 */
#include "service/ReferenceRows.h"

#include "service/ReplyShape.h"

#include <QJsonObject>

namespace referencerows {

namespace {
const QString ValueKey = QStringLiteral("Value");
const QString TextKey = QStringLiteral("Text");
constexpr int ShortNameSpan = 20;
} // namespace

Rows<ValueText> ReadValueList(const QJsonValue &root) {
    Rows<ValueText> result;
    if (!root.isArray()) {
        result.error = replyshape::NotAnArray();
        return result;
    }
    const QJsonArray array = root.toArray();
    QList<ValueText> rows;
    rows.reserve(array.size());
    for (int i = 0; i < array.size(); ++i) {
        if (!array.at(i).isObject()) {
            result.error = replyshape::NotAnObject(i);
            return result;
        }
        const QJsonObject item = array.at(i).toObject();
        const std::optional<QString> value = replyshape::RequiredText(item, ValueKey);
        const std::optional<QString> text = replyshape::RequiredText(item, TextKey);
        if (!value || !text) {
            // When both members are missing the reason names "Value", because the check only asks
            // whether value was found.
            result.error = replyshape::MemberMissing(i, value ? TextKey : ValueKey);
            return result;
        }
        rows.append({*value, *text});
    }
    // The rows are stored only after every element has passed, so a failure never hands back a
    // partial list.
    result.rows = rows;
    return result;
}

std::optional<ValueText> FirstItem(const QJsonValue &root, bool withText, QString *error) {
    // The reason is written only when the caller passed an error pointer; either way the result is
    // empty.
    auto fail = [error](const QString &reason) -> std::optional<ValueText> {
        if (error)
            *error = reason;
        return std::nullopt;
    };
    if (!root.isArray())
        return fail(replyshape::NotAnArray());
    const QJsonArray array = root.toArray();
    if (array.isEmpty())
        return fail(replyshape::ElementMissing(0));
    if (!array.at(0).isObject())
        return fail(replyshape::NotAnObject(0));
    const QJsonObject item = array.at(0).toObject();
    const std::optional<QString> value = replyshape::RequiredText(item, ValueKey);
    if (!value)
        return fail(replyshape::MemberMissing(0, ValueKey));
    // Without withText the "Text" member is not required, and the Text field is left empty.
    if (!withText)
        return ValueText{*value, QString()};
    const std::optional<QString> text = replyshape::RequiredText(item, TextKey);
    if (!text)
        return fail(replyshape::MemberMissing(0, TextKey));
    return ValueText{*value, *text};
}

TeacherEntry TeacherFromItem(const ValueText &item) {
    const QString text = item.Text.trimmed();
    // Without a parenthesis, or with one at the very start, both name fields keep the whole
    // trimmed text.
    TeacherEntry entry{text, text, QString(), item.Value};
    const qsizetype open = text.indexOf(QLatin1Char('('));
    if (open > 0) {
        entry.Name = text.left(open).trimmed();
        // For example, "Kiss Anna (KA)" has its parenthesis at index 10. Name becomes "Kiss Anna",
        // and mid(11, 20) gives "KA)", which the chop turns into "KA".
        entry.ShortName = text.mid(open + 1, ShortNameSpan).trimmed();
        entry.ShortName.chop(1); // the closing parenthesis, when the short form is short
    }
    return entry;
}

ClassGroupEntry ClassGroupFromItem(const ValueText &item) {
    const QString text = item.Text.trimmed();
    return {text, text, item.Value};
}

GroupEntry GroupFromItem(const ValueText &item) {
    return {item.Text, item.Value};
}

std::optional<QJsonArray> WrappedGridData(const QJsonValue &root, QString *error) {
    // A root that is not an array, an empty array or a first element that is not an object each
    // yields an undefined value here, so all of them end in the error below.
    const QJsonValue data = root.toArray().at(0).toObject().value(QStringLiteral("Data"));
    if (!data.isArray()) {
        if (error)
            *error = QStringLiteral("A válaszban nincs \"Data\" lista.");
        return std::nullopt;
    }
    return data.toArray();
}

Rows<SharedTables::GroupStudentId> ReadGroupStudents(const QStringList &replyText) {
    static const QString NameKey = QStringLiteral("TanuloNevElotagNelkul");
    static const QString IdKey = QStringLiteral("ID");
    Rows<SharedTables::GroupStudentId> result;
    // The reply arrives as lines, so they are joined back with newlines before the bracketed array
    // is looked for.
    const std::optional<QJsonArray> array =
        replyshape::ArrayBetweenBrackets(replyText.join(QLatin1Char('\n')));
    if (!array) {
        result.error = replyshape::NoArrayInReply();
        return result;
    }
    QList<SharedTables::GroupStudentId> rows;
    for (int i = 0; i < array->size(); ++i) {
        if (!array->at(i).isObject()) {
            result.error = replyshape::NotAnObject(i);
            return result;
        }
        const QJsonObject item = array->at(i).toObject();
        const std::optional<QString> name = replyshape::RequiredText(item, NameKey);
        const std::optional<QString> id = replyshape::RequiredText(item, IdKey);
        if (!name || !id) {
            // As in ReadValueList, when both members are missing the reason names the first key,
            // NameKey.
            result.error = replyshape::MemberMissing(i, name ? IdKey : NameKey);
            return result;
        }
        rows.append({*name, *id});
    }
    result.rows = rows;
    return result;
}

} // namespace referencerows
