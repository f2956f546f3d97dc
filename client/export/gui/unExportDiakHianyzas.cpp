#include "export/gui/unExportDiakHianyzas.h"

#include "export/ExportBuilders.h"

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
