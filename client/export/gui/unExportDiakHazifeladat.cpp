/*
 * Homework export dialog. Its grid rows, under the user's name, become one block for the text-like
 * targets. The homework office layouts write the same rows directly into the spreadsheet and the
 * document, each ending with a freshly made footer line.
 */
#include "export/gui/unExportDiakHazifeladat.h"

#include "export/ExportBuilders.h"
#include "export/office/OfficeLayouts.h"
#include "service/runner/TextStamps.h"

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

// Returns true in every case and leaves the error pointer untouched.
bool TfrmExportDiakHazifeladat::fillSpreadsheet(TMSExcel &excel, QString * /*error*/) {
    officelayouts::HomeworkSpreadsheet(excel, userFullName(), m_rows, textstamps::MakeFooterLine());
    return true;
}

bool TfrmExportDiakHazifeladat::fillDocument(TMSWord &word, QString * /*error*/) {
    officelayouts::HomeworkDocument(word, userFullName(), m_rows, textstamps::MakeFooterLine());
    return true;
}
