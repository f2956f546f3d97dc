#include "export/gui/PrinterSeam.h"

#include "export/ExportDescriptions.h"

#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QtMath>

QString PrinterDescription(PrinterSeam &printers) {
    if (!printers.loadError().isEmpty())
        return printers.loadError();
    exportdescriptions::PrinterFacts facts;
    const QString name = printers.printerName();
    facts.name = name.isEmpty() ? QStringLiteral("PDF") : name;
    const QPageLayout layout = printers.printer().pageLayout();
    facts.landscape = layout.orientation() == QPageLayout::Landscape;
    facts.paperName = layout.pageSize().name();
    // The paper's own size: Qt keeps standard sizes in whole points, so its pixel rectangle
    // can fall a fraction short of the millimetres (A4 would read 209 mm).
    const QRectF paper = layout.fullRect(QPageLayout::Millimeter);
    facts.paperWidthMm = qRound(paper.width());
    facts.paperHeightMm = qRound(paper.height());
    return exportdescriptions::PrinterDescription(facts);
}

QString NoPrintingReason(const PrinterSeam &printers) {
    if (printers.hasPrinter())
        return QString();
    return printers.loadError().isEmpty()
               ? QStringLiteral("Nincs telepített nyomtató, így a nyomtatás nem lehetséges.")
               : printers.loadError();
}
