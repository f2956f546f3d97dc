#pragma once

#include "export/ExportBlocks.h"
#include "export/gui/ExportDialog.h"

// An export dialog whose data are blocks of lines (ExportBlocks.h): the text file, PDF and
// printer targets lay them out with the dialog's layout; the spreadsheet and word-processor
// layouts are each dialog's own.
class BlockExportDialog : public ExportDialog {
    Q_OBJECT
public:
    using ExportDialog::ExportDialog;

protected:
    // What to export, read from the opening window when the run starts.
    virtual QList<ExportBlock> blocks() const = 0;
    virtual ExportLayout layout() const = 0;
    // The PDF document's title entry and the export file's name prefix.
    virtual QString pdfTitle() const = 0;
    virtual QString filePrefix() const = 0;
    // Sets the printer's orientation before a print run (nothing by default).
    virtual void preparePrinter() {}
    // Gathers what the run exports before its target is written (a walk over the window's
    // groups, a workbook read). False, with `error` set, when there is nothing to export.
    virtual bool prepare(ExportTarget target, QString *error);
    // Lay the data out on each target; by default blocks() with layout().
    virtual void writeTextContent(TextExport &text, const QString &footerLine);
    virtual void writePdfContent(PdfExport &pdf, const QString &footerLine);
    virtual void printContent(PrintJob &job, const QString &footerLine);

    bool runTarget(ExportTarget target, QString *error) override;
    QString officeFilePrefix() const override { return filePrefix(); }
    QString officeTitle() const override { return pdfTitle(); }

    QString userFullName() const;

private:
    bool writeText(QString *error);
    bool writePdf(QString *error);
    bool print(QString *error);
};
