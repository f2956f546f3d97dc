#pragma once

#include "export/ExportLines.h"
#include "service/loaders/SharedTables.h"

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

// The name list: per group its students. The dialog writes one group at a time (it reloads its
// window for each); the whole-list forms are for callers that have every group at hand.
struct NameListOptions {
    bool serialNumber = true; // "1. " before each name, a number column in the spreadsheet
    bool formatted = true;    // column widths; a tab (not a blank) as the document's separator
    bool lines = true;        // a framed grid (spreadsheet) or a table (document)
    bool educationId = true;  // the education id after the name (document)
};
struct NameListGroup {
    QString title;
    QList<StudentNameEntry> students;
};
// Sheet `sheet` named after the group, its title in A1, a row per student from row 3.
void NameListGroupSheet(TMSExcel &excel, int sheet, const NameListGroup &group,
                        const NameListOptions &options, const QString &footerLine);
// "Névsor": one sheet per group, the first one active at the end.
void NameListSpreadsheet(TMSExcel &excel, const QList<NameListGroup> &groups,
                         const NameListOptions &options, const QString &footerLine);
// One group's block: the title, a table of a row per student (none for a group without
// students) or a line per student, the footer. A group after the first starts on a new page.
void NameListDocumentGroup(TMSWord &word, const QString &userFullName, const NameListGroup &group,
                           const NameListOptions &options, bool first, const QString &footerLine);
// The summary page: every student of `groups` as "name (group)", sorted, and their count.
void NameListDocumentSummary(TMSWord &word, const QList<NameListGroup> &groups,
                             const QString &footerLine);
void NameListDocument(TMSWord &word, const QString &userFullName,
                      const QList<NameListGroup> &groups, const NameListOptions &options,
                      bool summary, const QString &footerLine);

} // namespace officelayouts
