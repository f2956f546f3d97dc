/*
 * Exports the student grade window's text lines under the user's full name, while the spreadsheet
 * uses the window's table grid instead. The text lines feed the block for the plain targets and
 * the word-processor document. The two choices added by the constructor are shown only for the
 * spreadsheet, and only its fill reads them.
 */
#include "export/gui/OwnGradesExportDialog.h"

#include "export/ExportBuilders.h"
#include "export/office/OfficeLayouts.h"
#include "service/runner/TextStamps.h"

#include <QComboBox>

OwnGradesExportDialog::OwnGradesExportDialog(ServiceContext &ctx, PrinterSeam &printers,
                                             QWidget *parent)
    : BlockExportDialog(ctx, printers, QStringLiteral("frmExportDiakJegyek"),
                        QStringLiteral("Jegyek exportálása"), parent) {
    // Drawing the lines is index 0 and the default.
    cbVonalaz =
        addChoice(QStringLiteral("cbVonalaz"),
                  {QStringLiteral("Vonalakat megrajzolja"), QStringLiteral("Nem húz vonalakat")}, 0,
                  TargetBit(ExportTarget::Spreadsheet));
    // Both half-years, at index 0, is the default; index 1 limits the spreadsheet to the first
    // half-year.
    cbIFelevCsak = addChoice(QStringLiteral("cbIFelevCsak"),
                             {QStringLiteral("Mind a két félévet exportálja"),
                              QStringLiteral("Csak az 1. félévet exportálja")},
                             0, TargetBit(ExportTarget::Spreadsheet));
}

QList<ExportBlock> OwnGradesExportDialog::blocks() const {
    return {exportbuilders::TextLinesBlock(userFullName(), m_lines)};
}

ExportLayout OwnGradesExportDialog::layout() const {
    return exportbuilders::TextLinesLayout();
}

// Lines are on at index 0, but the first-half-year limit is on at index 1, following the item
// order of each choice.
bool OwnGradesExportDialog::fillSpreadsheet(SpreadsheetDocument &excel, QString * /*error*/) {
    officelayouts::StudentGradesSpreadsheet(excel, m_table, cbVonalaz->currentIndex() == 0,
                                            cbIFelevCsak->currentIndex() == 1,
                                            textstamps::MakeFooterLine());
    return true;
}

// The document takes the text lines, so neither choice affects it.
bool OwnGradesExportDialog::fillDocument(WordDocument &word, QString * /*error*/) {
    officelayouts::StudentGradesDocument(word, userFullName(), m_lines,
                                         textstamps::MakeFooterLine());
    return true;
}
