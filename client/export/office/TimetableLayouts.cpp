#include "export/office/TimetableLayouts.h"

#include "export/office/OfficeDocuments.h"
#include "export/office/SpreadsheetDocument.h"
#include "export/office/WordDocument.h"

namespace officelayouts {

namespace {

const QString Arial = QStringLiteral("Arial");

// A cell's text without the empty lines at its end, so a wrapped cell is no taller than its
// text.
QString WithoutTrailingBreaks(QString text) {
    while (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text;
}

// Sheet `sheet`: the generated table of `week` from row 2, its title merged above it.
void TimetableSheet(SpreadsheetDocument &excel, int sheet, const TimetableWeek &week,
                    const TimetableSheetOptions &options, const QString &footerLine) {
    excel.SelectSheet(sheet);
    // Every sheet in the font StartSpreadsheet gave the first.
    excel.SelectAll();
    excel.FontName(Arial);
    excel.FontSize(12);

    const timetableexport::GeneratedTable table = timetableexport::MakeGeneratedTable(
        week, options.lessonZero, options.lastLessonIndex, options.fullText);
    for (int day = 0; day < LessonGrid::DayCount; ++day)
        excel.CellText(2, 3 + day, table.dayHeaders.value(day));
    for (int i = 0; i < table.lessons.size(); ++i) {
        excel.CellNumber(3 + i, 2, table.lessons[i]);
        for (int day = 0; day < LessonGrid::DayCount; ++day)
            excel.CellText(3 + i, 3 + day,
                           WithoutTrailingBreaks(table.cells[i][static_cast<size_t>(day)]));
    }
    const int lastRow = 2 + int(table.lessons.size());
    const QString last = QString::number(lastRow);

    excel.ColumnWidth(QStringLiteral("B:B"), 4);
    excel.SelectRange(QStringLiteral("B:B"));
    // The lesson numbers centred in their column, as in the table view.
    excel.HorizontalAlignment(xl::Center);
    excel.VerticalAlignment(xl::Center);
    excel.Font(true, false, 18);
    excel.ColumnWidth(QStringLiteral("C:G"), 21);
    excel.SelectRange(QStringLiteral("C:G"));
    excel.HorizontalAlignment(xl::Center);
    excel.VerticalAlignment(xl::Top);
    // A lesson's lines stay lines of their own, as in the table view.
    excel.WrapText(true);
    excel.SelectRange(QStringLiteral("B2:G2"));
    excel.Font(true, false, 18);

    if (options.lines) {
        excel.SelectRange(QStringLiteral("B2:G") + last);
        FrameSelection(excel, true, true);
        // The day names and the lesson numbers set off by heavier lines.
        excel.SelectRange(QStringLiteral("B2:G2"));
        excel.Border(xl::EdgeBottom, xl::Continuous, 0, xl::Medium);
        excel.SelectRange(QStringLiteral("B3:G3"));
        excel.Border(xl::EdgeTop, xl::Continuous, 0, xl::Medium);
        excel.SelectRange(QStringLiteral("B2:B") + last);
        excel.Border(xl::EdgeRight, xl::Continuous, 0, xl::Medium);
        excel.SelectRange(QStringLiteral("C2:C") + last);
        excel.Border(xl::EdgeLeft, xl::Continuous, 0, xl::Medium);
    }

    excel.CellText(2, 2, options.corner);
    excel.SelectRange(QStringLiteral("B2"));
    excel.HorizontalAlignment(xl::Center);
    // The week's title names whose timetable it is (with the week's letter): the workbooks of
    // a bulk export tell apart on paper too.
    QString title = options.title;
    if (!week.title.isEmpty())
        title += (title.isEmpty() ? QString() : QStringLiteral(" – ")) + week.title;
    else if (!week.letter.isEmpty())
        title += QStringLiteral(" (") + week.letter + QStringLiteral(" hét)");
    excel.CellText(1, 2, title);
    excel.SelectRange(QStringLiteral("B1:G1"));
    excel.MergeCells();
    excel.HorizontalAlignment(xl::Center);

    WriteSpreadsheetFooter(excel, lastRow + 3, footerLine);
    // The five day columns are wider than a portrait page: a week prints on one landscape
    // page.
    excel.PageSetup(xl::Landscape, 1, 1);
    excel.SelectRange(QStringLiteral("A1"));
}

// The table view's grid: the header row and a row per shown lesson, the lesson column first.
void TimetableTable(WordDocument &word, const TimetableWeek &week,
                    const TimetableDocumentOptions &options) {
    const TimetableViewTexts &view = week.table;
    const int columns = int(view.columnHeaders.size());
    const int rows = 1 + int(view.lessons.size());
    const int table = word.AddTable(columns, rows);
    if (!table)
        return;
    for (int c = 0; c < columns; ++c)
        word.CellText(table, c + 1, view.columnHeaders[c], 1);
    for (int r = 1; r < rows; ++r) {
        word.CellText(table, 1, QString::number(view.lessons[r - 1]), r + 1);
        for (int c = 1; c < columns && c <= LessonGrid::DayCount; ++c)
            word.CellText(table, c + 1,
                          WithoutTrailingBreaks(view.cells[r - 1][static_cast<size_t>(c - 1)]),
                          r + 1);
    }
    for (int r = 1; r <= rows; ++r) {
        for (int c = 1; c <= columns; ++c) {
            if (options.formatted)
                word.CellAlignment(table, c, wd::AlignCenter, r);
            if (options.formatted && (r == 1 || c == 1))
                word.CellFont(table, c, r, true, 14);
        }
        word.CellVerticalAlignment(table, 1, wd::CellAlignCenter, r);
    }
    if (options.lines)
        FrameWordTable(word, table, true);
    if (options.formatted) {
        word.ColumnWidth(table, 1, 10);
        for (int c = 2; c <= columns; ++c)
            word.ColumnWidth(table, c, timetableexport::WordDayColumnWidth(options.landscape));
    }
    word.EndKey(wd::StoryEnd);
}

// The lessons of the week's calendar reply, a heading per day.
void TimetableList(WordDocument &word, const TimetableWeek &week,
                   const TimetableDocumentOptions &options) {
    word.TypeParagraph();
    const QList<timetableexport::ListDay> days =
        timetableexport::ListDays(week.calendar, options.times);
    for (qsizetype d = 0; d < days.size(); ++d) {
        if (d > 0) {
            if (options.dayPerPage)
                word.InsertBreak(wd::PageBreak);
            else
                word.TypeParagraph();
        }
        if (options.formatted) {
            word.Bold(true);
            word.FontSize(13);
        }
        word.TypeText(days[d].heading);
        if (options.formatted) {
            word.FontSize(12);
            word.Bold(false);
        }
        word.TypeParagraph();
        for (const QString &lesson : days[d].lessons) {
            word.TypeText(lesson);
            if (options.substitution) {
                word.TypeParagraph();
                word.TypeText(QStringLiteral("\t\tTanítandó: "));
                word.TypeParagraph();
            }
            word.TypeParagraph();
        }
    }
}

} // namespace

void TimetableSpreadsheet(SpreadsheetDocument &excel, const QList<TimetableWeek> &weeks,
                          const TimetableSheetOptions &options, const QString &footerLine) {
    StartSpreadsheet(excel, QStringLiteral("Órarend"));
    const int count = int(weeks.size());
    while (excel.SheetCount() < count)
        excel.AddSheetAtEnd();
    for (int k = 1; k <= count; ++k) {
        const TimetableWeek &week = weeks[k - 1];
        if (count > 1)
            excel.NameSheet(k, week.letter + QStringLiteral(" hét"));
        TimetableSheet(excel, k, week, options, footerLine);
    }
    excel.SelectSheet(1);
}

void TimetableDocument(WordDocument &word, const QList<TimetableWeek> &weeks,
                       const TimetableDocumentOptions &options, const QString &footerLine) {
    StartWordProcessor(word);
    if (options.landscape)
        word.PageSetup(wd::PaperA4, wd::Landscape);
    word.Spacing(wd::LineSpaceSingle, 0, 0);
    word.TabStop(80, wd::TabRight, wd::LeaderNone);
    word.TabStop(100, wd::TabLeft, wd::LeaderNone);
    for (qsizetype k = 0; k < weeks.size(); ++k) {
        if (k > 0)
            word.InsertBreak(wd::PageBreak);
        word.Font(Arial, 14);
        word.Bold(true);
        word.Italic(true);
        word.TypeText(weeks[k].title);
        word.Italic(false);
        word.Bold(false);
        word.Font(Arial, 12);
        word.TypeParagraph(2);
        if (options.table)
            TimetableTable(word, weeks[k], options);
        else
            TimetableList(word, weeks[k], options);
        WriteWordFooter(word, footerLine);
    }
}

} // namespace officelayouts
