/*
 * Matches workbook sheet titles to the taught groups, and keeps the student name table that the
 * windows fill row by row and that reply ids are later matched into. FindGroupForSheet sets
 * CurrentGroupId as a side effect. SetGroupStudentIds relies on the names written earlier through
 * SetStudentName.
 */
#include "service/loaders/SharedTables.h"

#include <algorithm>

namespace {
bool isAsciiDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

QString withoutBlanksAndDots(QString text) {
    text.remove(QLatin1Char(' '));
    text.remove(QLatin1Char('.'));
    return text;
}
} // namespace

QString SharedTables::GroupSearchKey(const QString &sheetTitle, bool stripNumber) {
    QString key = sheetTitle.trimmed();
    if (stripNumber) {
        qsizetype i = 0;
        // Only digits followed by one space or dot are dropped. For example, "12. 9.a angol"
        // becomes " 9.a angol" and then the key "9aangol", while "9a" stays as it is.
        while (i < key.size() && isAsciiDigit(key.at(i)))
            ++i;
        if (i < key.size() && (key.at(i) == QLatin1Char(' ') || key.at(i) == QLatin1Char('.')))
            key = key.mid(i + 1);
    }
    return withoutBlanksAndDots(key);
}

QString SharedTables::FindGroupForSheet(const QString &SheetTitle, bool StripNumber) {
    const QString key = GroupSearchKey(SheetTitle, StripNumber);
    // The id is reset first, so a failed lookup never leaves the previous group's id.
    CurrentGroupId = QStringLiteral("0");
    if (key.isEmpty())
        return SheetTitle;
    // Stays within both lists if their lengths ever differ.
    const qsizetype count = std::min(GroupNames.size(), GroupTable.size());
    // "9.a angol" must not take "9.a angol 2" when that is listed first: the same name wins.
    qsizetype found = -1;
    for (qsizetype i = 0; i < count && found < 0; ++i)
        if (withoutBlanksAndDots(GroupNames.at(i)) == key)
            found = i;
    for (qsizetype i = 0; i < count && found < 0; ++i)
        if (withoutBlanksAndDots(GroupNames.at(i)).contains(key, Qt::CaseSensitive))
            found = i;
    if (found < 0)
        return SheetTitle;
    CurrentGroupId = GroupTable.at(found).Id;
    return GroupNames.at(found);
}

void SharedTables::ClearStudentNames() {
    StudentNameTable.clear();
}

void SharedTables::SetStudentName(int index, const QString &name, const QString &educationId) {
    if (index < 0)
        return;
    // Writing index 3 into an empty table grows it to 4 entries, and entries 0 to 2 stay empty. An
    // empty name stops the search in SetGroupStudentIds, so later entries then get no id.
    if (StudentNameTable.size() <= index)
        StudentNameTable.resize(index + 1);
    StudentNameEntry &entry = StudentNameTable[index];
    entry.Name = name;
    entry.EducationId = educationId;
}

void SharedTables::SetGroupStudentIds(const QList<GroupStudentId> &students) {
    for (const GroupStudentId &student : students) {
        for (StudentNameEntry &entry : StudentNameTable) {
            if (entry.Name.isEmpty())
                break;
            // The search stops at the first match, so a duplicated name gets its id only at its
            // first entry.
            if (entry.Name == student.Name) {
                entry.Id = student.Id;
                break;
            }
        }
    }
}
