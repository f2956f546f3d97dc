/*
 * Builds the homework export from fixed rows of at least six cells as read by Cell. For PDF,
 * printer and the document, each row becomes two lines: a plain summary line built from the first
 * five cells, then a task line holding the sixth. The spreadsheet instead writes the six cells as
 * they are, one row each, under the user's name. The document reuses the same block as paper and
 * adds an extra blank paragraph after each task.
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

ExportBlock HomeworkBlock(const QString &userFullName, const QList<QStringList> &rows) {
    ExportBlock block{userFullName, {}};
    for (const QStringList &row : rows) {
        // With row cells a to f, the lines come out as "a Beadás: b, e (kitűzve: c), d" and then
        // the task line "f".
        block.lines.append({Cell(row, 0) + QStringLiteral(" Beadás: ") + Cell(row, 1) +
                                QStringLiteral(", ") + Cell(row, 4) +
                                QStringLiteral(" (kitűzve: ") + Cell(row, 2) +
                                QStringLiteral("), ") + Cell(row, 3),
                            Kind::Plain});
        block.lines.append({Cell(row, 5), Kind::Task});
    }
    return block;
}

ExportLayout HomeworkLayout() {
    return TitledLayout(PdfFace::ArialRegular, 12, PdfExport::LineStep);
}

} // namespace exportbuilders

namespace officelayouts {

using Kind = ExportLine::Kind;

void HomeworkSpreadsheet(SpreadsheetDocument &excel, const QString &userFullName,
                         const QList<QStringList> &rows, const QString &footerLine) {
    StartSpreadsheet(excel, QStringLiteral("Házi feladat"));
    excel.CellText(1, 1, userFullName);
    // Rows start right under the name on row 2. For example, 3 rows fill rows 2 to 4, and the
    // footer goes to row 5, the value row has after the loop.
    int row = 2;
    for (const QStringList &cells : rows) {
        for (int c = 0; c < 6; ++c)
            excel.CellText(row, c + 1, Cell(cells, c));
        ++row;
    }
    excel.ColumnWidth(QStringLiteral("A:A"), 4);
    excel.ColumnWidth(QStringLiteral("B:E"), -1);
    WriteSpreadsheetFooter(excel, row, footerLine);
    excel.PrintTitleRows(1, 1);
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
        // A task closes its entry with two paragraphs, so a blank line separates one homework from
        // the next.
        word.TypeParagraph(line.kind == Kind::Task ? 2 : 1);
    }
    WriteWordFooter(word, footerLine);
}

} // namespace officelayouts
namespace kinds {

ExportKind Homework(const QList<QStringList> &rows) {
    ExportKind kind;
    kind.objectName = QStringLiteral("frmExportDiakHazifeladat");
    kind.caption = QStringLiteral("Házi feladat exportálása");
    kind.title = QStringLiteral("Házi feladat");
    kind.filePrefix = QStringLiteral("DiákHázi");
    // The rows are captured by copy, so each hook works from the kind's own copy.
    kind.blocks = [rows](const ExportRun &run) {
        return QList<ExportBlock>{exportbuilders::HomeworkBlock(run.userFullName(), rows)};
    };
    kind.layout = [](const ExportRun &) { return exportbuilders::HomeworkLayout(); };
    kind.fillSpreadsheet = [rows](SpreadsheetDocument &excel, const ExportRun &run, QString *) {
        officelayouts::HomeworkSpreadsheet(excel, run.userFullName(), rows,
                                           textstamps::MakeFooterLine());
        return true;
    };
    kind.fillDocument = [rows](WordDocument &word, const ExportRun &run, QString *) {
        officelayouts::HomeworkDocument(word, run.userFullName(), rows,
                                        textstamps::MakeFooterLine());
        return true;
    };
    return kind;
}

} // namespace kinds
