#include "export/gui/unExportBukasraAllok.h"

#include "export/ExportBuilders.h"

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
