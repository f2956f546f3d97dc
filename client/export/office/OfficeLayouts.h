#pragma once

#include "export/ExportBuilders.h"
#include "export/ExportLines.h"
#include "export/GradeExports.h"
#include "service/loaders/SharedTables.h"

#include <QImage>
#include <QList>
#include <QStringList>

class SpreadsheetDocument;
class WordDocument;

// The spreadsheet and word-processor layouts of the exports. Each starts its workbook or
// document, writes what the export took from its window and ends with the footer line; the
// dialog then finishes the file. Every block sets the font it is written in, and bold or italic
// ends with the line it was set for. Each is defined with its export kind in export/kinds/;
// the pieces several kinds share are defined in OfficeLayouts.cpp.
namespace officelayouts {

// Shared by the kinds' layouts.
using exportbuilders::Cell;
inline const QString Arial = QStringLiteral("Arial");
inline const QString Times = QStringLiteral("Times New Roman");
// Tab stops 8 mm right-aligned and 10 mm left-aligned: a serial number, then the text.
void NumberTabs(WordDocument &word);
// A block's own font, whatever the text before it was written in.
void BlockFont(WordDocument &word, const QString &name, double size);

// Students at risk: the window's lines (group titles in column A or bold, student lines, those
// beginning with a blank, in column B or plain).
void AtRiskSpreadsheet(SpreadsheetDocument &excel, const QString &userFullName,
                       const QStringList &lines, const QString &footerLine);
void AtRiskDocument(WordDocument &word, const QString &userFullName, const QStringList &lines,
                    const QString &footerLine);

// Lessons still to log (grid rows, columns 0..4). `lines`: the rows framed; `formatted`: the
// columns sized (spreadsheet) or the fields set at tab stops (document).
void LessonsToLogSpreadsheet(SpreadsheetDocument &excel, const QString &userFullName,
                             const QList<QStringList> &rows, bool lines, bool formatted,
                             const QString &footerLine);
void LessonsToLogDocument(WordDocument &word, const QString &userFullName,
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
void CheckedListSpreadsheet(SpreadsheetDocument &excel, const QStringList &entries,
                            const CheckedListOptions &options, const QString &footerLine);
void CheckedListDocument(WordDocument &word, const QStringList &entries,
                         const CheckedListOptions &options, const QString &footerLine);

// Homework rows (columns 0..5, the task text last).
void HomeworkSpreadsheet(SpreadsheetDocument &excel, const QString &userFullName,
                         const QList<QStringList> &rows, const QString &footerLine);
void HomeworkDocument(WordDocument &word, const QString &userFullName,
                      const QList<QStringList> &rows, const QString &footerLine);

// Absence grid rows: day headings, detail rows (first cell beginning with a blank), empty rows;
// "<user> hiányzásai" above them.
void AbsenceSpreadsheet(SpreadsheetDocument &excel, const QString &userFullName,
                        const QList<QStringList> &rows, const QString &footerLine);
void AbsenceDocument(WordDocument &word, const QString &userFullName,
                     const QList<QStringList> &rows, const QString &footerLine);

// A grade table (row 0 the headers, 15 columns: name or subject, the months, half-year,
// year-end, average) from row 2 of the current sheet: the last column kept as text, the widths,
// size 11, the frame (`frame`), bold headers, names and marks; `firstHalfOnly` deletes the
// second half-year's columns. The footer follows the table.
void GradeTableBlock(SpreadsheetDocument &excel, const QList<QStringList> &table, bool frame,
                     bool firstHalfOnly, const QString &footerLine);

// A student's grade table and grade text (the student's own and the class teacher's windows).
void StudentGradesSpreadsheet(SpreadsheetDocument &excel, const QList<QStringList> &table,
                              bool frame, bool firstHalfOnly, const QString &footerLine);
void StudentGradesDocument(WordDocument &word, const QString &userFullName,
                           const QStringList &lines, const QString &footerLine);

// The grades of a teacher's groups: per group its title, the grade table window's grid and the
// list grid's rows (serial number, name, grades, average, half-year mark, year-end mark).
using GradeGroup = gradeexports::GradeGroup;
// Sheet `sheet`: "user, group" in A1 and the grade table below it.
void GradesGroupSheet(SpreadsheetDocument &excel, int sheet, const QString &userFullName,
                      const GradeGroup &group, bool frame, bool firstHalfOnly,
                      const QString &footerLine);
struct GradesDocumentOptions {
    bool landscape = false; // A4 landscape and wide columns
    bool tabbed = true;     // a tab (not a blank) between the list line's fields
    bool formatted = true;  // column widths and the header row's look
    bool lines = true;      // the table's borders
    bool list = true;       // a grade line per student after the table
    exportlines::GradeLineOptions line;
};
// One group's block: the bold title, the grade table, the grade lines, the footer. A group after
// the first starts on a new page; `first` also sets up the page.
void GradesDocumentGroup(WordDocument &word, const QString &userFullName, const GradeGroup &group,
                         const GradesDocumentOptions &options, bool first,
                         const QString &footerLine);

// A progress log: a sheet of the progress-log workbook, its rows as columns 1..6 (lesson
// number, ..., topic, date, lesson of the day).
struct ProgressLog {
    QString sheetName;
    QString groupTitle;
    QList<QStringList> rows;
};
// Sheet `sheet`: "user, group" in A1, from row 3 the lesson
// number and the topic; `withDate` puts the date and the lesson of the day in columns of their
// own between them.
void ProgressLogSheet(SpreadsheetDocument &excel, int sheet, const QString &userFullName,
                      const ProgressLog &log, bool withDate, const QString &footerLine);
void ProgressLogDocumentLog(WordDocument &word, const QString &userFullName, const ProgressLog &log,
                            bool withDate, bool first, const QString &footerLine);

// Grade statistics: the student rows of the statistics grid (name, average now, grade,
// half-year mark, year-end mark) from row 3 under the window's column headings, framed, and the
// diagram pictures.
void StatisticsSpreadsheet(SpreadsheetDocument &excel, const QString &titleLine,
                           const QList<QStringList> &rows, const QString &footerLine);
void StatisticsDocument(WordDocument &word, const QString &titleLine, const QStringList &lines,
                        const QList<QImage> &diagrams, const QString &footerLine);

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
    QString sheetName; // the group as the group selector shows it
};
// Sheet `sheet`: the group's title in A1, a row per student from row 3.
void NameListGroupSheet(SpreadsheetDocument &excel, int sheet, const NameListGroup &group,
                        const NameListOptions &options, const QString &footerLine);
// "Névsor": one sheet per group, the first one active at the end.
void NameListSpreadsheet(SpreadsheetDocument &excel, const QList<NameListGroup> &groups,
                         const NameListOptions &options, const QString &footerLine);
// One group's block: the title, a table of a row per student (none for a group without
// students) or a line per student, the footer. A group after the first starts on a new page.
void NameListDocumentGroup(WordDocument &word, const QString &userFullName,
                           const NameListGroup &group, const NameListOptions &options, bool first,
                           const QString &footerLine);
// The summary page: every student of `groups` as "name (group)", sorted, and their count.
void NameListDocumentSummary(WordDocument &word, const QList<NameListGroup> &groups,
                             const QString &footerLine);
void NameListDocument(WordDocument &word, const QString &userFullName,
                      const QList<NameListGroup> &groups, const NameListOptions &options,
                      bool summary, const QString &footerLine);

} // namespace officelayouts
