/*
 * Exports the statistics window's sheet through the block dialog: blocks() yields exactly one
 * block built from the user's full name and whatever setSheet last stored, and layout() gives the
 * statistics layout. The office targets reuse that data, the spreadsheet taking the block's title
 * with the sheet's rows and the document taking the title, line texts and pictures, each with a
 * footer line stamped at fill time.
 */
#include "export/gui/GradeStatisticsExportDialog.h"

#include "export/office/OfficeLayouts.h"
#include "service/runner/TextStamps.h"

GradeStatisticsExportDialog::GradeStatisticsExportDialog(ServiceContext &ctx, PrinterSeam &printers,
                                                         QWidget *parent)
    : BlockExportDialog(ctx, printers, QStringLiteral("frmExportJegyStat"),
                        QStringLiteral("Jegyek statisztikájának exportálása"), parent) {}

QList<ExportBlock> GradeStatisticsExportDialog::blocks() const {
    return {gradeexports::StatisticsBlock(userFullName(), m_sheet)};
}

ExportLayout GradeStatisticsExportDialog::layout() const {
    return gradeexports::StatisticsLayout();
}

bool GradeStatisticsExportDialog::fillSpreadsheet(SpreadsheetDocument &excel, QString * /*error*/) {
    // first() is safe to take here because blocks() always returns a one-element list; the error
    // is never set, so this fill always reports success.
    officelayouts::StatisticsSpreadsheet(excel, blocks().first().title, m_sheet.rows,
                                         textstamps::MakeFooterLine());
    return true;
}

bool GradeStatisticsExportDialog::fillDocument(WordDocument &word, QString * /*error*/) {
    // The same title, lines and charts as the PDF and the printer.
    const ExportBlock block = blocks().first();
    QStringList lines;
    for (const ExportLine &line : block.lines)
        lines.append(line.text);
    officelayouts::StatisticsDocument(word, block.title, lines, block.pictures,
                                      textstamps::MakeFooterLine());
    return true;
}
