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

ExportBlock AbsenceBlock(const QList<QStringList> &rows) {
    ExportBlock block;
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
    layout.printStyledKinds = true;
    return layout;
}

} // namespace exportbuilders

namespace officelayouts {

using Kind = ExportLine::Kind;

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

} // namespace officelayouts
namespace kinds {

ExportKind Absences(const QList<QStringList> &rows) {
    ExportKind kind;
    kind.objectName = QStringLiteral("frmExportDiakHianyzas");
    kind.caption = QStringLiteral("Hiányzás exportálása");
    kind.title = QStringLiteral("Hiányzások");
    kind.filePrefix = QStringLiteral("DiákHiányzás");
    kind.blocks = [rows](const ExportRun &) {
        return QList<ExportBlock>{exportbuilders::AbsenceBlock(rows)};
    };
    kind.layout = [](const ExportRun &) { return exportbuilders::AbsenceLayout(); };
    kind.fillSpreadsheet = [rows](SpreadsheetDocument &excel, const ExportRun &, QString *) {
        officelayouts::AbsenceSpreadsheet(excel, rows, textstamps::MakeFooterLine());
        return true;
    };
    kind.fillDocument = [rows](WordDocument &word, const ExportRun &, QString *) {
        officelayouts::AbsenceDocument(word, rows, textstamps::MakeFooterLine());
        return true;
    };
    return kind;
}

} // namespace kinds
