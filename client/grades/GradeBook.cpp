#include "grades/GradeBook.h"

#include "service/xlsx/MibReadXlsx.h"

QList<GradeBookGroup> ReadGradeBook(const QString &path,
                                    const std::function<QString(const QString &)> &groupTitle) {
    TMibReadXlsx reader(path);
    QList<GradeBookGroup> groups;
    for (int number = 1; number <= reader.SheetCount(); ++number) {
        GradeBookGroup group;
        group.Title = groupTitle(reader.SheetName(number));
        reader.SelectSheet(number);
        group.Students = ReadGroupSheet(CellsOf(reader));
        groups.append(group);
    }
    return groups;
}
