/*
 * Builds the grade statistics export as a single block made from the run's user name and a fixed
 * statistics sheet. The PDF and printer paths take that block through the block and layout hooks,
 * and the office hooks turn the same data into a framed spreadsheet grid or a word-processor
 * document. The spreadsheet uses the block's title but the sheet's raw rows. The document uses the
 * block's title, lines and pictures. Each hook rebuilds the block on every run.
 */
#include "export/kinds/ExportKinds.h"

#include "export/ExportBuilders.h"
#include "export/office/OfficeDocuments.h"
#include "export/office/OfficeLayouts.h"
#include "export/office/SpreadsheetDocument.h"
#include "export/office/WordDocument.h"
#include "service/loaders/ServiceContext.h"
#include "service/runner/TextStamps.h"

namespace officelayouts {

using Kind = ExportLine::Kind;

void StatisticsSpreadsheet(SpreadsheetDocument &excel, const QString &titleLine,
                           const QList<QStringList> &rows, const QString &footerLine) {
    StartSpreadsheet(excel, QStringLiteral("Jegyek statisztika"));
    excel.CellText(1, 1, titleLine);
    // The statistics window's column headings.
    const QStringList headings{QStringLiteral("Név"), QStringLiteral("Átlag most"),
                               QStringLiteral("Jegy"), QStringLiteral("I. félév"),
                               QStringLiteral("Év vég")};
    // Each of the five headings goes into one of columns A to E on row 2; the row 2 range is then
    // made bold.
    for (int c = 0; c < 5; ++c)
        excel.CellText(2, c + 1, headings[c]);
    excel.SelectRange(QStringLiteral("A2:E2"));
    excel.Bold(true);
    for (int r = 0; r < int(rows.size()); ++r)
        for (int c = 0; c < 5; ++c)
            excel.CellText(r + 3, c + 1, Cell(rows[r], c));
    excel.ColumnWidth(QStringLiteral("A:A"), 30);
    excel.ColumnWidth(QStringLiteral("B:E"), -1);
    // Student rows start on row 3, so the last one is the row count plus 2. For example, 4
    // students fill rows 3 to 6, the frame covers A2:E6 and the footer goes to row 7.
    const int last = int(rows.size()) + 2;
    excel.SelectRange(QStringLiteral("A2:E%1").arg(last));
    FrameSelection(excel, true, true);
    WriteSpreadsheetFooter(excel, last + 1, footerLine);
    // Rows 1 and 2, the title and the headings, are passed as the print title rows.
    excel.PrintTitleRows(1, 2);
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
    // Only the charts are centred. Alignment is set back to left before the footer so the footer
    // is not centred too.
    word.ParagraphAlignment(wd::AlignCenter);
    for (const QImage &diagram : diagrams) {
        word.PastePicture(diagram);
        word.TypeParagraph();
    }
    word.ParagraphAlignment(wd::AlignLeft);
    WriteWordFooter(word, footerLine);
}

} // namespace officelayouts
namespace kinds {

ExportKind GradeStatistics(const gradeexports::StatisticsSheet &sheet) {
    ExportKind kind;
    kind.objectName = QStringLiteral("frmExportJegyStat");
    kind.caption = QStringLiteral("Jegyek statisztikájának exportálása");
    kind.title = QStringLiteral("Jegyek statisztika");
    kind.filePrefix = QStringLiteral("JegyStatiszt");
    // The sheet is captured by copy, so the kind keeps its own data. Each hook calls this to
    // rebuild the block for the run it is given.
    const auto block = [sheet](const ExportRun &run) {
        return gradeexports::StatisticsBlock(run.userFullName(), sheet);
    };
    kind.blocks = [block](const ExportRun &run) { return QList<ExportBlock>{block(run)}; };
    kind.layout = [](const ExportRun &) { return gradeexports::StatisticsLayout(); };
    // The student rows in a framed grid; in the document their lines and the three charts.
    kind.fillSpreadsheet = [sheet, block](SpreadsheetDocument &excel, const ExportRun &run,
                                          QString *) {
        officelayouts::StatisticsSpreadsheet(excel, block(run).title, sheet.rows,
                                             textstamps::MakeFooterLine());
        // The error text is never filled in, and the fill always reports success.
        return true;
    };
    kind.fillDocument = [block](WordDocument &word, const ExportRun &run, QString *) {
        // The same title, lines and charts as the PDF and the printer.
        const ExportBlock each = block(run);
        QStringList lines;
        for (const ExportLine &line : each.lines)
            lines.append(line.text);
        officelayouts::StatisticsDocument(word, each.title, lines, each.pictures,
                                          textstamps::MakeFooterLine());
        return true;
    };
    return kind;
}

} // namespace kinds
