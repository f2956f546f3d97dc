#pragma once

#include "export/gui/GuiPrinterSeam.h"

#include <QString>

#include <memory>

// The real printer: the system's default printer at high resolution, chosen again through
// Qt's print dialog.
class SharedPrinter : public PrinterSeam {
public:
    SharedPrinter();
    ~SharedPrinter() override;
    QPrinter &printer() override;
    bool hasPrinter() const override;
    bool runSetup(QWidget *parent) override;

private:
    std::unique_ptr<QPrinter> m_printer;
};

// "name (álló lap, A4=210mm X 297mm)" for `printer`.
QString PrinterDescription(QPrinter &printer);
