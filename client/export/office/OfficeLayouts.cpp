#include "export/office/OfficeLayouts.h"

#include "base/Collation.h"
#include "export/ExportBuilders.h"
#include "export/office/OfficeDocuments.h"
#include "export/office/SpreadsheetDocument.h"
#include "export/office/WordDocument.h"

namespace officelayouts {

namespace {

using Kind = ExportLine::Kind;

QString Cell(const QStringList &row, int index) {
    return index < row.size() ? row[index] : QString();
}

// Tab stops 8 mm right-aligned and 10 mm left-aligned: a serial number, then the text.
void NumberTabs(WordDocument &word) {
    word.TabStop(80, wd::TabRight, wd::LeaderNone);
    word.TabStop(100, wd::TabLeft, wd::LeaderNone);
}

// A block's own font, whatever the text before it was written in.
void BlockFont(WordDocument &word, const QString &name, double size) {
    word.Font(name, size);
    word.Bold(false);
    word.Italic(false);
}

const QString Arial = QStringLiteral("Arial");
const QString Times = QStringLiteral("Times New Roman");

} // namespace

void AtRiskSpreadsheet(SpreadsheetDocument &excel, const QString &userFullName,
                       const QStringList &lines, const QString &footerLine) {
    StartSpreadsheet(excel, QStringLiteral("Bukásra állók"));
    excel.CellText(1, 1, userFullName);
    excel.SelectRange(QStringLiteral("A1"));
    excel.Font(true, false, 14);
    int row = 3;
    for (const QString &line : lines) {
        if (line.isEmpty() || line.startsWith(QLatin1Char(' ')))
            excel.CellText(row, 2, line.trimmed());
        else
            excel.CellText(row, 1, line);
        ++row;
    }
    // The third row below the last line.
    WriteSpreadsheetFooter(excel, row - 1 + 3, footerLine);
}

void AtRiskDocument(WordDocument &word, const QString &userFullName, const QStringList &lines,
                    const QString &footerLine) {
    StartWordProcessor(word);
    BlockFont(word, Times, 14);
    word.Bold(true);
    word.TypeText(userFullName);
    word.Bold(false);
    word.TypeParagraph(2);
    for (const QString &line : lines) {
        const bool heading = !line.isEmpty() && !line.startsWith(QLatin1Char(' '));
        word.Bold(heading);
        word.TypeText(line);
        word.Bold(false);
        word.TypeParagraph();
    }
    WriteWordFooter(word, footerLine);
}

void LessonsToLogSpreadsheet(SpreadsheetDocument &excel, const QString &userFullName,
                             const QList<QStringList> &rows, bool lines, bool formatted,
                             const QString &footerLine) {
    StartSpreadsheet(excel, QStringLiteral("Beirandók"));
    excel.CellText(1, 1, userFullName + QStringLiteral(" beirandó órái"));
    excel.SelectRange(QStringLiteral("A1"));
    excel.Font(true, false, 14);
    int row = 2;
    for (const QStringList &cells : rows) {
        // Column A is a text cell, so a serial number like "1." stays as it was shown.
        excel.CellText(row, 1, Cell(cells, 0));
        excel.CellText(row, 2, Cell(cells, 1));
        excel.CellText(row, 3, Cell(cells, 2) + QStringLiteral(" óra"));
        excel.CellText(row, 4, Cell(cells, 3));
        excel.CellText(row, 5, Cell(cells, 4));
        ++row;
    }
    const int last = row - 1;
    if (formatted) {
        excel.ColumnWidth(QStringLiteral("A:A"), 3);
        excel.ColumnWidth(QStringLiteral("B:E"), -1);
    }
    if (lines && !rows.isEmpty()) {
        excel.SelectRange(QStringLiteral("A2:E%1").arg(last));
        FrameSelection(excel, true, false);
    }
    WriteSpreadsheetFooter(excel, last + 2, footerLine);
}

void LessonsToLogDocument(WordDocument &word, const QString &userFullName,
                          const QList<QStringList> &rows, bool formatted,
                          const QString &footerLine) {
    StartWordProcessor(word);
    BlockFont(word, Times, 12);
    word.TypeText(userFullName + QStringLiteral(" beirandó órái"));
    word.TypeParagraph();
    QString sep = QStringLiteral(" ");
    if (formatted) {
        sep = QStringLiteral("\t");
        for (double stop : {70.0, 300.0, 450.0, 1000.0})
            word.TabStop(stop, wd::TabLeft, wd::LeaderNone);
    }
    for (const QStringList &cells : rows) {
        word.TypeParagraph();
        word.TypeText(Cell(cells, 0) + sep + Cell(cells, 1) + QStringLiteral(",") + sep +
                      Cell(cells, 2) + QStringLiteral(" óra,") + sep + Cell(cells, 4) + sep +
                      QStringLiteral("(") + Cell(cells, 3) + QStringLiteral(")"));
    }
    WriteWordFooter(word, footerLine);
}

void CheckedListSpreadsheet(SpreadsheetDocument &excel, const QStringList &entries,
                            const CheckedListOptions &options, const QString &footerLine) {
    StartSpreadsheet(excel, options.sheetName);
    const int textColumn = options.lines.serialNumber ? 2 : 1;
    int row = 1;
    for (qsizetype i = 0; i < entries.size(); ++i, ++row) {
        if (options.lines.serialNumber)
            excel.CellNumber(row, 1, double(i + 1));
        excel.CellText(row, textColumn, entries[i]);
    }
    if (options.lines.serialNumber)
        excel.ColumnWidth(QStringLiteral("A:A"), 4);
    excel.ColumnWidth(ColumnName(textColumn) + QLatin1Char(':') + ColumnName(textColumn), -1);
    WriteSpreadsheetFooter(excel, row + 1, footerLine);
}

void CheckedListDocument(WordDocument &word, const QStringList &entries,
                         const CheckedListOptions &options, const QString &footerLine) {
    StartWordProcessor(word);
    NumberTabs(word);
    BlockFont(word, Arial, 12);
    const bool signature = options.teachers && options.lines.signaturePlace;
    if (signature) {
        word.Spacing(wd::LineSpaceDouble, 0, 0);
        word.TabStop(1600, wd::TabLeft, wd::LeaderDots);
    } else {
        word.Spacing(wd::LineSpaceSingle, 0, 0);
    }
    const QString sep = options.aligned ? QStringLiteral("\t") : QString();
    exportlines::CheckedLineOptions lineOptions = options.lines;
    lineOptions.signaturePlace = signature;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        word.TypeText(exportlines::CheckedListLine(sep, int(i + 1), entries[i], lineOptions));
        // No page break after the last entry: the footer stays on its page.
        if (options.entryPerPage && i + 1 < entries.size())
            word.InsertBreak(wd::PageBreak);
        else
            word.TypeParagraph();
    }
    WriteWordFooter(word, footerLine);
}

void HomeworkSpreadsheet(SpreadsheetDocument &excel, const QString &userFullName,
                         const QList<QStringList> &rows, const QString &footerLine) {
    StartSpreadsheet(excel, QStringLiteral("Házi feladat"));
    excel.CellText(1, 1, userFullName);
    int row = 2;
    for (const QStringList &cells : rows) {
        for (int c = 0; c < 6; ++c)
            excel.CellText(row, c + 1, Cell(cells, c));
        ++row;
    }
    excel.ColumnWidth(QStringLiteral("A:A"), 4);
    excel.ColumnWidth(QStringLiteral("B:E"), -1);
    WriteSpreadsheetFooter(excel, row, footerLine);
}

void HomeworkDocument(WordDocument &word, const QString &userFullName,
                      const QList<QStringList> &rows, const QString &footerLine) {
    StartWordProcessor(word);
    BlockFont(word, Times, 12);
    const ExportBlock block = exportbuilders::HomeworkBlock(userFullName, rows);
    word.TypeText(block.title);
    word.TypeParagraph(2);
    for (const ExportLine &line : block.lines) {
        word.TypeText(line.text);
        word.TypeParagraph(line.kind == Kind::Task ? 2 : 1);
    }
    WriteWordFooter(word, footerLine);
}

void AbsenceSpreadsheet(SpreadsheetDocument &excel, const QList<QStringList> &rows,
                        const QString &footerLine) {
    StartSpreadsheet(excel, QStringLiteral("Hiányzás"));
    int row = 1;
    for (const QStringList &cells : rows) {
        const QString first = Cell(cells, 0);
        if (first.trimmed().isEmpty()) {
            // an empty row stays empty
        } else if (first.startsWith(QLatin1Char(' '))) {
            for (int c = 0; c < 6; ++c)
                excel.CellText(row, c + 1, Cell(cells, c).trimmed());
        } else {
            excel.CellText(row, 1, first);
            excel.SelectCell(row, 1);
            excel.Font(true, false, 13);
        }
        ++row;
    }
    excel.ColumnWidth(QStringLiteral("B:F"), -1);
    WriteSpreadsheetFooter(excel, row + 1, footerLine);
}

void AbsenceDocument(WordDocument &word, const QList<QStringList> &rows,
                     const QString &footerLine) {
    StartWordProcessor(word);
    word.TabStop(80, wd::TabLeft, wd::LeaderNone);
    BlockFont(word, Times, 12);
    word.Spacing(wd::LineSpaceSingle, 0, 0);
    for (const ExportLine &line : exportbuilders::AbsenceBlock(rows).lines) {
        switch (line.kind) {
        case Kind::Heading:
            word.FontSize(13);
            word.Bold(true);
            word.TypeText(line.text);
            word.Bold(false);
            word.FontSize(12);
            break;
        case Kind::Detail:
            word.TypeText(QStringLiteral("\t") + line.text);
            break;
        default:
            break;
        }
        word.TypeParagraph();
    }
    WriteWordFooter(word, footerLine);
}

void GradeTableBlock(SpreadsheetDocument &excel, const QList<QStringList> &table, bool frame,
                     bool firstHalfOnly, const QString &footerLine) {
    int columns = 0;
    for (const QStringList &cells : table)
        columns = std::max(columns, int(cells.size()));
    const int rowCount = int(table.size());
    if (columns > 0) {
        // The last column (the averages) is text, so "4,50" stays as shown.
        const QString last = ColumnName(columns);
        excel.SelectRange(last + QLatin1Char(':') + last);
        excel.NumberFormat(QStringLiteral("@"));
    }
    for (int r = 0; r < rowCount; ++r)
        for (int c = 0; c < int(table[r].size()); ++c)
            excel.CellText(r + 2, c + 1, table[r][c]);
    excel.ColumnWidth(QStringLiteral("A:A"), 24);
    excel.ColumnWidth(QStringLiteral("B:L"), 8);
    excel.ColumnWidth(QStringLiteral("M:N"), 6);
    excel.ColumnWidth(QStringLiteral("O:O"), 9);
    if (rowCount > 0) {
        excel.SelectRange(QStringLiteral("A2:O%1").arg(rowCount + 1));
        excel.FontSize(11);
        if (frame)
            FrameSelection(excel, true, true);
        excel.SelectRange(QStringLiteral("B2:O2"));
        excel.HorizontalAlignment(xl::Center);
        excel.Bold(true);
    }
    excel.SelectRange(QStringLiteral("A:A"));
    excel.Bold(true);
    excel.SelectRange(QStringLiteral("M:O"));
    excel.Bold(true);
    if (firstHalfOnly) {
        excel.DeleteColumns(QStringLiteral("N:N"));
        excel.DeleteColumns(QStringLiteral("G:L"));
    }
    WriteSpreadsheetFooter(excel, rowCount + 2, footerLine);
}

void StudentGradesSpreadsheet(SpreadsheetDocument &excel, const QList<QStringList> &table,
                              bool frame, bool firstHalfOnly, const QString &footerLine) {
    StartSpreadsheet(excel, QStringLiteral("Jegyek"));
    GradeTableBlock(excel, table, frame, firstHalfOnly, footerLine);
}

void GradesGroupSheet(SpreadsheetDocument &excel, int sheet, const QString &userFullName,
                      const GradeGroup &group, bool frame, bool firstHalfOnly,
                      const QString &footerLine) {
    excel.SelectSheet(sheet);
    excel.NameSheet(sheet, group.title);
    excel.CellText(1, 1,
                   exportlines::GroupTitleLine(userFullName, QStringLiteral(", "), group.title));
    GradeTableBlock(excel, group.table, frame, firstHalfOnly, footerLine);
}

void GradesDocumentGroup(WordDocument &word, const QString &userFullName, const GradeGroup &group,
                         const GradesDocumentOptions &options, bool first,
                         const QString &footerLine) {
    if (first) {
        StartWordProcessor(word);
        if (options.landscape)
            word.PageSetup(wd::PaperA4, wd::Landscape);
        NumberTabs(word);
        word.Spacing(wd::LineSpaceSingle, 0, 0);
    } else {
        word.InsertBreak(wd::PageBreak);
    }
    BlockFont(word, Arial, 12);
    word.Bold(true);
    word.TypeText(exportlines::GroupTitleLine(userFullName, QStringLiteral(": "), group.title));
    word.Bold(false);
    word.TypeParagraph(2);
    word.Font(Arial, 11);
    word.TypeParagraph(2);
    int columns = 0;
    for (const QStringList &cells : group.table)
        columns = std::max(columns, int(cells.size()));
    const int rows = int(group.table.size());
    if (const int table = word.AddTable(columns, rows)) {
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < int(group.table[r].size()); ++c)
                if (!group.table[r][c].isEmpty())
                    word.CellText(table, c + 1, group.table[r][c], r + 1);
        if (options.formatted) {
            word.ColumnWidth(table, 1, 50);
            for (int c = 2; c <= columns; ++c)
                word.ColumnWidth(table, c, options.landscape ? 14 : 8);
            for (int c = 1; c <= columns; ++c) {
                word.CellAlignment(table, c, wd::AlignCenter, 1);
                word.CellFont(table, c, 1, true, 8);
            }
        }
        if (options.lines)
            FrameWordTable(word, table, true);
        word.EndKey(wd::StoryEnd);
    }
    word.TypeParagraph();
    word.Font(Arial, 12);
    if (options.list) {
        const QString sep = options.tabbed ? QStringLiteral("\t") : QStringLiteral(" ");
        for (const QStringList &row : group.listRows) {
            word.TypeText(exportlines::GradeListLine(sep, row, options.line));
            word.TypeParagraph();
        }
    }
    WriteWordFooter(word, footerLine);
}

void ProgressLogSheet(SpreadsheetDocument &excel, int sheet, const QString &userFullName,
                      const ProgressLog &log, bool withDate, const QString &footerLine) {
    excel.SelectSheet(sheet);
    excel.NameSheet(sheet, log.sheetName);
    excel.CellText(1, 1,
                   exportlines::GroupTitleLine(userFullName, QStringLiteral(", "), log.groupTitle));
    int row = 3;
    for (const QStringList &cells : log.rows) {
        excel.CellText(row, 1, Cell(cells, 0));
        if (withDate) {
            // The date and the lesson of the day each in a column of their own.
            excel.CellText(row, 2, Cell(cells, 4));
            excel.CellText(row, 3, Cell(cells, 5));
            excel.CellText(row, 4, Cell(cells, 3));
        } else {
            excel.CellText(row, 2, Cell(cells, 3));
        }
        ++row;
    }
    WriteSpreadsheetFooter(excel, row + 1, footerLine);
}

void ProgressLogDocumentLog(WordDocument &word, const QString &userFullName, const ProgressLog &log,
                            bool withDate, bool first, const QString &footerLine) {
    if (first) {
        StartWordProcessor(word);
        NumberTabs(word);
        word.Spacing(wd::LineSpaceSingle, 0, 0);
    } else {
        word.InsertBreak(wd::PageBreak);
    }
    BlockFont(word, Times, 14);
    word.Bold(true);
    word.TypeText(exportlines::GroupTitleLine(userFullName, QStringLiteral(", "), log.groupTitle));
    word.Bold(false);
    word.FontSize(12);
    word.TypeParagraph(2);
    for (const QStringList &cells : log.rows) {
        word.TypeText(exportlines::ProgressLogLine(QStringLiteral("\t"), cells, withDate));
        word.TypeParagraph();
    }
    WriteWordFooter(word, footerLine);
}

void StatisticsSpreadsheet(SpreadsheetDocument &excel, const QString &titleLine,
                           const QList<QStringList> &rows, const QString &footerLine) {
    StartSpreadsheet(excel, QStringLiteral("Jegyek statisztika"));
    excel.CellText(1, 1, titleLine);
    for (int r = 0; r < int(rows.size()); ++r)
        for (int c = 0; c < 5; ++c)
            excel.CellText(r + 2, c + 1, Cell(rows[r], c));
    excel.ColumnWidth(QStringLiteral("A:A"), 30);
    excel.ColumnWidth(QStringLiteral("B:E"), -1);
    const int last = int(rows.size()) + 1;
    if (last >= 2) {
        excel.SelectRange(QStringLiteral("A2:E%1").arg(last));
        FrameSelection(excel, true, true);
    }
    WriteSpreadsheetFooter(excel, last + 1, footerLine);
}

void StatisticsDocument(WordDocument &word, const QString &titleLine, const QStringList &lines,
                        const QList<QImage> &diagrams, const QString &footerLine) {
    StartWordProcessor(word);
    BlockFont(word, Times, 12);
    word.TypeText(titleLine);
    word.TypeParagraph(2);
    for (const QString &line : lines) {
        word.TypeText(line);
        word.TypeParagraph();
    }
    word.TypeParagraph();
    word.ParagraphAlignment(wd::AlignCenter);
    for (const QImage &diagram : diagrams) {
        word.PastePicture(diagram);
        word.TypeParagraph();
    }
    word.ParagraphAlignment(wd::AlignLeft);
    WriteWordFooter(word, footerLine);
}

void StudentGradesDocument(WordDocument &word, const QString &userFullName,
                           const QStringList &lines, const QString &footerLine) {
    StartWordProcessor(word);
    NumberTabs(word);
    BlockFont(word, Arial, 14);
    word.Spacing(wd::LineSpaceSingle, 0, 0);
    word.TypeText(userFullName);
    word.TypeParagraph();
    word.FontSize(12);
    word.TypeParagraph();
    for (const QString &line : lines) {
        const QString text = line.isEmpty() ? QStringLiteral(" ") : line;
        if (text.startsWith(QLatin1Char(' '))) {
            word.TypeText(text);
        } else if (text.startsWith(QLatin1Char('*'))) {
            word.FontSize(14);
            word.Bold(true);
            word.TypeText(text);
            word.Bold(false);
            word.FontSize(12);
        } else {
            word.Italic(true);
            word.TypeText(text);
            word.Italic(false);
        }
        word.TypeParagraph();
    }
    WriteWordFooter(word, footerLine);
}

void NameListGroupSheet(SpreadsheetDocument &excel, int sheet, const NameListGroup &group,
                        const NameListOptions &options, const QString &footerLine) {
    excel.SelectSheet(sheet);
    excel.NameSheet(sheet, group.title);
    excel.CellText(1, 1, group.title);
    const int count = int(group.students.size());
    for (int i = 0; i < count; ++i) {
        if (options.serialNumber)
            excel.CellNumber(i + 3, 1, i + 1);
        excel.CellText(i + 3, 2, group.students[i].Name);
    }
    if (options.formatted) {
        excel.ColumnWidth(QStringLiteral("A:A"), 3);
        excel.ColumnWidth(QStringLiteral("B:B"), 25);
        excel.ColumnWidth(QStringLiteral("C:Z"), 3);
    }
    // The grid covers every student's row; a group without students gets none.
    if (options.lines && count > 0) {
        excel.SelectRange(
            (options.serialNumber ? QStringLiteral("A3:Z%1") : QStringLiteral("B3:Z%1"))
                .arg(count + 2));
        FrameSelection(excel, true, true);
    }
    WriteSpreadsheetFooter(excel, count + 4, footerLine);
    excel.SelectRange(QStringLiteral("A1"));
}

void NameListSpreadsheet(SpreadsheetDocument &excel, const QList<NameListGroup> &groups,
                         const NameListOptions &options, const QString &footerLine) {
    StartSpreadsheet(excel, QStringLiteral("Névsor"));
    MakeGroupSheets(excel, int(groups.size()));
    for (qsizetype k = 0; k < groups.size(); ++k)
        NameListGroupSheet(excel, int(k + 1), groups[k], options, footerLine);
    excel.SelectSheet(1);
}

void NameListDocumentGroup(WordDocument &word, const QString &userFullName,
                           const NameListGroup &group, const NameListOptions &options, bool first,
                           const QString &footerLine) {
    if (first) {
        StartWordProcessor(word);
        word.TabStop(80, wd::TabRight, wd::LeaderNone);
        word.TabStop(100, wd::TabLeft, wd::LeaderNone);
        word.TabStop(800, wd::TabLeft, wd::LeaderNone);
        word.Spacing(wd::LineSpaceSingle, 0, 0);
    } else {
        word.InsertBreak(wd::PageBreak);
    }
    BlockFont(word, Arial, 14);
    word.Bold(true);
    word.TypeText(exportlines::GroupTitleLine(userFullName, QStringLiteral(": "), group.title));
    word.Bold(false);
    word.FontSize(12);
    word.TypeParagraph(2);
    const QString sep = options.formatted ? QStringLiteral("\t") : QStringLiteral(" ");
    exportlines::NameLineOptions lineOptions;
    lineOptions.serialNumber = options.serialNumber;
    lineOptions.educationId = options.educationId;
    const int count = int(group.students.size());
    if (options.lines) {
        // A table of no rows cannot be made: a group without students has its title alone.
        if (const int table = word.AddTable(11, count)) {
            for (int i = 0; i < count; ++i)
                word.CellText(table, 1,
                              exportlines::NameListLine(sep, i, group.students[i], lineOptions),
                              i + 1);
            FrameWordTable(word, table, false);
            word.ColumnWidth(table, 1, 70);
            for (int c = 2; c <= 11; ++c)
                word.ColumnWidth(table, c, 9);
            word.EndKey(wd::StoryEnd);
        }
    } else {
        for (int i = 0; i < count; ++i) {
            word.TypeText(exportlines::NameListLine(sep, i, group.students[i], lineOptions));
            word.TypeParagraph();
        }
    }
    WriteWordFooter(word, footerLine);
}

void NameListDocumentSummary(WordDocument &word, const QList<NameListGroup> &groups,
                             const QString &footerLine) {
    QStringList everyone;
    for (const NameListGroup &group : groups)
        for (const StudentNameEntry &student : group.students)
            everyone << student.Name + QStringLiteral(" (") + group.title + QStringLiteral(")");
    SortHungarian(everyone);
    word.InsertBreak(wd::PageBreak);
    BlockFont(word, Arial, 12);
    word.TypeText(QStringLiteral("Tanított diákok száma: ") + QString::number(everyone.size()));
    word.TypeParagraph(2);
    for (const QString &line : everyone) {
        word.TypeText(line);
        word.TypeParagraph();
    }
    WriteWordFooter(word, footerLine);
}

void NameListDocument(WordDocument &word, const QString &userFullName,
                      const QList<NameListGroup> &groups, const NameListOptions &options,
                      bool summary, const QString &footerLine) {
    for (qsizetype k = 0; k < groups.size(); ++k)
        NameListDocumentGroup(word, userFullName, groups[k], options, k == 0, footerLine);
    if (groups.isEmpty())
        StartWordProcessor(word);
    if (summary)
        NameListDocumentSummary(word, groups, footerLine);
}

} // namespace officelayouts
