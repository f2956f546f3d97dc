/*
 * Passes the at-risk window's copied lines, under the signed-in user's full name, to the at-risk
 * builders. These serve the text file, PDF and printer, and the office layouts serve the workbook
 * and document.
 */
#include "export/gui/AtRiskExportDialog.h"

#include "export/ExportBuilders.h"
#include "export/office/OfficeLayouts.h"
#include "service/runner/TextStamps.h"

AtRiskExportDialog::AtRiskExportDialog(ServiceContext &ctx, PrinterSeam &printers, QWidget *parent)
    : BlockExportDialog(ctx, printers, QStringLiteral("frmExportBukasraAllok"),
                        QStringLiteral("Bukásra állók exportálása"), parent) {}

QList<ExportBlock> AtRiskExportDialog::blocks() const {
    // userFullName() reads the session on each call, so the heading names whoever is signed in
    // when the run starts.
    return {exportbuilders::AtRiskBlock(userFullName(), m_sourceLines)};
}

ExportLayout AtRiskExportDialog::layout() const {
    return exportbuilders::AtRiskLayout();
}

bool AtRiskExportDialog::fillSpreadsheet(SpreadsheetDocument &excel, QString * /*error*/) {
    officelayouts::AtRiskSpreadsheet(excel, userFullName(), m_sourceLines,
                                     textstamps::MakeFooterLine());
    return true;
}

bool AtRiskExportDialog::fillDocument(WordDocument &word, QString * /*error*/) {
    officelayouts::AtRiskDocument(word, userFullName(), m_sourceLines,
                                  textstamps::MakeFooterLine());
    return true;
}
