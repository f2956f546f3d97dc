#pragma once

#include "export/ExportBlocks.h"
#include "service/xlsx/MibReadXlsx.h"

#include <QList>
#include <QString>
#include <QStringList>

class SharedTables;

// The progress log's export, read from the progress-log workbook itself.
namespace progresslogexport {

struct Log {
    QString title;     // the taught group the sheet stands for
    QString sheetName; // the workbook's own name of the sheet
    // The logged lessons as the progress-log window lists them: running number, date,
    // lesson of the day, topic.
    QList<QStringList> rows;
};

// The sheet chosen in the window (`chosenTitle`), or every sheet of the workbook. Empty when
// the workbook cannot be read, or is more than `limits` allow: `limitText` then says so.
QList<Log> ReadLogs(const QString &workbook, const QString &chosenTitle, bool allSheets,
                    SharedTables &tables, QString *limitText = nullptr,
                    const WorkbookReadLimits &limits = WorkbookReadLimits());

// One block per log: the user's name and the group's title, then a ProgressLogLine per lesson.
QList<ExportBlock> Blocks(const QString &userFullName, const QList<Log> &logs, const QString &sep,
                          bool withDate);
// No empty line below the title in a text file; the footer two lines below the last on paper.
ExportLayout Layout();

} // namespace progresslogexport
