/*
 * Export dialog for the lessons still to log. It adds two office choices and passes its rows,
 * under the user's name, to the shared lessons-to-log block and layout.
 */
#include "export/gui/unExportBeirando.h"

#include "export/ExportBuilders.h"

TfrmExportBeirando::TfrmExportBeirando(ServiceContext &ctx, PrinterSeam &printers, QWidget *parent)
    : BlockExportDialog(ctx, printers, QStringLiteral("frmExportBeirando"),
                        QStringLiteral("Beirandók exportálása"), parent) {
    // Defaults to index 1, which draws the lines. The choice is shown for the spreadsheet target
    // only.
    cbVonalaz = addChoice(QStringLiteral("cbVonalaz"),
                          {QStringLiteral("nincs húz meg semmilyen vonalat sem"),
                           QStringLiteral("vonalak meghúzása")},
                          1, TargetBit(ExportTarget::Spreadsheet));
    // Defaults to formatted output. The choice is shown for the spreadsheet and the word
    // processor.
    cbFormaz =
        addChoice(QStringLiteral("cbFormaz"),
                  {QStringLiteral("nincs formázás csak adatok szövegszerű kivitele"),
                   QStringLiteral("formázott kiírás")},
                  1, TargetBit(ExportTarget::Spreadsheet) | TargetBit(ExportTarget::WordProcessor));
}

QList<ExportBlock> TfrmExportBeirando::blocks() const {
    return {exportbuilders::LessonsToLogBlock(userFullName(), m_rows)};
}

ExportLayout TfrmExportBeirando::layout() const {
    return exportbuilders::LessonsToLogLayout();
}
