/*
 * Builds the export of lessons still to be entered in the log, from fixed rows of five cells.
 * Paper takes one titled block with one line per row. The spreadsheet and document have their own
 * layouts, driven by two options whose second label, index 1, is the active one. The spreadsheet
 * can be framed and sized. The document can use tab stops, and places the cells in its own order.
 */
#include "export/kinds/ExportKinds.h"

#include "export/ExportBuilders.h"
#include "export/office/OfficeDocuments.h"
#include "export/office/OfficeLayouts.h"
#include "export/office/SpreadsheetDocument.h"
#include "export/office/WordDocument.h"
#include "service/loaders/ServiceContext.h"
#include "service/runner/TextStamps.h"

namespace exportbuilders {

using Kind = ExportLine::Kind;

ExportBlock LessonsToLogBlock(const QString &userFullName, const QList<QStringList> &rows) {
    // The title is the user's name with " beirandó órái" appended; every row becomes one plain
    // line.
    ExportBlock block{userFullName + QStringLiteral(" beirandó órái"), {}};
    for (const QStringList &row : rows)
        block.lines.append({exportlines::LessonToLogLine(row), Kind::Plain});
    return block;
}

ExportLayout LessonsToLogLayout() {
    // The title is set in 14 pt bold, and the print title size is set to match.
    ExportLayout layout = TitledLayout(PdfFace::ArialBold, 14, PdfExport::LineStep);
    layout.printTitleSize = 14;
    return layout;
}

} // namespace exportbuilders

namespace officelayouts {

using Kind = ExportLine::Kind;

void LessonsToLogSpreadsheet(SpreadsheetDocument &excel, const QString &userFullName,
                             const QList<QStringList> &rows, bool lines, bool formatted,
                             const QString &footerLine) {
    StartSpreadsheet(excel, QStringLiteral("Beirandók"));
    excel.CellText(1, 1, userFullName + QStringLiteral(" beirandó órái"));
    // Only the title cell A1 gets the 14 pt bold font.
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
    // With no rows, last is 1. The frame is skipped then, since A2:E1 would run backwards.
    const int last = row - 1;
    if (formatted) {
        excel.ColumnWidth(QStringLiteral("A:A"), 3);
        excel.ColumnWidth(QStringLiteral("B:E"), -1);
    }
    if (lines && !rows.isEmpty()) {
        excel.SelectRange(QStringLiteral("A2:E%1").arg(last));
        FrameSelection(excel, true, false);
    }
    // Leaves one blank row before the footer. For example, 3 rows fill rows 2 to 4 and the footer
    // goes to row 6.
    WriteSpreadsheetFooter(excel, last + 2, footerLine);
    excel.PrintTitleRows(1, 1);
}

void LessonsToLogDocument(WordDocument &word, const QString &userFullName,
                          const QList<QStringList> &rows, bool formatted,
                          const QString &footerLine) {
    StartWordProcessor(word);
    BlockFont(word, Times, 12);
    word.TypeText(userFullName + QStringLiteral(" beirandó órái"));
    word.TypeParagraph();
    QString sep = QStringLiteral(" ");
    // Formatted output joins the cells with tabs at four left tab stops; otherwise it uses single
    // blanks.
    if (formatted) {
        sep = QStringLiteral("\t");
        for (double stop : {70.0, 300.0, 450.0, 1000.0})
            word.TabStop(stop, wd::TabLeft, wd::LeaderNone);
    }
    for (const QStringList &cells : rows) {
        // The paragraph comes before each row, so one empty paragraph separates the title from the
        // first row.
        word.TypeParagraph();
        // Unlike the spreadsheet, cell 3 moves to the end in parentheses, after cell 4.
        word.TypeText(Cell(cells, 0) + sep + Cell(cells, 1) + QStringLiteral(",") + sep +
                      Cell(cells, 2) + QStringLiteral(" óra,") + sep + Cell(cells, 4) + sep +
                      QStringLiteral("(") + Cell(cells, 3) + QStringLiteral(")"));
    }
    WriteWordFooter(word, footerLine);
}

} // namespace officelayouts
namespace kinds {

ExportKind LessonsToLog(const QList<QStringList> &rows) {
    constexpr TargetSet office =
        TargetBit(ExportTarget::Spreadsheet) | TargetBit(ExportTarget::WordProcessor);
    ExportKind kind;
    kind.objectName = QStringLiteral("frmExportBeirando");
    kind.caption = QStringLiteral("Beirandók exportálása");
    kind.title = QStringLiteral("Beirandó órák");
    kind.filePrefix = QStringLiteral("Beirandó");
    // Both options start at index 1, the second label, and the hooks test for 1. So here 1 means
    // lines are drawn and output is formatted, the reverse of the other kinds' 0.
    kind.options = {
        ExportOption::choice(QStringLiteral("cbVonalaz"),
                             {QStringLiteral("nincs húz meg semmilyen vonalat sem"),
                              QStringLiteral("vonalak meghúzása")},
                             1, TargetBit(ExportTarget::Spreadsheet)),
        ExportOption::choice(QStringLiteral("cbFormaz"),
                             {QStringLiteral("nincs formázás csak adatok szövegszerű kivitele"),
                              QStringLiteral("formázott kiírás")},
                             1, office),
    };
    kind.blocks = [rows](const ExportRun &run) {
        return QList<ExportBlock>{exportbuilders::LessonsToLogBlock(run.userFullName(), rows)};
    };
    kind.layout = [](const ExportRun &) { return exportbuilders::LessonsToLogLayout(); };
    kind.fillSpreadsheet = [rows](SpreadsheetDocument &excel, const ExportRun &run, QString *) {
        officelayouts::LessonsToLogSpreadsheet(
            excel, run.userFullName(), rows, run.choice(QStringLiteral("cbVonalaz")) == 1,
            run.choice(QStringLiteral("cbFormaz")) == 1, textstamps::MakeFooterLine());
        return true;
    };
    kind.fillDocument = [rows](WordDocument &word, const ExportRun &run, QString *) {
        officelayouts::LessonsToLogDocument(word, run.userFullName(), rows,
                                            run.choice(QStringLiteral("cbFormaz")) == 1,
                                            textstamps::MakeFooterLine());
        return true;
    };
    return kind;
}

} // namespace kinds
