/*
 * Turns the shared lesson grid into the strings of the table view. Each cell's text is its
 * category followed by up to three information lines, each line shortened by the cut rule. The
 * rows run from the grid's first to its last shown lesson, under a header row of day names.
 */
#include "timetable/TimetableViewTexts.h"

#include "base/TextCut.h"
#include "timetable/CalendarNames.h"

QString CutInfoLine(const QString &line, const InfoLineRule &rule) {
    // The length limit is applied first, then each enabled cutting character in order, each search
    // running on the part that is already shortened. Example: "Matematika_A" with maxLength 20 and
    // "_" enabled from start 1 becomes "Matematika".
    QString part = textcut::LeftCharacters(line, rule.maxLength);
    for (size_t c = 0; c < rule.cuts.size(); ++c) {
        const CharacterCut &cut = rule.cuts[c];
        if (!cut.enabled)
            continue;
        // Index c picks both the rule's cut and the character in CutRule::CutCharacters, so the
        // two arrays must keep the same order. The 1-based start is turned into a UTF-16 unit
        // index before the search.
        const qsizetype found = part.indexOf(CutRule::CutCharacters[c],
                                             textcut::UnitIndexOfCharacter(part, cut.start - 1));
        if (found >= 0)
            part.truncate(found);
    }
    return part;
}

QString ComposeCellText(const TimetableCell &cell, const CutRule &rule) {
    QString text;
    if (rule.showCategory)
        text = cell.Category;
    const std::array<const QString *, CutRule::InfoCount> lines = {&cell.Line1, &cell.Line2,
                                                                   &cell.Line3};
    for (size_t n = 0; n < lines.size(); ++n) {
        if (!rule.showInfo[n])
            continue;
        const QString part = CutInfoLine(*lines[n], rule.info[n]);
        // A line feed goes only between parts. An empty text so far is replaced rather than
        // extended, so a shown but empty category adds no leading break. A later part cut to ""
        // still leaves a trailing break, as in "Fizika\n".
        text = text.isEmpty() ? part : text + QLatin1Char('\n') + part;
    }
    return text;
}

TimetableViewTexts RenderTimetableTexts(const LessonGrid &grid, const CutRule &rule) {
    TimetableViewTexts view;
    // The empty header sits over the lesson-number column.
    view.columnHeaders.append(QString());
    // The names count Sunday = 1, so Monday ... Friday are 2 ... 6.
    for (int day = 1; day <= LessonGrid::DayCount; ++day)
        view.columnHeaders.append(CapitalDayName(day + 1));
    // When FirstShownLesson is above LastShownLesson, no rows are produced and only the header row
    // remains.
    for (int lesson = grid.FirstShownLesson; lesson <= grid.LastShownLesson; ++lesson) {
        view.lessons.append(lesson);
        std::array<QString, LessonGrid::DayCount> row;
        for (int day = 1; day <= LessonGrid::DayCount; ++day)
            row[static_cast<size_t>(day - 1)] = ComposeCellText(grid.cell(day, lesson), rule);
        view.cells.append(row);
    }
    return view;
}
