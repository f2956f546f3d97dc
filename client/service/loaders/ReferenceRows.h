#pragma once

#include "service/loaders/SharedTables.h"

#include <QJsonArray>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// Turning the replies of the reference-list requests into table rows, without requests.
namespace referencerows {

// One item of a value list: the service id and the display text.
struct ValueText {
    QString Value;
    QString Text;
};

// Rows read from a reply, or the reason (in Hungarian) why the reply is not of the
// expected shape; then `rows` is empty.
template <typename T> struct Rows {
    QList<T> rows;
    QString error;
    bool ok() const { return error.isEmpty(); }
};

// A value list: an array of objects that each have "Value" and "Text".
Rows<ValueText> ReadValueList(const QJsonValue &root);
// Element 0 of a value list; `withText` false reads "Value" alone.
std::optional<ValueText> FirstItem(const QJsonValue &root, bool withText, QString *error);

// Name, short name and full text of a teacher item: "Tóth Anna (TA)" gives "Tóth Anna" and
// "TA"; the short name is taken from at most 20 characters after the parenthesis, less its
// last character.
TeacherEntry TeacherFromItem(const ValueText &item);
ClassGroupEntry ClassGroupFromItem(const ValueText &item);
GroupEntry GroupFromItem(const ValueText &item);

// The "Data" array of a grid reply (an object with "Data", "Total", ...).
std::optional<QJsonArray> GridData(const QJsonValue &grid, QString *error);
// The same of a grid reply checked wrapped in "[" and "]" (element 0 is the grid).
std::optional<QJsonArray> WrappedGridData(const QJsonValue &root, QString *error);

// The students of a taught-students grid reply: its "Data", each element with
// "TanuloNevElotagNelkul" and "ID".
Rows<SharedTables::GroupStudentId> ReadGroupStudents(const QJsonValue &root);

} // namespace referencerows
