#include "export/gui/unExportDiakHazifeladat.h"

#include "export/ExportBuilders.h"

TfrmExportDiakHazifeladat::TfrmExportDiakHazifeladat(ServiceContext &ctx, PrinterSeam &printers,
                                                     QWidget *parent)
    : BlockExportDialog(ctx, printers, QStringLiteral("frmExportDiakHazifeladat"),
                        QStringLiteral("Házi feladat exportálása"), parent) {}

QList<ExportBlock> TfrmExportDiakHazifeladat::blocks() const {
    return {exportbuilders::HomeworkBlock(userFullName(), m_rows)};
}

ExportLayout TfrmExportDiakHazifeladat::layout() const {
    return exportbuilders::HomeworkLayout();
}
