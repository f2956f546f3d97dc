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
        while (i < key.size() && isAsciiDigit(key.at(i)))
            ++i;
        if (i < key.size() && (key.at(i) == QLatin1Char(' ') || key.at(i) == QLatin1Char('.')))
            key = key.mid(i + 1);
    }
    return withoutBlanksAndDots(key);
}

QString SharedTables::FindGroupForSheet(const QString &SheetTitle, bool StripNumber) {
    const QString key = GroupSearchKey(SheetTitle, StripNumber);
    CurrentGroupId = QStringLiteral("0");
    if (key.isEmpty())
        return SheetTitle;
    const qsizetype count = std::min(GroupNames.size(), GroupTable.size());
    for (qsizetype i = 0; i < count; ++i) {
        if (withoutBlanksAndDots(GroupNames.at(i)).contains(key, Qt::CaseSensitive)) {
            CurrentGroupId = GroupTable.at(i).Id;
            return GroupNames.at(i);
        }
    }
    return SheetTitle;
}

void SharedTables::SetStudentName(int index, const QString &name, const QString &educationId) {
    if (index < 0)
        return;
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
            if (entry.Name == student.Name) {
                entry.Id = student.Id;
                break;
            }
        }
    }
}
