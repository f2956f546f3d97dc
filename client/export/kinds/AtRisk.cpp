/*
 * The at-risk export has three parts. exportbuilders makes a block titled with the user's name and
 * picks its PDF layout; officelayouts writes the same lines into a spreadsheet or a document;
 * kinds::AtRisk captures the lines into an ExportKind. In every writer, lines that are empty or
 * start with a space are details and the rest are headings.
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

ExportBlock AtRiskBlock(const QString &userFullName, const QStringList &sourceLines) {
    // The title is the user name as given, whether empty or not.
    ExportBlock block{userFullName, {}};
    for (const QString &line : sourceLines) {
        // Example: "9.A" is a heading, while "  x" and "" are details.
        const bool detail = line.isEmpty() || line.startsWith(QLatin1Char(' '));
        block.lines.append({line, detail ? Kind::Detail : Kind::Heading});
    }
    return block;
}

ExportLayout AtRiskLayout() {
    ExportLayout layout = TitledLayout(PdfFace::ArialBold, 14, 9);
    // The first PDF line sits three line steps below the top margin.
    layout.pdfFirstLine = PdfExport::Margin + 3 * PdfExport::LineStep;
    layout.pdfStyledKinds = true;
    layout.pdfHeadingSize = 12;
    layout.pdfDetailX = 28;
    return layout;
}

} // namespace exportbuilders

namespace officelayouts {

using Kind = ExportLine::Kind;

void AtRiskSpreadsheet(SpreadsheetDocument &excel, const QString &userFullName,
                       const QStringList &lines, const QString &footerLine) {
    StartSpreadsheet(excel, QStringLiteral("Bukásra állók"));
    excel.CellText(1, 1, userFullName);
    excel.SelectRange(QStringLiteral("A1"));
    excel.Font(true, false, 14);
    int row = 3;
    for (const QString &line : lines) {
        // Details go trimmed into column B and headings go unchanged into column A. An empty line
        // writes an empty cell in B.
        if (line.isEmpty() || line.startsWith(QLatin1Char(' ')))
            excel.CellText(row, 2, line.trimmed());
        else
            excel.CellText(row, 1, line);
        // With two lines on rows 3 and 4, row ends at 5, so the footer goes on row 7.
        ++row;
    }
    // The third row below the last line.
    WriteSpreadsheetFooter(excel, row - 1 + 3, footerLine);
    excel.PrintTitleRows(1, 1);
}

void AtRiskDocument(WordDocument &word, const QString &userFullName, const QStringList &lines,
                    const QString &footerLine) {
    StartWordProcessor(word);
    // The name is typed in Times 14 bold, followed by two paragraph marks.
    BlockFont(word, Times, 14);
    word.Bold(true);
    word.TypeText(userFullName);
    word.Bold(false);
    word.TypeParagraph(2);
    for (const QString &line : lines) {
        // This is the block's rule inverted: only non-empty lines without a leading space are
        // bold.
        const bool heading = !line.isEmpty() && !line.startsWith(QLatin1Char(' '));
        word.Bold(heading);
        word.TypeText(line);
        word.Bold(false);
        word.TypeParagraph();
    }
    WriteWordFooter(word, footerLine);
}

} // namespace officelayouts
namespace kinds {

ExportKind AtRisk(const QStringList &lines) {
    ExportKind kind;
    kind.objectName = QStringLiteral("frmExportBukasraAllok");
    kind.caption = QStringLiteral("Bukásra állók exportálása");
    kind.title = QStringLiteral("Bukásra állók listája");
    kind.filePrefix = QStringLiteral("BukásraÁllók");
    // The lines are captured by value, and the user name is read from the run on each call.
    kind.blocks = [lines](const ExportRun &run) {
        return QList<ExportBlock>{exportbuilders::AtRiskBlock(run.userFullName(), lines)};
    };
    kind.layout = [](const ExportRun &) { return exportbuilders::AtRiskLayout(); };
    kind.fillSpreadsheet = [lines](SpreadsheetDocument &excel, const ExportRun &run, QString *) {
        officelayouts::AtRiskSpreadsheet(excel, run.userFullName(), lines,
                                         textstamps::MakeFooterLine());
        return true;
    };
    kind.fillDocument = [lines](WordDocument &word, const ExportRun &run, QString *) {
        officelayouts::AtRiskDocument(word, run.userFullName(), lines,
                                      textstamps::MakeFooterLine());
        return true;
    };
    return kind;
}

} // namespace kinds
