/*
 * Routes a run of a block-based export to its target. runTarget calls prepare first and writes
 * only when prepare succeeds. writeText, writePdf or print then opens the output, lets the
 * overridable content hook lay out blocks() with layout(), and closes it, with any failure text
 * passed back through the error pointer. Each output gets its own footer line, made just before
 * its content is written.
 */
#include "export/gui/BlockExportDialog.h"

#include "export/PrintJob.h"
#include "export/TextExport.h"
#include "export/gui/PrinterSeam.h"
#include "service/loaders/ServiceContext.h"
#include "service/runner/TextStamps.h"

QString BlockExportDialog::userFullName() const {
    return ctx().session.userFullName;
}

// ExportDialog::runExport sends spreadsheet and word-processor runs to runOfficeTarget when the
// dialog supplies office output. Otherwise they fall through here like the calendar, end at the
// not-ready message and fail with an empty error, so no error box follows.
bool BlockExportDialog::runTarget(ExportTarget target, QString *error) {
    switch (target) {
    case ExportTarget::TextFile:
        return prepare(target, error) && writeText(error);
    case ExportTarget::PdfFile:
        return prepare(target, error) && writePdf(error);
    case ExportTarget::Printer:
        return prepare(target, error) && print(error);
    case ExportTarget::Spreadsheet:
    case ExportTarget::WordProcessor:
    case ExportTarget::Calendar: // offered by the timetable dialog only
        break;
    }
    ctx().messages.ShowNotReady();
    return false;
}

bool BlockExportDialog::writeText(QString *error) {
    const QString name = exporttarget::ExportFileName(ctx().folders, ExportTarget::TextFile,
                                                      filePrefix(), userFullName());
    TextExport text;
    // When the open fails there is nothing to close. Close's result decides the run, so a write
    // error at the end still fails it.
    if (!text.Open(name, error))
        return false;
    writeTextContent(text, textstamps::MakeFooterLine());
    return text.Close(error);
}

bool BlockExportDialog::writePdf(QString *error) {
    const QString name = exporttarget::ExportFileName(ctx().folders, ExportTarget::PdfFile,
                                                      filePrefix(), userFullName());
    PdfExport pdf;
    if (!pdf.Start(pdfTitle(), error))
        return false;
    writePdfContent(pdf, textstamps::MakeFooterLine());
    return pdf.Save(name, error);
}

bool BlockExportDialog::print(QString *error) {
    // Without a printer the run fails with the reason before the orientation hook is called or any
    // job begins.
    if (!printers().hasPrinter()) {
        *error = NoPrintingReason(printers());
        return false;
    }
    preparePrinter();
    PrintJob job(printers().printer());
    if (!job.Begin(error))
        return false;
    printContent(job, textstamps::MakeFooterLine());
    return job.End(error);
}

// The default has nothing to gather, so every target goes straight on to writing.
bool BlockExportDialog::prepare(ExportTarget, QString *) {
    return true;
}

void BlockExportDialog::writeTextContent(TextExport &text, const QString &footerLine) {
    WriteTextBlocks(text, blocks(), layout(), footerLine);
}

void BlockExportDialog::writePdfContent(PdfExport &pdf, const QString &footerLine) {
    WritePdfBlocks(pdf, blocks(), layout(), footerLine);
}

void BlockExportDialog::printContent(PrintJob &job, const QString &footerLine) {
    PrintBlocks(job, blocks(), layout(), footerLine);
}
