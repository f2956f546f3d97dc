/*
 * Builds the timetable exports from weeks taken from a WeekSource. CollectWeeks gathers the weeks
 * and titles them. The text and generated-table forms come from each week's lines and cells. The
 * paper forms go through PrintJob, either as one list page per week or as grid tables. The grid is
 * measured in TableGeometry units of one 52nd of the printable width, and each table row is two
 * bands of rowHeight. When LowerHalfTop finds room, a second table goes into the page's lower
 * half; otherwise it starts a new page.
 */
#include "export/TimetableExport.h"

#include "export/LessonTimes.h"
#include "export/PrintJob.h"
#include "timetable/CalendarEvent.h"
#include "timetable/CalendarNames.h"

#include <QDateTime>
#include <QJsonObject>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace timetableexport {

namespace {

constexpr int X = PrintJob::Margin;

// MulDiv(points, resolution, 72): a font size in device pixels, rounded.
int PixelsOf(double points, int resolutionY) {
    // For example, 12 points at 600 dpi give 100 pixels, and 10.5 points at 300 dpi give 43.75,
    // rounded to 44.
    return std::abs(static_cast<int>(std::lround(points * resolutionY / 72.0)));
}

double PointsOf(const QFont &font) {
    // A font sized in pixels reports a non-positive point size and is measured as 12 points.
    return font.pointSizeF() > 0 ? font.pointSizeF() : 12.0;
}

// A cell's first line and the rest.
QPair<QString, QString> SplitCell(const QString &text) {
    const QStringList lines = TitleLines(text);
    return {lines.first(), lines.mid(1).join(QLatin1Char('\n'))};
}

// Centred on x, its top at y.
void PrintCentred(PrintJob &job, int x, int y, const QString &text) {
    job.PrintText(x - job.TextWidth(text) / 2, y, text);
}

int RowsOf(const TimetableWeek &week) {
    // One row per lesson, plus the header row.
    return static_cast<int>(week.table.lessons.size()) + 1;
}

void PrintTable(PrintJob &job, const TimetableWeek &week, const TableGeometry &g, const QFont &font,
                const QString &printName, bool withLetter, const QString &footerLine) {
    const int rows = RowsOf(week);
    const int h = g.rowHeight;
    const int top = g.top;
    const int bottom = g.bottom(rows);

    job.SetPenWidth(6);
    // A double frame, the outer one 10 pixels outside the inner one.
    job.DrawRect(QRect(QPoint(g.left() - 10, top - 10), QPoint(g.right() + 10, bottom + 10)));
    job.DrawRect(QRect(QPoint(g.left(), top), QPoint(g.right(), bottom)));
    job.SetPenWidth(10);
    // Thick rules below the header row and after the lesson column; each row is 2h tall.
    job.DrawLine(QLine(g.left(), top + 2 * h, g.right(), top + 2 * h));
    const int lessonEdge = g.left() + 3 * g.unit;
    job.DrawLine(QLine(lessonEdge, top, lessonEdge, bottom));
    job.SetPenWidth(2);
    for (int k = 2; k < rows; ++k)
        job.DrawLine(QLine(g.left(), top + 2 * k * h, g.right(), top + 2 * k * h));
    for (int j = 1; j <= 4; ++j) {
        // Day column edges fall at 13, 23, 33 and 43 units; with the lesson edge at 3 and the
        // right edge at 53, that gives five day columns of 10 units each.
        const int x = g.left() + (10 * j + 3) * g.unit;
        job.DrawLine(QLine(x, top, x, bottom));
    }

    job.SetFont(font);
    int th = job.TextHeight();
    for (int day = 1; day <= LessonGrid::DayCount; ++day) {
        for (int k = 1; k < rows; ++k) {
            const auto [first, second] =
                SplitCell(week.table.cells[k - 1][static_cast<size_t>(day - 1)]);
            const int x = g.dayColumnCentre(day);
            // A cell's first line is centred in the row's upper band and the rest in its lower
            // band.
            PrintCentred(job, x, top + 2 * k * h + (h - th) / 2, first);
            PrintCentred(job, x, top + 2 * k * h + h + (h - th) / 2, second);
        }
    }

    // Day headers and lesson numbers use 20-point serif, centred in the full 2h row.
    QFont times(QStringLiteral("Liberation Serif"));
    times.setPointSize(20);
    job.SetFont(times);
    th = job.TextHeight();
    for (int day = 1; day <= LessonGrid::DayCount; ++day)
        PrintCentred(job, g.dayColumnCentre(day), top + (2 * h - th) / 2,
                     week.table.columnHeaders.value(day));
    for (int k = 1; k < rows; ++k)
        PrintCentred(job, g.lessonColumnCentre(), top + 2 * k * h + (2 * h - th) / 2,
                     QString::number(week.table.lessons[k - 1]));
    // The week's letter goes into the lesson column's header cell, and only when several weeks are
    // printed.
    if (withLetter)
        PrintCentred(job, g.lessonColumnCentre(), top + (2 * h - th) / 2, week.letter);
    // The print name sits above the frame, its top 1.2 text heights above the table.
    job.PrintText(X, top - th * 6 / 5, printName);
    // For example, a lineHeight of 100 puts the footer 2 * 12 = 24 pixels below the table.
    job.PrintFooter(X, bottom + 2 * (g.lineHeight / 8), footerLine);
}

} // namespace

QString WeekLetter(int week) {
    // Week 0 gives A, week 1 gives B, and so on.
    return QString(QChar(u'A' + week));
}

QString WeekTitle(const QString &printName, int week, int weekCount) {
    if (weekCount <= 1)
        return printName;
    return printName + QStringLiteral(" (") + WeekLetter(week) + QStringLiteral(" hét)");
}

int WeeksAvailable(int startIndex, int weekCount, int asked) {
    if (startIndex < 0 || startIndex >= weekCount)
        return 0;
    // Example: starting at week 30 of 36 with 10 weeks asked gives 6; a negative request gives 0.
    return std::clamp(weekCount - startIndex, 0, std::max(asked, 0));
}

CollectedWeeks CollectWeeks(WeekSource &source, int asked) {
    CollectedWeeks collected;
    collected.asked = asked;
    collected.planned = WeeksAvailable(source.weekIndex(), source.weekCount(), asked);
    const int n = collected.planned;
    const QString printName = source.printName();
    // Counts the forward steps so that the loop below can step the source back the same number of
    // times.
    int stepped = 0;
    for (int k = 0; k < n; ++k) {
        if (k > 0) {
            ++stepped;
            if (!source.stepWeek(1)) {
                collected.loadFailed = true;
                break;
            }
        }
        TimetableWeek week = source.currentWeek();
        week.title = WeekTitle(printName, k, n);
        // A lone week gets neither a letter nor a week suffix in its title.
        week.letter = n > 1 ? WeekLetter(k) : QString();
        collected.weeks.append(week);
    }
    for (int k = 0; k < stepped; ++k)
        source.stepWeek(-1);
    return collected;
}

QString FewerWeeksText(const CollectedWeeks &collected) {
    // No note is given when loading failed or when every asked week was available.
    if (collected.loadFailed || collected.planned >= collected.asked)
        return QString();
    return QStringLiteral("A kért %1 hét helyett csak %2 hét órarendje került az exportba, "
                          "mert a tanév a kiválasztott héttől számítva ennyi hetet tartalmaz.")
        .arg(collected.asked)
        .arg(collected.planned);
}

QList<ExportBlock> TimetableBlocks(const QList<TimetableWeek> &weeks) {
    QList<ExportBlock> blocks;
    for (const TimetableWeek &week : weeks)
        blocks.append({week.title, PlainLines(week.lines)});
    return blocks;
}

QList<int> GeneratedTableLessons(bool lessonZero, int lastLessonIndex) {
    QList<int> lessons;
    // For example, no lesson zero and a last lesson index of 2 give lessons 1 to 8.
    for (int lesson = lessonZero ? 0 : 1; lesson <= lastLessonIndex + 6; ++lesson)
        lessons.append(lesson);
    return lessons;
}

GeneratedTable MakeGeneratedTable(const TimetableWeek &week, bool lessonZero, int lastLessonIndex,
                                  bool fullText) {
    GeneratedTable table;
    // Index 0 is the lesson column's header, so it is dropped.
    table.dayHeaders = week.table.columnHeaders.mid(1);
    table.lessons = GeneratedTableLessons(lessonZero, lastLessonIndex);
    for (const int lesson : table.lessons) {
        std::array<QString, LessonGrid::DayCount> row;
        const qsizetype shown = week.table.lessons.indexOf(lesson);
        for (int day = 1; day <= LessonGrid::DayCount; ++day) {
            QString &text = row[static_cast<size_t>(day - 1)];
            // Full text reads each lesson within the grid's range from the grid; otherwise a cell
            // is copied from the shown table when that lesson is in it, and all other cells stay
            // empty.
            if (fullText && lesson < LessonGrid::LessonCount) {
                text = TitleLines(week.grid.cell(day, lesson).Title).join(QLatin1Char('\n'));
            } else if (!fullText && shown >= 0) {
                text = week.table.cells[shown][static_cast<size_t>(day - 1)];
            }
        }
        table.cells.append(row);
    }
    return table;
}

int WordDayColumnWidth(bool landscape) {
    return landscape ? 48 : 30;
}

QString ListLessonText(const QString &title) {
    const QStringList lines = TitleLines(title);
    // All lines but the last are joined by commas, so lines a, b and c give "a, b"; a one-line
    // title stays whole.
    return lines.size() == 1 ? title : lines.mid(0, lines.size() - 1).join(QStringLiteral(", "));
}

namespace {

// "08:00"; empty for a time the reply does not give.
QString ListTime(const QDateTime &time) {
    return time.isValid() ? time.time().toString(QStringLiteral("HH:mm")) : QString();
}

} // namespace

QList<ListDay> ListDays(const QJsonArray &reply, bool withTimes) {
    QList<ListDay> days;
    QString lastDate;
    for (const QJsonValue &value : reply) {
        const QJsonObject element = value.toObject();
        if (!IsLesson(element))
            continue;
        const QString date = LessonDate(element);
        // A new day starts whenever the date differs from the previous lesson's, so lessons of one
        // date that are not adjacent give two day entries.
        if (days.isEmpty() || date != lastDate) {
            days.append({date + QStringLiteral(", ") + DayNameOfDate(date), {}});
            lastDate = date;
        }
        QString line = QStringLiteral("\t") +
                       element.value(QStringLiteral("hanyadikora")).toVariant().toString() +
                       QStringLiteral(".\t");
        const LessonTimes times = ReadLessonTimes(element);
        const QString start = ListTime(times.start);
        const QString end = ListTime(times.end);
        // A lesson sent without times gets no empty brackets.
        if (withTimes && !(start.isEmpty() && end.isEmpty()))
            line += QLatin1Char('(') + start + QLatin1Char('-') + end + QStringLiteral(") ");
        line += ListLessonText(element.value(QStringLiteral("title")).toString());
        days.last().lessons.append(line);
    }
    return days;
}

void PrintTimetableList(PrintJob &job, const QList<TimetableWeek> &weeks, const QFont &font,
                        const QString &footerLine) {
    // The line step comes from the font's point size at the device resolution, not from the
    // painter's metrics.
    const int step = PixelsOf(PointsOf(font), job.resolutionY());
    for (qsizetype k = 0; k < weeks.size(); ++k) {
        if (k > 0)
            job.NewPage();
        job.SetFont(font);
        int y = PrintJob::Margin;
        job.PrintText(X, y, weeks[k].title);
        y += 2 * step;
        for (const QString &line : weeks[k].lines) {
            job.PrintText(X, y, line);
            y += step;
            job.NextLineOrPage(y);
        }
        y += step;
        job.PrintFooter(X, y, footerLine);
    }
}

int TableGeometry::left() const {
    return X;
}

int TableGeometry::right() const {
    return X + 53 * unit;
}

int TableGeometry::bottom(int rows) const {
    return top + rows * 2 * rowHeight;
}

int TableGeometry::dayColumnCentre(int day) const {
    return X + (10 * day - 2) * unit;
}

int TableGeometry::lessonColumnCentre() const {
    return X + 3 * unit / 2;
}

TableGeometry FirstTableGeometry(int pageWidth, int resolutionY, double points) {
    TableGeometry g;
    g.lineHeight = PixelsOf(points, resolutionY);
    g.top = 3 * g.lineHeight;
    // For example, page width 4960 gives a unit of (4960 - 500) / 52 = 85, and 12 points at 600
    // dpi give lineHeight 100, top 300 and rowHeight 120.
    g.unit = std::max(0, (pageWidth - 2 * X) / 52);
    g.rowHeight = g.lineHeight * 6 / 5;
    return g;
}

// The previous table plus the allowance must end by the page's middle, and the next table,
// starting 200 below the middle, must end with its allowance by the page bottom. Example: page
// height 7000 and a previous table at top 300 with 8 rows of 120 end at 2220 + 240 = 2460 ≤ 3500;
// the next table starts at 3700 and ends at 5620 + 240 = 5860 ≤ 7000.
std::optional<int> LowerHalfTop(const TableGeometry &previous, int rows, int nextRows,
                                int pageHeight) {
    const int half = pageHeight / 2;
    const int allowance = 2 * previous.rowHeight; // room for the footer line
    if (previous.bottom(rows) + allowance > half)
        return std::nullopt;
    const int top = half + 200;
    TableGeometry next = previous;
    next.top = top;
    if (next.bottom(nextRows) + allowance > pageHeight)
        return std::nullopt;
    return top;
}

void PrintTimetableTable(PrintJob &job, const QList<TimetableWeek> &weeks, const QFont &font,
                         const QString &printName, const QString &footerLine) {
    TableGeometry g = FirstTableGeometry(job.pageWidth(), job.resolutionY(), PointsOf(font));
    // A table moved to a new page starts again at the first table's top.
    const int firstTop = g.top;
    for (qsizetype k = 0; k < weeks.size(); ++k) {
        if (k > 0) {
            const std::optional<int> lower =
                LowerHalfTop(g, RowsOf(weeks[k - 1]), RowsOf(weeks[k]), job.pageHeight());
            if (lower) {
                g.top = *lower;
            } else {
                job.NewPage();
                g.top = firstTop;
            }
        }
        // Week letters are printed only when more than one week is exported.
        PrintTable(job, weeks[k], g, font, printName, weeks.size() > 1, footerLine);
    }
}

} // namespace timetableexport
