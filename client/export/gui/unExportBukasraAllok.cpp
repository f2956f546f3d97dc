/*
 * Export dialog for the students at risk. The text, PDF and print targets use the block and layout
 * built from its source lines. The spreadsheet and the document are written directly by the office
 * layouts, each with a freshly made footer line.
 */
#include "export/gui/unExportBukasraAllok.h"

#include "export/ExportBuilders.h"
#include "export/office/OfficeLayouts.h"
#include "service/runner/TextStamps.h"

TfrmExportBukasraAllok::TfrmExportBukasraAllok(ServiceContext &ctx, PrinterSeam &printers,
                                               QWidget *parent)
    : BlockExportDialog(ctx, printers, QStringLiteral("frmExportBukasraAllok"),
                        QStringLiteral("Bukásra állók exportálása"), parent) {}

QList<ExportBlock> TfrmExportBukasraAllok::blocks() const {
    return {exportbuilders::AtRiskBlock(userFullName(), m_sourceLines)};
}

ExportLayout TfrmExportBukasraAllok::layout() const {
    return exportbuilders::AtRiskLayout();
}

// Reports success in every case and never writes the error pointer.
bool TfrmExportBukasraAllok::fillSpreadsheet(TMSExcel &excel, QString * /*error*/) {
    officelayouts::AtRiskSpreadsheet(excel, userFullName(), m_sourceLines,
                                     textstamps::MakeFooterLine());
    return true;
}

bool TfrmExportBukasraAllok::fillDocument(TMSWord &word, QString * /*error*/) {
    officelayouts::AtRiskDocument(word, userFullName(), m_sourceLines,
                                  textstamps::MakeFooterLine());
    return true;
}
