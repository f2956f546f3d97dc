/*
 * Grade statistics export dialog. Its statistics sheet, under the user's name, becomes the one
 * block, laid out by the statistics layout from gradeexports.
 */
#include "export/gui/unExportJegyStat.h"

TfrmExportJegyStat::TfrmExportJegyStat(ServiceContext &ctx, PrinterSeam &printers, QWidget *parent)
    : BlockExportDialog(ctx, printers, QStringLiteral("frmExportJegyStat"),
                        QStringLiteral("Jegyek statisztikájának exportálása"), parent) {}

QList<ExportBlock> TfrmExportJegyStat::blocks() const {
    return {gradeexports::StatisticsBlock(userFullName(), m_sheet)};
}

ExportLayout TfrmExportJegyStat::layout() const {
    return gradeexports::StatisticsLayout();
}
