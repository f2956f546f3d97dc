#include "export/gui/SharedPrinter.h"
#include "platform/ModuleLoader.h"

#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The system's printer comes from the printing module: with it the printer line describes the
// printer; without it every use says why, printing is refused with that reason, and whoever
// asks for the device still gets one to set up (nothing is printed on it).
TEST(SharedPrinter, ComesFromItsModuleAndSaysWhyWhenTheModuleIsMissing) {
    {
        SharedPrinter printers;
        EXPECT_TRUE(printers.loadError().isEmpty()) << printers.loadError().toStdString();
        EXPECT_TRUE(PrinterDescription(printers).contains(QStringLiteral("A4=210mm X 297mm")))
            << PrinterDescription(printers).toStdString();
        printers.printer().setPageOrientation(QPageLayout::Landscape);
        EXPECT_TRUE(PrinterDescription(printers).startsWith(
            (printers.printerName().isEmpty() ? QStringLiteral("PDF") : printers.printerName()) +
            QStringLiteral(" (fekvő lap, A4=")))
            << PrinterDescription(printers).toStdString();
    }
    QTemporaryDir empty;
    moduleloader::SetModuleFolderForTests(empty.path());
    SharedPrinter printers;
    const QString error = printers.loadError();
    EXPECT_FALSE(printers.hasPrinter());
    EXPECT_FALSE(printers.runSetup(nullptr));
    printers.setDocumentName(QStringLiteral("Órarend nyomtatás"));
    printers.printer().setPageOrientation(QPageLayout::Landscape);
    moduleloader::SetModuleFolderForTests(QString());
    EXPECT_EQ(error, QStringLiteral("A nyomtatást kezelő modul nem tölthető be: ") + empty.path() +
                         QStringLiteral("/zenobit-printer.so\nA fájl nem található."));
    EXPECT_EQ(PrinterDescription(printers), error);
    EXPECT_EQ(NoPrintingReason(printers), error);
    EXPECT_TRUE(printers.printerName().isEmpty());
}
