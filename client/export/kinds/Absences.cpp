/*
 * The absences export works in three layers. exportbuilders turns the grid rows into a titled
 * block and picks its PDF and print layout; officelayouts writes the same rows into a spreadsheet
 * or a word-processor document; kinds::Absences wires both into an ExportKind. Every layer
 * classifies a row by its first cell in the same way: blank means a gap, a leading space means a
 * detail line, and anything else is a heading. The document writer reuses the block, so the two
 * stay in step.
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

// Example: {"9.A"} becomes a heading, {" x", "y"} becomes the detail " x, y", and a row whose
// first cell holds only spaces becomes a gap.
ExportBlock AbsenceBlock(const QString &userFullName, const QList<QStringList> &rows) {
    // A hand-out says whose absences these are.
    ExportBlock block{
        userFullName.isEmpty() ? QString() : userFullName + QStringLiteral(" hiányzásai"), {}};
    for (const QStringList &row : rows) {
        const QString first = Cell(row, 0);
        if (first.trimmed().isEmpty())
            block.lines.append({QString(), Kind::Gap});
        else if (first.startsWith(QLatin1Char(' ')))
            block.lines.append({row.mid(0, 6).join(QStringLiteral(", ")), Kind::Detail});
        else
            block.lines.append({first, Kind::Heading});
    }
    return block;
}

ExportLayout AbsenceLayout() {
    ExportLayout layout;
    layout.pdfFooterGap = PdfExport::LineStep;
    layout.pdfStyledKinds = true;
    layout.pdfHeadingSize = 13;
    layout.pdfDetailX = 30;
    layout.pdfTrimDetails = true;
    layout.pdfTitleFace = PdfFace::ArialBold;
    layout.pdfTitleSize = 14;
    layout.printStyledKinds = true;
    layout.printTitleSize = 14;
    layout.printTitleBold = true;
    return layout;
}

} // namespace exportbuilders

namespace officelayouts {

using Kind = ExportLine::Kind;

void AbsenceSpreadsheet(SpreadsheetDocument &excel, const QString &userFullName,
                        const QList<QStringList> &rows, const QString &footerLine) {
    StartSpreadsheet(excel, QStringLiteral("Hiányzás"));
    // The title comes from a block built without rows, so A1 reads exactly as the block title does
    // and stays empty when there is no user name.
    excel.CellText(1, 1, exportbuilders::AbsenceBlock(userFullName, {}).title);
    excel.SelectRange(QStringLiteral("A1"));
    excel.Font(true, false, 14);
    excel.PrintTitleRows(1, 1);
    // Data begin on row 3, which leaves row 2 blank under the title.
    int row = 3;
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
        // The row advances for gaps too, so each gap stays a blank sheet row.
        ++row;
    }
    excel.ColumnWidth(QStringLiteral("B:F"), -1);
    // With two rows, the data fill rows 3 and 4 and row ends at 5, so the footer lands on row 6
    // after one blank row.
    WriteSpreadsheetFooter(excel, row + 1, footerLine);
}

void AbsenceDocument(WordDocument &word, const QString &userFullName,
                     const QList<QStringList> &rows, const QString &footerLine) {
    StartWordProcessor(word);
    // The tab stop lines up the detail lines, which are typed after a tab.
    word.TabStop(80, wd::TabLeft, wd::LeaderNone);
    word.Spacing(wd::LineSpaceSingle, 0, 0);
    const ExportBlock block = exportbuilders::AbsenceBlock(userFullName, rows);
    if (!block.title.isEmpty()) {
        BlockFont(word, Arial, 14);
        word.Bold(true);
        word.TypeText(block.title);
        word.Bold(false);
        word.TypeParagraph(2);
    }
    BlockFont(word, Times, 12);
    for (const ExportLine &line : block.lines) {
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
        // Gaps type no text but still get their paragraph below.
        default:
            break;
        }
        word.TypeParagraph();
    }
    WriteWordFooter(word, footerLine);
}

} // namespace officelayouts
namespace kinds {

ExportKind Absences(const QList<QStringList> &rows) {
    ExportKind kind;
    kind.objectName = QStringLiteral("frmExportDiakHianyzas");
    kind.caption = QStringLiteral("Hiányzás exportálása");
    kind.title = QStringLiteral("Hiányzások");
    kind.filePrefix = QStringLiteral("DiákHiányzás");
    // The rows are captured by value, while the user name is read from the run at each call.
    kind.blocks = [rows](const ExportRun &run) {
        return QList<ExportBlock>{exportbuilders::AbsenceBlock(run.userFullName(), rows)};
    };
    kind.layout = [](const ExportRun &) { return exportbuilders::AbsenceLayout(); };
    kind.fillSpreadsheet = [rows](SpreadsheetDocument &excel, const ExportRun &run, QString *) {
        officelayouts::AbsenceSpreadsheet(excel, run.userFullName(), rows,
                                          textstamps::MakeFooterLine());
        return true;
    };
    kind.fillDocument = [rows](WordDocument &word, const ExportRun &run, QString *) {
        officelayouts::AbsenceDocument(word, run.userFullName(), rows,
                                       textstamps::MakeFooterLine());
        return true;
    };
    return kind;
}

} // namespace kinds
