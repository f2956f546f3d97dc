/*
 * Reads each sheet of the grade workbook as one group, stopping at the first sheet during which
 * the reader hit a limit and leaving that sheet out. Any limit text then fails the whole read
 * instead of returning only some groups.
 */
#include "grades/GradeBook.h"

std::optional<QList<GradeBookGroup>>
ReadGradeBook(const QString &path, const std::function<QString(const QString &)> &groupTitle,
              QString &error, const WorkbookReadLimits &limits) {
    TMibReadXlsx reader(path, limits);
    QList<GradeBookGroup> groups;
    for (int number = 1; number <= reader.SheetCount(); ++number) {
        GradeBookGroup group;
        group.Title = groupTitle(reader.SheetName(number));
        reader.SelectSheet(number);
        group.Students = ReadGroupSheet(CellsOf(reader));
        if (reader.LimitReached() != TMibReadXlsx::Limit::None)
            break;
        groups.append(group);
    }
    error = reader.LimitText();
    if (!error.isEmpty())
        return std::nullopt;
    return groups;
}
