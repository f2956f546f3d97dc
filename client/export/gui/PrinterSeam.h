#pragma once

#include "platform/ModuleInterface.h"

#include <QString>

class QPagedPaintDevice;
class QWidget;

// The one printer of the program, shared by the main menu's printer set-up and every export
// dialog, so a choice made in one place holds everywhere. Tests give a PDF printer and script
// the set-up dialog.
class PrinterSeam {
public:
    virtual ~PrinterSeam() = default;
    // What to paint on (a QPrinter; only the printing module names its class, so Qt's print
    // support is loaded when printing is first asked for, not at every start).
    virtual QPagedPaintDevice &printer() = 0;
    // The printer's name; empty when it prints into a PDF file.
    virtual QString printerName() = 0;
    // The name the print queue shows for the next job.
    virtual void setDocumentName(const QString &name) = 0;
    // Whether there is a printer to print on at all: a system printer, or the PDF printer a
    // system without one offers.
    virtual bool hasPrinter() const = 0;
    // Whether the printer writes a PDF file (whose name the print run asks for) rather than
    // printing on paper.
    virtual bool printsToFile() const { return false; }
    // The PDF file the next job of a printer that prints to a file goes into.
    virtual void setOutputFile(const QString &file) { (void)file; }
    // The printer set-up dialog; true when the user confirmed a choice.
    virtual bool runSetup(QWidget *parent) = 0;
    // Why there is no printer to use at all (its module could not be loaded); empty otherwise.
    virtual QString loadError() const { return {}; }
};

// "name (álló lap, A4=210mm X 297mm)" for the printer, or why it cannot be used.
QString PrinterDescription(PrinterSeam &printers);
// Why nothing can be printed now; empty when printing can go ahead.
QString NoPrintingReason(const PrinterSeam &printers);

// The printing module (the system's printer, behind Qt's print support).
namespace printermodule {
// `PrinterSeam *zenobit_printer_create(int version)`: null when `version` is not the module's
// own. The caller deletes the printer.
inline constexpr moduleloader::Interface Module{"zenobit-printer.so", "zenobit_printer_create", 2,
                                                "A nyomtatást kezelő modul"};
} // namespace printermodule
