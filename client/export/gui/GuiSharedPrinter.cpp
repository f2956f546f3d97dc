#include "export/gui/GuiSharedPrinter.h"

#include "export/ExportDescriptions.h"

#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QtMath>

SharedPrinter::SharedPrinter() = default;

SharedPrinter::~SharedPrinter() = default;

QPrinter &SharedPrinter::printer() {
    // Made on first use: asking the print system for its default printer costs start-up time.
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *m_printer;
}

bool SharedPrinter::hasPrinter() const {
    return !QPrinterInfo::availablePrinterNames().isEmpty();
}

bool SharedPrinter::runSetup(QWidget *parent) {
    QPrintDialog dialog(&printer(), parent);
    dialog.setWindowTitle(QStringLiteral("Nyomtató beállítása"));
    return dialog.exec() == QDialog::Accepted;
}

QString PrinterDescription(QPrinter &printer) {
    exportdescriptions::PrinterFacts facts;
    facts.name = printer.printerName().isEmpty() ? QStringLiteral("PDF") : printer.printerName();
    const QPageLayout layout = printer.pageLayout();
    facts.landscape = layout.orientation() == QPageLayout::Landscape;
    facts.paperName = layout.pageSize().name();
    // The paper's own size: Qt keeps standard sizes in whole points, so its pixel rectangle
    // can fall a fraction short of the millimetres (A4 would read 209 mm).
    const QRectF paper = layout.fullRect(QPageLayout::Millimeter);
    facts.paperWidthMm = qRound(paper.width());
    facts.paperHeightMm = qRound(paper.height());
    return exportdescriptions::PrinterDescription(facts);
}
