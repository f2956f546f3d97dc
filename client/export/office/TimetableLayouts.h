#pragma once

#include "export/TimetableExport.h"

#include <QList>
#include <QString>

class SpreadsheetDocument;
class WordDocument;

// The timetable export's spreadsheet and word-processor layouts: the weeks the export walked,
// each on a sheet or a page of its own, the footer after each.
namespace officelayouts {

struct TimetableSheetOptions {
    QString title = QStringLiteral("Órarend"); // above the table; with the week's title
    QString corner = QStringLiteral("A");      // the table's top-left cell
    bool lessonZero = false;                   // the rows start with lesson 0
    int lastLessonIndex = 2;                   // the last row is lesson index + 6
    bool fullText = false;                     // the full titles, not the view's edited texts
    bool lines = true;
};
// "Órarend": the generated table of each week, a sheet per week ("A hét", "B hét", ...) when
// there are several. The day names over columns C to G, the lesson numbers down column B.
void TimetableSpreadsheet(SpreadsheetDocument &excel, const QList<TimetableWeek> &weeks,
                          const TimetableSheetOptions &options, const QString &footerLine);

struct TimetableDocumentOptions {
    bool landscape = true;
    bool table = false;       // the table view's grid as a table; otherwise the list form
    bool dayPerPage = false;  // list form: each day after the first on a new page
    bool substitution = true; // list form: a "Tanítandó:" line under each lesson
    bool formatted = true;    // headings and the table's header cells set off, widths set
    bool times = false;       // list form: the lesson's start and end
    bool lines = true;        // the table's lines
};
// Per week its title, the table or the list of its days, and the footer; a page break
// between weeks.
void TimetableDocument(WordDocument &word, const QList<TimetableWeek> &weeks,
                       const TimetableDocumentOptions &options, const QString &footerLine);

} // namespace officelayouts
