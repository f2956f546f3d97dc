/*
 * Exports the homework rows set on the dialog under the user's full name. The same rows build the
 * block for the text, PDF and printer targets and fill the spreadsheet and the word-processor
 * document. Each fill gets a footer line made at the time of the fill.
 */
#include "export/gui/HomeworkExportDialog.h"

#include "export/ExportBuilders.h"
#include "export/office/OfficeLayouts.h"
#include "service/runner/TextStamps.h"

HomeworkExportDialog::HomeworkExportDialog(ServiceContext &ctx, PrinterSeam &printers,
                                           QWidget *parent)
    : BlockExportDialog(ctx, printers, QStringLiteral("frmExportDiakHazifeladat"),
                        QStringLiteral("Házi feladat exportálása"), parent) {}

QList<ExportBlock> HomeworkExportDialog::blocks() const {
    return {exportbuilders::HomeworkBlock(userFullName(), m_rows)};
}

ExportLayout HomeworkExportDialog::layout() const {
    return exportbuilders::HomeworkLayout();
}

// The office layout call gives no failure back here, so the error is left untouched and true is
// returned.
bool HomeworkExportDialog::fillSpreadsheet(SpreadsheetDocument &excel, QString * /*error*/) {
    officelayouts::HomeworkSpreadsheet(excel, userFullName(), m_rows, textstamps::MakeFooterLine());
    return true;
}

bool HomeworkExportDialog::fillDocument(WordDocument &word, QString * /*error*/) {
    officelayouts::HomeworkDocument(word, userFullName(), m_rows, textstamps::MakeFooterLine());
    return true;
}
