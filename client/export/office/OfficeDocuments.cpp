/*
 * Runs the shared steps of spreadsheet and word-processor exports against the in-memory
 * SpreadsheetDocument and WordDocument models, then hands those models to the XLSX and DOCX
 * writers. A spreadsheet export starts with StartSpreadsheet, or MakeGroupSheets for one sheet per
 * group, styles its selections, writes the footer and ends with FinishSpreadsheet. A document
 * export follows the same order with StartWordProcessor, WriteWordFooter and FinishWordProcessor.
 * DestinationFor picks the file and what follows the save, and the two text functions build the
 * messages shown after it.
 */
#include "export/office/OfficeDocuments.h"

#include "base/Settings.h"
#include "export/office/DocxFileWriter.h"
#include "export/office/SpreadsheetDocument.h"
#include "export/office/WordDocument.h"
#include "export/office/XlsxFileWriter.h"
#include "service/runner/TextStamps.h"

#include <QDir>

void StartSpreadsheet(SpreadsheetDocument &excel, const QString &sheetName) {
    excel.SetVisible(true);
    // Sheets go from the end so that sheet 1 survives. DeleteSheet refuses to remove the last
    // sheet, so the loop stops at one.
    while (excel.SheetCount() > 1)
        excel.DeleteSheet(excel.SheetCount());
    excel.NameSheet(1, sheetName);
    excel.SelectSheet(1);
    // Styling the whole sheet sets its base style, which every cell written later inherits.
    excel.SelectAll();
    excel.FontName(QStringLiteral("Arial"));
    excel.FontSize(12);
    excel.SelectRange(QStringLiteral("A1"));
}

void FrameSelection(SpreadsheetDocument &excel, bool insideHorizontal, bool insideVertical) {
    // Each outer edge takes its own call, because Border puts an edge line only on the selection's
    // boundary cells.
    for (int edge : {xl::EdgeLeft, xl::EdgeRight, xl::EdgeTop, xl::EdgeBottom})
        excel.Border(edge, xl::Double, 0, xl::Thick);
    // Inner lines follow the outer ones. On a one-row or one-column selection they add nothing.
    if (insideHorizontal)
        excel.Border(xl::InsideHorizontal, xl::Continuous, 0, xl::Thin);
    if (insideVertical)
        excel.Border(xl::InsideVertical, xl::Continuous, 0, xl::Thin);
}

void WriteSpreadsheetFooter(SpreadsheetDocument &excel, int row, const QString &footerLine) {
    excel.CellText(row, 1, footerLine);
    excel.SelectCell(row, 1);
    // Font also clears bold, so the footer stays plain italic even in a column made bold.
    excel.Font(false, true, 8);
}

bool FinishSpreadsheet(SpreadsheetDocument &excel, const QString &file, const QString &tempFolder,
                       QString *error) {
    excel.SelectRange(QStringLiteral("A1"));
    return WriteXlsxFile(excel, file, tempFolder, error);
}

void MakeGroupSheets(SpreadsheetDocument &excel, const QStringList &sheetNames) {
    // Example: three names on a two-sheet workbook add one sheet. On a five-sheet workbook sheets
    // 1 and 2 are deleted and the last three are kept. An empty list leaves one sheet with its old
    // name, since NameSheets renames only as many sheets as there are names.
    const int groups = std::max(int(sheetNames.size()), 1);
    while (excel.SheetCount() < groups)
        excel.AddSheetAtEnd();
    while (excel.SheetCount() > groups)
        excel.DeleteSheet(1);
    excel.NameSheets(sheetNames);
    excel.SelectSheet(1);
}

void StartWordProcessor(WordDocument &word) {
    word.SetVisible(true);
    word.NewDocument();
}

void WriteWordFooter(WordDocument &word, const QString &footerLine) {
    word.TypeParagraph(2);
    word.Font(QStringLiteral("Arial"), 8);
    word.Italic(true);
    word.TypeText(footerLine);
}

void FrameWordTable(WordDocument &word, int table, bool headerLines) {
    for (int border : {wd::BorderTop, wd::BorderLeft, wd::BorderBottom, wd::BorderRight})
        word.TableBorders(table, border, 0, wd::LineWidth075pt, wd::LineStyleDouble);
    for (int border : {wd::BorderHorizontal, wd::BorderVertical})
        word.TableBorders(table, border, 0, wd::LineWidth075pt, wd::LineStyleSingle);
    // Without headerLines, every inner line stays 0.75 point.
    if (!headerLines)
        return;
    word.ColumnBorders(table, 1, wd::BorderRight, 0, wd::LineWidth150pt, wd::LineStyleSingle);
    word.RowBorders(table, 1, wd::BorderBottom, 0, wd::LineWidth150pt, wd::LineStyleSingle);
}

bool FinishWordProcessor(const WordDocument &word, const QString &file, const QString &title,
                         QString *error) {
    return WriteDocxFile(word, file, title, error);
}

// Any target other than Spreadsheet gets ".docx". LeaveOpen with a private temporary folder gives
// the stamped name there, with the file still to be opened. Otherwise the exports' file name is
// used. SaveAndQuit turns off opening and turns on the note, and any other choice keeps the
// defaults: opened, no note.
OfficeDestination DestinationFor(exporttarget::AfterTransfer choice, const Folders &folders,
                                 ExportTarget target, const QString &prefix,
                                 const QString &userFullName, const QDateTime &now) {
    const QString extension =
        target == ExportTarget::Spreadsheet ? QStringLiteral(".xlsx") : QStringLiteral(".docx");
    OfficeDestination destination;
    // Without a private temporary folder a document to leave open is saved with the exports.
    if (choice == exporttarget::AfterTransfer::LeaveOpen && !folders.tempFolder.isEmpty()) {
        // The program's temporary files begin with "zenobit_" and go at the next start.
        destination.file = folders.tempFolder + QStringLiteral("zenobit_") +
                           textstamps::MakeStampedName(prefix, userFullName, now) + extension;
        destination.privateFile = true;
        return destination;
    }
    destination.file =
        exporttarget::ExportFileName(folders, target, prefix, userFullName, now) + extension;
    if (choice == exporttarget::AfterTransfer::SaveAndQuit) {
        destination.open = false;
        destination.tellWhere = true;
    }
    return destination;
}

QString SavedWhereText(const QString &file) {
    // Native separators show the path in the platform's own form, as the user knows it.
    return QStringLiteral("Mentve: ") + QDir::toNativeSeparators(file);
}

QString CannotOpenText(const QString &file) {
    return QStringLiteral("A dokumentumot nem lehet megnyitni, mert nincs hozzá alkalmazás "
                          "beállítva.\nA fájl helye: ") +
           QDir::toNativeSeparators(file);
}
