#pragma once

#include "export/gui/PrinterSeam.h"

#include <QBuffer>
#include <QString>

#include <memory>

class QPdfWriter;

// The real printer: the system's default printer at high resolution, chosen again through
// Qt's print dialog. It lives in the printing module, loaded the first time the printer is
// asked for: asking the print system for its default printer, and loading Qt's print support,
// cost start-up time.
class SharedPrinter : public PrinterSeam {
public:
    SharedPrinter();
    ~SharedPrinter() override;
    QPagedPaintDevice &printer() override;
    QString printerName() override;
    void setDocumentName(const QString &name) override;
    bool hasPrinter() const override;
    bool printsToFile() const override;
    void setOutputFile(const QString &file) override;
    bool runSetup(QWidget *parent) override;
    QString loadError() const override;

private:
    PrinterSeam *system() const;

    mutable bool m_tried = false;
    mutable std::unique_ptr<PrinterSeam> m_system;
    mutable QString m_loadError;
    // Stands in for the printer when the module cannot be loaded; nothing is printed on it.
    QBuffer m_sink;
    std::unique_ptr<QPdfWriter> m_standIn;
};
