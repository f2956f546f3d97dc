/*
 * Passes the absence rows set by the window to the shared absence builders. Those give the block
 * and layout for the text file, PDF and printer, and the workbook and document layouts for the
 * office targets. Each office output gets a footer line made at that moment.
 */
#include "export/gui/AbsencesExportDialog.h"

#include "export/ExportBuilders.h"
#include "export/office/OfficeLayouts.h"
#include "service/runner/TextStamps.h"

AbsencesExportDialog::AbsencesExportDialog(ServiceContext &ctx, PrinterSeam &printers,
                                           QWidget *parent)
    : BlockExportDialog(ctx, printers, QStringLiteral("frmExportDiakHianyzas"),
                        QStringLiteral("Hiányzás exportálása"), parent) {}

QList<ExportBlock> AbsencesExportDialog::blocks() const {
    return {exportbuilders::AbsenceBlock(m_rows)};
}

ExportLayout AbsencesExportDialog::layout() const {
    return exportbuilders::AbsenceLayout();
}

// This never fails: the error pointer is left alone and true comes back whatever the rows hold,
// also when none were set.
bool AbsencesExportDialog::fillSpreadsheet(SpreadsheetDocument &excel, QString * /*error*/) {
    officelayouts::AbsenceSpreadsheet(excel, m_rows, textstamps::MakeFooterLine());
    return true;
}

bool AbsencesExportDialog::fillDocument(WordDocument &word, QString * /*error*/) {
    officelayouts::AbsenceDocument(word, m_rows, textstamps::MakeFooterLine());
    return true;
}
