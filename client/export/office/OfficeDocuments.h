#pragma once

#include "export/ExportTarget.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

class SpreadsheetDocument;
class WordDocument;
struct Folders;

// The steps every spreadsheet and word-processor export shares: the start of the document,
// the frame of a selection, the footer line and the finish that writes the file.

// One sheet named `sheetName` (the others of a new workbook deleted), every cell in Arial 12,
// A1 selected.
void StartSpreadsheet(SpreadsheetDocument &excel, const QString &sheetName);
// Around the selection double thick black lines; inside it thin black lines between rows
// (`insideHorizontal`) and between columns (`insideVertical`).
void FrameSelection(SpreadsheetDocument &excel, bool insideHorizontal, bool insideVertical);
// The footer line in column A of `row`, italic, 8 points.
void WriteSpreadsheetFooter(SpreadsheetDocument &excel, int row, const QString &footerLine);
// A1 selected, then the workbook written to `file`. False, with `error` naming the file, when
// it cannot be written.
bool FinishSpreadsheet(SpreadsheetDocument &excel, const QString &file, const QString &tempFolder,
                       QString *error);
// A sheet per entry of `sheetNames` (at least one sheet), named by them in order under the
// workbook's rules; sheet 1 selected.
void MakeGroupSheets(SpreadsheetDocument &excel, const QStringList &sheetNames);
// The `sheetName` of each group, in order.
template <typename Groups> QStringList SheetNames(const Groups &groups) {
    QStringList names;
    for (const auto &group : groups)
        names.append(group.sheetName);
    return names;
}

// A new, empty document.
void StartWordProcessor(WordDocument &word);
// Two empty paragraphs, then the footer line in Arial 8 italic.
void WriteWordFooter(WordDocument &word, const QString &footerLine);
// A table's lines: double ones around it and single ones inside, 0.75 point, black; with
// `headerLines` the right side of column 1 and the bottom of row 1 single 1.5-point lines.
void FrameWordTable(WordDocument &word, int table, bool headerLines);
bool FinishWordProcessor(const WordDocument &word, const QString &file, const QString &title,
                         QString *error);

// Where a finished spreadsheet or document goes and what happens to it then.
struct OfficeDestination {
    QString file;
    bool open = true;         // opened in the user's default application
    bool tellWhere = false;   // the status bar says where it was saved
    bool privateFile = false; // in the private temporary folder: readable by the user alone
};
// Leave open: a file in the private temporary folder, opened. Save: the stamped name under
// xls/ or doc/, opened. Save and quit: the same name, not opened, its place told.
OfficeDestination DestinationFor(exporttarget::AfterTransfer choice, const Folders &folders,
                                 ExportTarget target, const QString &prefix,
                                 const QString &userFullName, const QDateTime &now);
// The status bar's note after a save without opening.
QString SavedWhereText(const QString &file);
// The error box's text when no application opens the document.
QString CannotOpenText(const QString &file);
