/*
 * Student grade export dialog. It adds two spreadsheet-only choices, and its stored text lines,
 * under the user's name, form the single block laid out by the text-lines layout.
 */
#include "export/gui/unExportDiakJegyek.h"

#include "export/ExportBuilders.h"

TfrmExportDiakJegyek::TfrmExportDiakJegyek(ServiceContext &ctx, PrinterSeam &printers,
                                           QWidget *parent)
    : BlockExportDialog(ctx, printers, QStringLiteral("frmExportDiakJegyek"),
                        QStringLiteral("Jegyek exportálása"), parent) {
    // Index 0, the default, draws the lines.
    cbVonalaz =
        addChoice(QStringLiteral("cbVonalaz"),
                  {QStringLiteral("Vonalakat megrajzolja"), QStringLiteral("Nem húz vonalakat")}, 0,
                  TargetBit(ExportTarget::Spreadsheet));
    // Index 0, the default, exports both terms; index 1 exports only the first.
    cbIFelevCsak = addChoice(QStringLiteral("cbIFelevCsak"),
                             {QStringLiteral("Mind a két félévet exportálja"),
                              QStringLiteral("Csak az 1. félévet exportálja")},
                             0, TargetBit(ExportTarget::Spreadsheet));
}

QList<ExportBlock> TfrmExportDiakJegyek::blocks() const {
    return {exportbuilders::TextLinesBlock(userFullName(), m_lines)};
}

ExportLayout TfrmExportDiakJegyek::layout() const {
    return exportbuilders::TextLinesLayout();
}
