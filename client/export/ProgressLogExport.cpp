#include "export/ProgressLogExport.h"

#include "export/ExportLines.h"
#include "school/SheetRows.h"
#include "service/loaders/SharedTables.h"
#include "service/xlsx/MibReadXlsx.h"

namespace progresslogexport {

namespace {

// A window row (number, date, lesson, topic) as the workbook's columns 1 to 6.
QStringList SheetColumns(const QStringList &row) {
    return {row.value(0), QString(), QString(), row.value(3), row.value(1), row.value(2)};
}

} // namespace

QList<Log> ReadLogs(const QString &workbook, const QString &chosenTitle, bool allSheets,
                    SharedTables &tables, QString *limitText, const WorkbookReadLimits &limits) {
    TMibReadXlsx reader(workbook, limits);
    QList<int> sheets;
    if (allSheets) {
        for (int number = 1; number <= reader.SheetCount(); ++number)
            sheets.append(number);
    } else if (reader.SheetCount() > 0) {
        // A title without a number leaves the first sheet selected, as in the window.
        reader.SelectSheet(SheetNumberFromTitle(chosenTitle));
        sheets.append(reader.CurrentSheet());
    }
    QList<Log> logs;
    for (const int number : sheets) {
        reader.SelectSheet(number);
        const QString sheetName = reader.CurrentSheetName();
        Log log{tables.FindGroupForSheet(sheetName, true), sheetName, ReadProgressLogRows(reader)};
        if (reader.LimitReached() != TMibReadXlsx::Limit::None)
            break;
        logs.append(log);
    }
    if (limitText)
        *limitText = reader.LimitText();
    // Some logs are not all of them: the export would look whole and be short.
    if (reader.LimitReached() != TMibReadXlsx::Limit::None)
        return {};
    return logs;
}

QList<ExportBlock> Blocks(const QString &userFullName, const QList<Log> &logs, const QString &sep,
                          bool withDate) {
    QList<ExportBlock> blocks;
    for (const Log &log : logs) {
        ExportBlock block{
            exportlines::GroupTitleLine(userFullName, QStringLiteral(", "), log.title), {}};
        for (const QStringList &row : log.rows)
            block.lines.append({exportlines::ProgressLogLine(sep, SheetColumns(row), withDate),
                                ExportLine::Kind::Plain});
        blocks.append(block);
    }
    return blocks;
}

ExportLayout Layout() {
    ExportLayout layout;
    layout.textEmptyLineAfterTitle = false;
    layout.printFooterLines = 2;
    return layout;
}

} // namespace progresslogexport
