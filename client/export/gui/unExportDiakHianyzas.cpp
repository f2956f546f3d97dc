/*
 * Absence export dialog. Its grid rows feed the absence block and layout. The spreadsheet and the
 * document are filled directly by the absence office layouts, each with a freshly made footer
 * line.
 */
#include "export/gui/unExportDiakHianyzas.h"

#include "export/ExportBuilders.h"
#include "export/office/OfficeLayouts.h"
#include "service/runner/TextStamps.h"

TfrmExportDiakHianyzas::TfrmExportDiakHianyzas(ServiceContext &ctx, PrinterSeam &printers,
                                               QWidget *parent)
    : BlockExportDialog(ctx, printers, QStringLiteral("frmExportDiakHianyzas"),
                        QStringLiteral("Hiányzás exportálása"), parent) {}

QList<ExportBlock> TfrmExportDiakHianyzas::blocks() const {
    return {exportbuilders::AbsenceBlock(m_rows)};
}

ExportLayout TfrmExportDiakHianyzas::layout() const {
    return exportbuilders::AbsenceLayout();
}

// Returns true in every case and leaves the error pointer unset.
bool TfrmExportDiakHianyzas::fillSpreadsheet(TMSExcel &excel, QString * /*error*/) {
    officelayouts::AbsenceSpreadsheet(excel, m_rows, textstamps::MakeFooterLine());
    return true;
}

bool TfrmExportDiakHianyzas::fillDocument(TMSWord &word, QString * /*error*/) {
    officelayouts::AbsenceDocument(word, m_rows, textstamps::MakeFooterLine());
    return true;
}
