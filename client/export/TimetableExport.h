#pragma once

#include "export/ExportBlocks.h"
#include "timetable/LessonGrid.h"
#include "timetable/TimetableKind.h"
#include "timetable/TimetableViewTexts.h"

#include <QFont>
#include <QJsonArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

class PrintJob;

// One exported week of a timetable: what its window showed when the export reached it.
struct TimetableWeek {
    QString title;            // the print name, with the week's letter when several are exported
    QString letter;           // "A", "B", ...; empty when one week is exported
    QStringList lines;        // the day list
    TimetableViewTexts table; // the table view's texts (with the view's cutting rule)
    LessonGrid grid;          // the full cell texts
    QJsonArray calendar;      // the calendar reply the week was built from
};

namespace timetableexport {

// "A" for the first week, "B" for the second, ...
QString WeekLetter(int week);
// The print name alone for a one-week export, else the print name + " (A hét)", " (B hét)" ...
QString WeekTitle(const QString &printName, int week, int weekCount);
// How many of `asked` consecutive weeks exist from `startIndex` in a list of `weekCount`.
int WeeksAvailable(int startIndex, int weekCount, int asked);

// The timetable window an export walks through, week by week.
class WeekSource {
public:
    virtual ~WeekSource() = default;
    virtual int weekIndex() const = 0;
    virtual int weekCount() const = 0;
    virtual QString printName() const = 0;
    // The week the window shows now (its title is set by the caller).
    virtual TimetableWeek currentWeek() const = 0;
    // One week forward (1) or back (-1). False when that week could not be loaded; whoever
    // loaded it has told the user why.
    virtual bool stepWeek(int direction) = 0;
};

struct CollectedWeeks {
    QList<TimetableWeek> weeks;
    int asked = 0;
    int planned = 0;         // the weeks that exist from the starting week, at most `asked`
    bool loadFailed = false; // a week did not load: the export stops with the weeks before it
};

// The multi-week frame: the shown week and the following ones, as many of `asked` as the school
// year still has, titled for their number; then the window steps back to the week it started on,
// also after a week failed to load.
CollectedWeeks CollectWeeks(WeekSource &source, int asked);

// The information box of an export with fewer weeks than asked (empty when all were there).
QString FewerWeeksText(const CollectedWeeks &collected);

// The text file and PDF blocks: per week its title, then the day list.
QList<ExportBlock> TimetableBlocks(const QList<TimetableWeek> &weeks);

// The generated table of the spreadsheet: a fixed range of lesson rows whatever the week holds.
struct GeneratedTable {
    QStringList dayHeaders;                                 // "Hétfő" ... "Péntek"
    QList<int> lessons;                                     // from 0 or 1 to the last lesson
    QList<std::array<QString, LessonGrid::DayCount>> cells; // per lesson row, Monday ... Friday
};
// The lesson rows: from lesson 0 when `lessonZero`, else from 1, to `lastLessonIndex` + 6
// (the index of the "Az utolsó óra" choice).
QList<int> GeneratedTableLessons(bool lessonZero, int lastLessonIndex);
// The week's cells in those rows: the table view's edited texts, or the full titles with a line
// feed between their lines.
GeneratedTable MakeGeneratedTable(const TimetableWeek &week, bool lessonZero, int lastLessonIndex,
                                  bool fullText);

// The word processor's table form: the width of each day column in millimetres, the lesson
// column being 10 mm. Five 48 mm days fit across a landscape A4 page, five 30 mm ones across a
// portrait one.
int WordDayColumnWidth(bool landscape);

// The word processor's list form of a week: a heading per day and a line per lesson.
struct ListDay {
    QString heading;     // "2024-11-18, hétfő"
    QStringList lessons; // "\t1.\t(08:00-08:45) Matematika, 9.A"
};
// The lesson text of a title: the title up to its last line break, the breaks before it written
// as ", "; a one-line title is the lesson text whole.
QString ListLessonText(const QString &title);
// The lessons of a calendar reply by day, in reply order; `withTimes` puts the lesson's start
// and end before its text.
QList<ListDay> ListDays(const QJsonArray &reply, bool withTimes);

// The list print: each week on a page of its own in `font`, with its line step.
void PrintTimetableList(PrintJob &job, const QList<TimetableWeek> &weeks, const QFont &font,
                        const QString &footerLine);

// Where the table print puts a week's grid (device pixels).
struct TableGeometry {
    int lineHeight = 0; // L: one line of the table font
    int unit = 0;       // u: the page width in 53 parts (lesson column 3, each day 10)
    int rowHeight = 0;  // h: half a grid row
    int top = 0;        // the grid's upper edge

    int left() const;
    int right() const;
    int bottom(int rows) const; // the grid's lower edge for `rows` rows
    int dayColumnCentre(int day) const;
    int lessonColumnCentre() const;
};

// The geometry of the first week on a page of `pageWidth` for a font of `points`.
TableGeometry FirstTableGeometry(int pageWidth, int resolutionY, double points);
// Where the next week's grid goes after a week of `rows` rows at `previous`: on the lower half of
// the same page when the previous one ends above the half and the next one, of `nextRows` rows,
// fits above the bottom margin there; nothing when it needs a new page.
std::optional<int> LowerHalfTop(const TableGeometry &previous, int rows, int nextRows,
                                int pageHeight);

// The table print: each week's table view grid with its frames, lines and texts, two weeks on a
// page where both fit.
void PrintTimetableTable(PrintJob &job, const QList<TimetableWeek> &weeks, const QFont &font,
                         const QString &printName, const QString &footerLine);

} // namespace timetableexport
