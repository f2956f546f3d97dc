/*
 * Defines the progress log export kind and the two office layouts it fills. The `prepare` step
 * reads the logs into a list held by a shared pointer, and the `blocks` step turns that same list
 * into export lines. The spreadsheet and word processor fills each read the logs again into that
 * list. `OfficeLogs` then remaps every row into six office columns, and each log becomes one sheet
 * or one page-broken section. The `cbOsszes` choice decides whether only the chosen sheet or every
 * log is read. The `cbDatum` choice decides whether the date columns are written.
 */
#include "export/kinds/ExportKinds.h"

#include "export/ExportBuilders.h"
#include "export/ProgressLogExport.h"
#include "export/office/OfficeDocuments.h"
#include "export/office/OfficeLayouts.h"
#include "export/office/SpreadsheetDocument.h"
#include "export/office/WordDocument.h"
#include "service/loaders/ServiceContext.h"
#include "service/runner/TextStamps.h"

#include <QDir>

#include <memory>

namespace officelayouts {

using Kind = ExportLine::Kind;

// Writes one log into sheet number `sheet`. The title goes in A1, row 2 is left empty, and each
// lesson takes one row from row 3 down.
void ProgressLogSheet(SpreadsheetDocument &excel, int sheet, const QString &userFullName,
                      const ProgressLog &log, bool withDate, const QString &footerLine) {
    excel.SelectSheet(sheet);
    excel.CellText(1, 1,
                   exportlines::GroupTitleLine(userFullName, QStringLiteral(", "), log.groupTitle));
    int row = 3;
    for (const QStringList &cells : log.rows) {
        excel.CellText(row, 1, Cell(cells, 0));
        // The indexes follow `OfficeLogs`: 0 is the lesson number, 3 the topic, 4 the date and 5
        // the lesson of the day. Without the date only A (number) and B (topic) are written.
        if (withDate) {
            // The date and the lesson of the day each in a column of their own.
            excel.CellText(row, 2, Cell(cells, 4));
            excel.CellText(row, 3, Cell(cells, 5));
            excel.CellText(row, 4, Cell(cells, 3));
        } else {
            excel.CellText(row, 2, Cell(cells, 3));
        }
        ++row;
    }
    if (withDate) {
        // The date fitted, so that the lesson of the day beside it stays apart from it.
        excel.ColumnWidth(QStringLiteral("A:A"), 5);
        excel.ColumnWidth(QStringLiteral("B:C"), -1);
    }
    // The second row below the last written one: the title's when there are no lessons.
    const int lastWritten = log.rows.isEmpty() ? 1 : row - 1;
    // With two lessons, rows 3 and 4 are written and `row` ends at 5, so `lastWritten` is 4 and
    // the footer lands on row 6. With no lessons the footer lands on row 3.
    WriteSpreadsheetFooter(excel, lastWritten + 2, footerLine);
    excel.PrintTitleRows(1, 1);
}

// When `first` is true the call sets up the document, its tabs and single spacing. Every later
// call begins with a page break, so each log starts on a page of its own. Callers must pass true
// only for the first log.
void ProgressLogDocumentLog(WordDocument &word, const QString &userFullName, const ProgressLog &log,
                            bool withDate, bool first, const QString &footerLine) {
    if (first) {
        StartWordProcessor(word);
        NumberTabs(word);
        word.Spacing(wd::LineSpaceSingle, 0, 0);
    } else {
        word.InsertBreak(wd::PageBreak);
    }
    // The title is in Times 14 bold, and everything after it is at 12.
    BlockFont(word, Times, 14);
    word.Bold(true);
    word.TypeText(exportlines::GroupTitleLine(userFullName, QStringLiteral(", "), log.groupTitle));
    word.Bold(false);
    word.FontSize(12);
    word.TypeParagraph(2);
    for (const QStringList &cells : log.rows) {
        // The cells are joined with tabs, the same separator `blocks` uses for the word processor
        // target.
        word.TypeText(exportlines::ProgressLogLine(QStringLiteral("\t"), cells, withDate));
        word.TypeParagraph();
    }
    WriteWordFooter(word, footerLine);
}

} // namespace officelayouts
namespace kinds {

namespace {

using Logs = QList<progresslogexport::Log>;

// Fills `logs` from the progress log workbook, taking every log when `cbOsszes` is 1 and otherwise
// only `chosenSheet`. An empty result counts as failure. The reader's own limit text is used as
// the error when it gave one; otherwise the error names the workbook path with native separators.
// `error` must not be null.
bool ReadLogs(const QString &chosenSheet, Logs &logs, const ExportRun &run, QString *error) {
    const QString workbook = run.ctx.runner.files().progressLogWorkbook;
    QString limitText;
    logs = progresslogexport::ReadLogs(workbook, chosenSheet,
                                       run.choice(QStringLiteral("cbOsszes")) == 1, run.ctx.tables,
                                       &limitText);
    if (logs.isEmpty()) {
        *error = limitText.isEmpty() ? QStringLiteral("A haladási napló nem olvasható: ") +
                                           QDir::toNativeSeparators(workbook)
                                     : limitText;
        return false;
    }
    return true;
}

// Maps each read row of lesson number, date, lesson of the day and topic (indexes 0..3) into the
// six office slots. For example, {n, d, l, t} becomes {n, "", "", t, d, l}. Missing values become
// empty strings through `value()`.
QList<officelayouts::ProgressLog> OfficeLogs(const Logs &read) {
    QList<officelayouts::ProgressLog> logs;
    for (const progresslogexport::Log &log : read) {
        officelayouts::ProgressLog office{log.sheetName, log.title, {}};
        // The workbook's columns 1..6: lesson number, two unused, topic, date, lesson of the day.
        for (const QStringList &row : log.rows)
            office.rows.append(
                {row.value(0), QString(), QString(), row.value(3), row.value(1), row.value(2)});
        logs.append(office);
    }
    return logs;
}

} // namespace

ExportKind ProgressLog(const QString &chosenSheet) {
    ExportKind kind;
    kind.objectName = QStringLiteral("frmExportHaladasi");
    kind.caption = QStringLiteral("Haladási napló exportálása");
    kind.title = QStringLiteral("Haladási napló");
    kind.filePrefix = QStringLiteral("HaladásiNapló");
    // Both choices default to 0, so by default only the chosen log is read and no date is written,
    // on every target.
    kind.options = {
        ExportOption::choice(QStringLiteral("cbDatum"),
                             {QStringLiteral("Óra dátuma nem kerül átvitelre"),
                              QStringLiteral("Óra dátuma is átvitelre kerül")},
                             0, AllTargets),
        ExportOption::choice(QStringLiteral("cbOsszes"),
                             {QStringLiteral("Csak a kiválasztott napló átvitele"),
                              QStringLiteral("Az összes haladási napló átvitele")},
                             0, AllTargets),
    };
    // All the closures below capture this one pointer, so a list read by `prepare` is the one that
    // `blocks` later turns into lines.
    auto logs = std::make_shared<Logs>();
    kind.prepare = [chosenSheet, logs](ExportRun &run, QString *error) {
        return ReadLogs(chosenSheet, *logs, run, error);
    };
    kind.blocks = [logs](const ExportRun &run) {
        // The word processor aligns the lines at its tab stops; every other target takes a
        // blank.
        const QString sep =
            run.target == ExportTarget::WordProcessor ? QStringLiteral("\t") : QStringLiteral(" ");
        return progresslogexport::Blocks(run.userFullName(), *logs, sep,
                                         run.choice(QStringLiteral("cbDatum")) == 1);
    };
    kind.layout = [](const ExportRun &) { return progresslogexport::Layout(); };
    kind.fillSpreadsheet = [chosenSheet, logs](SpreadsheetDocument &excel, const ExportRun &run,
                                               QString *error) {
        // Reads the logs afresh into the shared list, so this fill does not rely on an earlier
        // read. A failed read stops the fill and leaves its error set.
        if (!ReadLogs(chosenSheet, *logs, run, error))
            return false;
        const QList<officelayouts::ProgressLog> office = OfficeLogs(*logs);
        StartSpreadsheet(excel, QStringLiteral("Haladási napló"));
        // One sheet is made per log, and sheet k + 1 receives log k.
        MakeGroupSheets(excel, SheetNames(office));
        for (qsizetype k = 0; k < office.size(); ++k)
            officelayouts::ProgressLogSheet(excel, int(k + 1), run.userFullName(), office[k],
                                            run.choice(QStringLiteral("cbDatum")) == 1,
                                            textstamps::MakeFooterLine());
        // Leaves the first log's sheet active once all sheets are filled.
        excel.SelectSheet(1);
        return true;
    };
    kind.fillDocument = [chosenSheet, logs](WordDocument &word, const ExportRun &run,
                                            QString *error) {
        if (!ReadLogs(chosenSheet, *logs, run, error))
            return false;
        const QList<officelayouts::ProgressLog> office = OfficeLogs(*logs);
        // Only k == 0 passes `first`, so the document is set up once and each later log follows a
        // page break.
        for (qsizetype k = 0; k < office.size(); ++k)
            officelayouts::ProgressLogDocumentLog(word, run.userFullName(), office[k],
                                                  run.choice(QStringLiteral("cbDatum")) == 1,
                                                  k == 0, textstamps::MakeFooterLine());
        return true;
    };
    return kind;
}

} // namespace kinds
