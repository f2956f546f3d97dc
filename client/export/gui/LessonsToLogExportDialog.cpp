/*
 * Exports the lessons still to log under the user's full name, with two options that reach only
 * the office outputs. The block and layout serve the text, PDF and printer targets. The
 * spreadsheet and document fills read the current indexes of the choices when they run.
 */
#include "export/gui/LessonsToLogExportDialog.h"

#include "export/ExportBuilders.h"
#include "export/office/OfficeLayouts.h"
#include "service/runner/TextStamps.h"

#include <QComboBox>

LessonsToLogExportDialog::LessonsToLogExportDialog(ServiceContext &ctx, PrinterSeam &printers,
                                                   QWidget *parent)
    : BlockExportDialog(ctx, printers, QStringLiteral("frmExportBeirando"),
                        QStringLiteral("Beirandók exportálása"), parent) {
    // Index 1, drawing the lines, is the default, and the choice is shown for the spreadsheet
    // only.
    cbVonalaz = addChoice(QStringLiteral("cbVonalaz"),
                          {QStringLiteral("nincs húz meg semmilyen vonalat sem"),
                           QStringLiteral("vonalak meghúzása")},
                          1, TargetBit(ExportTarget::Spreadsheet));
    // Formatting defaults to on and is shown for both office targets.
    cbFormaz =
        addChoice(QStringLiteral("cbFormaz"),
                  {QStringLiteral("nincs formázás csak adatok szövegszerű kivitele"),
                   QStringLiteral("formázott kiírás")},
                  1, TargetBit(ExportTarget::Spreadsheet) | TargetBit(ExportTarget::WordProcessor));
}

QList<ExportBlock> LessonsToLogExportDialog::blocks() const {
    return {exportbuilders::LessonsToLogBlock(userFullName(), m_rows)};
}

ExportLayout LessonsToLogExportDialog::layout() const {
    return exportbuilders::LessonsToLogLayout();
}

// Both choices count as on at index 1, so the defaults give lines and formatting. The document
// fill below reads only the format choice.
bool LessonsToLogExportDialog::fillSpreadsheet(SpreadsheetDocument &excel, QString * /*error*/) {
    officelayouts::LessonsToLogSpreadsheet(
        excel, userFullName(), m_rows, cbVonalaz->currentIndex() == 1,
        cbFormaz->currentIndex() == 1, textstamps::MakeFooterLine());
    return true;
}

bool LessonsToLogExportDialog::fillDocument(WordDocument &word, QString * /*error*/) {
    officelayouts::LessonsToLogDocument(word, userFullName(), m_rows, cbFormaz->currentIndex() == 1,
                                        textstamps::MakeFooterLine());
    return true;
}
