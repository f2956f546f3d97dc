#pragma once

#include "export/gui/PrinterSeam.h"

#include <QPrinter>

// A printer that prints into a PDF file at 600 dpi; its set-up dialog turns it to landscape
// and answers `confirm`. With `toFile` it stands for the PDF printer of a system without a
// printer, whose file the print run asks for.
class FakePrinter : public PrinterSeam {
public:
    explicit FakePrinter(const QString &file) {
        pdf.setOutputFormat(QPrinter::PdfFormat);
        pdf.setOutputFileName(file);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setResolution(600);
        pdf.setFullPage(true);
    }
    QPrinter &printer() override { return pdf; }
    QString printerName() override { return pdf.printerName(); }
    void setDocumentName(const QString &name) override { pdf.setDocName(name); }
    bool hasPrinter() const override { return installed; }
    bool printsToFile() const override { return toFile; }
    void setOutputFile(const QString &file) override { pdf.setOutputFileName(file); }
    bool runSetup(QWidget *) override {
        ++setups;
        pdf.setPageOrientation(QPageLayout::Landscape);
        return confirm;
    }

    QPrinter pdf{QPrinter::HighResolution};
    bool installed = true;
    bool confirm = true;
    bool toFile = false;
    int setups = 0;
};
