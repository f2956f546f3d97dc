// The printing module: the system's printer through Qt's print support, which the program loads
// only when a printer is first asked for. Built as a shared module of its own (see
// PrinterSeam.h); nothing of the program is linked in.
#include "export/gui/PrinterSeam.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include <memory>

namespace {

// The system's default printer at high resolution, chosen again through Qt's print dialog.
class SystemPrinter : public PrinterSeam {
public:
    QPagedPaintDevice &printer() override { return m_printer; }
    QString printerName() override { return m_printer.printerName(); }
    void setDocumentName(const QString &name) override { m_printer.setDocName(name); }
    // Without a system printer Qt's printer writes a PDF file, and its set-up offers only
    // that: it is a printer all the same, once it is told the file.
    bool hasPrinter() const override {
        return printsToFile() || !QPrinterInfo::availablePrinterNames().isEmpty();
    }
    bool printsToFile() const override { return m_printer.outputFormat() == QPrinter::PdfFormat; }
    void setOutputFile(const QString &file) override { m_printer.setOutputFileName(file); }
    bool runSetup(QWidget *parent) override {
        QPrintDialog dialog(&m_printer, parent);
        dialog.setWindowTitle(QStringLiteral("Nyomtató beállítása"));
        return dialog.exec() == QDialog::Accepted;
    }

private:
    QPrinter m_printer{QPrinter::HighResolution};
};

} // namespace

extern "C" __attribute__((visibility("default"))) PrinterSeam *zenobit_printer_create(int version) {
    return version == printermodule::Module.version ? new SystemPrinter : nullptr;
}
