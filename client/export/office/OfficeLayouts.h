#pragma once

#include "export/ExportLines.h"

#include <QList>
#include <QStringList>

class TMSExcel;
class TMSWord;

// The spreadsheet and word-processor layouts of the export dialogs that write one list. Each
// starts its workbook or document, writes what the dialog took from its window and ends with
// the footer line; the dialog then finishes the file. Every block sets the font it is written
// in, and bold or italic ends with the line it was set for.
namespace officelayouts {

// Students at risk: the window's lines (group titles in column A or bold, student lines, those
// beginning with a blank, in column B or plain).
void AtRiskSpreadsheet(TMSExcel &excel, const QString &userFullName, const QStringList &lines,
                       const QString &footerLine);
void AtRiskDocument(TMSWord &word, const QString &userFullName, const QStringList &lines,
                    const QString &footerLine);

// Lessons still to log (grid rows, columns 0..4). `lines`: the rows framed; `formatted`: the
// columns sized (spreadsheet) or the fields set at tab stops (document).
void LessonsToLogSpreadsheet(TMSExcel &excel, const QString &userFullName,
                             const QList<QStringList> &rows, bool lines, bool formatted,
                             const QString &footerLine);
void LessonsToLogDocument(TMSWord &word, const QString &userFullName,
                          const QList<QStringList> &rows, bool formatted,
                          const QString &footerLine);

struct CheckedListOptions {
    QString sheetName;   // "Osztályok", "Tanárok" or "Termek"
    bool aligned = true; // a tab between the number and the entry
    bool entryPerPage = true;
    bool teachers = false; // with a dotted signature place when lines.signaturePlace
    exportlines::CheckedLineOptions lines;
};
// The checked entries of a list, numbered among themselves.
void CheckedListSpreadsheet(TMSExcel &excel, const QStringList &entries,
                            const CheckedListOptions &options, const QString &footerLine);
void CheckedListDocument(TMSWord &word, const QStringList &entries,
                         const CheckedListOptions &options, const QString &footerLine);

// Homework rows (columns 0..5, the task text last).
void HomeworkSpreadsheet(TMSExcel &excel, const QString &userFullName,
                         const QList<QStringList> &rows, const QString &footerLine);
void HomeworkDocument(TMSWord &word, const QString &userFullName, const QList<QStringList> &rows,
                      const QString &footerLine);

// Absence grid rows: day headings, detail rows (first cell beginning with a blank), empty rows.
void AbsenceSpreadsheet(TMSExcel &excel, const QList<QStringList> &rows, const QString &footerLine);
void AbsenceDocument(TMSWord &word, const QList<QStringList> &rows, const QString &footerLine);

// A student's grade table (row 0 the headers, 15 columns: subject, the months, half-year,
// year-end, average) and grade text.
void StudentGradesSpreadsheet(TMSExcel &excel, const QList<QStringList> &table, bool frame,
                              bool firstHalfOnly, const QString &footerLine);
void StudentGradesDocument(TMSWord &word, const QString &userFullName, const QStringList &lines,
                           const QString &footerLine);

} // namespace officelayouts
