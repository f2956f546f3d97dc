/*
 * Forwards every PrinterSeam call to the printer the printing module makes, loading the module
 * through system() on the first call and never trying again. When loading fails, the queries
 * answer as if there were no printer and the setters do nothing. printer() then returns a PDF
 * writer into an in-memory buffer, so callers still get a device to paint on.
 */
#include "export/gui/SharedPrinter.h"

#include "platform/ModuleLoader.h"

#include <QPdfWriter>

SharedPrinter::SharedPrinter() = default;

SharedPrinter::~SharedPrinter() = default;

PrinterSeam *SharedPrinter::system() const {
    // m_tried is set before loading, so a failed load is not retried; m_loadError keeps its reason
    // for loadError().
    if (!m_tried) {
        m_tried = true;
        m_system.reset(moduleloader::Make<PrinterSeam>(printermodule::Module, &m_loadError));
    }
    return m_system.get();
}

QPagedPaintDevice &SharedPrinter::printer() {
    if (PrinterSeam *real = system())
        return real->printer();
    if (!m_standIn)
        m_standIn = std::make_unique<QPdfWriter>(&m_sink);
    return *m_standIn;
}

QString SharedPrinter::printerName() {
    PrinterSeam *real = system();
    return real ? real->printerName() : QString();
}

void SharedPrinter::setDocumentName(const QString &name) {
    if (PrinterSeam *real = system())
        real->setDocumentName(name);
}

bool SharedPrinter::hasPrinter() const {
    const PrinterSeam *real = system();
    return real && real->hasPrinter();
}

bool SharedPrinter::printsToFile() const {
    const PrinterSeam *real = system();
    return real && real->printsToFile();
}

void SharedPrinter::setOutputFile(const QString &file) {
    if (PrinterSeam *real = system())
        real->setOutputFile(file);
}

bool SharedPrinter::runSetup(QWidget *parent) {
    PrinterSeam *real = system();
    return real && real->runSetup(parent);
}

QString SharedPrinter::loadError() const {
    // Triggers the load, so the reason is known even when nothing else has asked for the printer
    // yet.
    system();
    return m_loadError;
}
