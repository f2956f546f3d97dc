/*
 * Turns parsed reply JSON into table rows: value lists of "Value"/"Text" objects, the first item
 * of such a list, teacher, class and group entries, and grid "Data" arrays of student names and
 * ids. ReadValueList and ReadGroupStudents share readMemberPairs, which stops at the first element
 * that is not an object or lacks a text member. It then sets the error and leaves the rows empty,
 * which is the rule Rows keeps. The grid readers reach "Data" through GridData; WrappedGridData
 * first steps into element 0 of an outer array.
 */
#include "service/loaders/ReferenceRows.h"

#include "base/TextCut.h"
#include "service/loaders/ReplyShape.h"

#include <QJsonObject>

namespace referencerows {

namespace {
const QString ValueKey = QStringLiteral("Value");
const QString TextKey = QStringLiteral("Text");
constexpr int ShortNameSpan = 20;

// Two text members of every element of `array`, which must all be objects.
Rows<std::pair<QString, QString>> readMemberPairs(const QJsonArray &array, const QString &first,
                                                  const QString &second) {
    // Rows go into a local list and reach `result` only after every element has passed, so each
    // early error return carries no rows.
    Rows<std::pair<QString, QString>> result;
    QList<std::pair<QString, QString>> rows;
    rows.reserve(array.size());
    for (int i = 0; i < array.size(); ++i) {
        if (!array.at(i).isObject()) {
            result.error = replyshape::NotAnObject(i);
            return result;
        }
        const QJsonObject item = array.at(i).toObject();
        const std::optional<QString> a = replyshape::RequiredText(item, first);
        const std::optional<QString> b = replyshape::RequiredText(item, second);
        if (!a || !b) {
            // When both members are missing, `a` is empty and the first name is reported. For
            // example, {"Text":"x"} read for "Value" and "Text" reports "Value".
            result.error = replyshape::MemberMissing(i, a ? second : first);
            return result;
        }
        rows.append({*a, *b});
    }
    result.rows = rows;
    return result;
}
} // namespace

Rows<ValueText> ReadValueList(const QJsonValue &root) {
    Rows<ValueText> result;
    if (!root.isArray()) {
        result.error = replyshape::NotAnArray();
        return result;
    }
    const auto pairs = readMemberPairs(root.toArray(), ValueKey, TextKey);
    // On error the pairs hold no rows, so the loop below adds nothing and the error alone is
    // returned.
    result.error = pairs.error;
    for (const auto &[value, text] : pairs.rows)
        result.rows.append({value, text});
    return result;
}

std::optional<ValueText> FirstItem(const QJsonValue &root, bool withText, QString *error) {
    // The reason is written only when the caller passed an `error` pointer; the result is empty
    // either way.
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
    // Without text, an item that has "Value" but no "Text" still succeeds, with an empty Text.
    if (!withText)
        return ValueText{*value, QString()};
    const std::optional<QString> text = replyshape::RequiredText(item, TextKey);
    if (!text)
        return fail(replyshape::MemberMissing(0, TextKey));
    return ValueText{*value, *text};
}

TeacherEntry TeacherFromItem(const ValueText &item) {
    const QString text = item.Text.trimmed();
    TeacherEntry entry{text, text, QString(), item.Value};
    // Only a parenthesis after the first character splits the text. With none (-1), or one at the
    // start (0), Name stays the whole text and ShortName stays empty. For "Tóth Anna (TA)", open
    // is 10, and the part after it, "TA)", becomes "TA".
    const qsizetype open = text.indexOf(QLatin1Char('('));
    if (open > 0) {
        entry.Name = text.left(open).trimmed();
        const QString shortName =
            textcut::LeftCharacters(text.mid(open + 1), ShortNameSpan).trimmed();
        // Less its last character: the closing parenthesis, when the short form is short.
        entry.ShortName =
            textcut::LeftCharacters(shortName, textcut::CharacterCount(shortName) - 1);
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

std::optional<QJsonArray> GridData(const QJsonValue &grid, QString *error) {
    // A grid that is not an object becomes an empty object here, so it also ends in the
    // missing-"Data" error.
    const QJsonValue data = grid.toObject().value(QStringLiteral("Data"));
    if (!data.isArray()) {
        if (error)
            *error = QStringLiteral("A válaszban nincs \"Data\" lista.");
        return std::nullopt;
    }
    return data.toArray();
}

std::optional<QJsonArray> WrappedGridData(const QJsonValue &root, QString *error) {
    // A non-array root gives an empty array, and element 0 of that is undefined, so GridData
    // reports the missing "Data".
    return GridData(root.toArray().at(0), error);
}

Rows<SharedTables::GroupStudentId> ReadGroupStudents(const QJsonValue &root) {
    static const QString NameKey = QStringLiteral("TanuloNevElotagNelkul");
    static const QString IdKey = QStringLiteral("ID");
    Rows<SharedTables::GroupStudentId> result;
    // GridData writes its reason straight into result.error, so a reply without "Data" returns no
    // rows and that reason.
    const std::optional<QJsonArray> array = GridData(root, &result.error);
    if (!array)
        return result;
    const auto pairs = readMemberPairs(*array, NameKey, IdKey);
    result.error = pairs.error;
    for (const auto &[name, id] : pairs.rows)
        result.rows.append({name, id});
    return result;
}

} // namespace referencerows
