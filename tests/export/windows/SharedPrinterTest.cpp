#include "export/gui/SharedPrinter.h"
#include "platform/ModuleLoader.h"

#include <QFile>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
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

// The printer a system without printers offers is a PDF printer: it counts as a printer, and
// it prints into the file it is given.
TEST(SharedPrinter, ThePdfPrinterOfASystemWithoutPrintersPrintsIntoItsFile) {
    SharedPrinter printers;
    ASSERT_TRUE(printers.loadError().isEmpty()) << printers.loadError().toStdString();
    EXPECT_EQ(printers.printsToFile(), printers.printerName().isEmpty());
    if (!printers.printsToFile())
        return; // a real printer is installed here: nothing is printed on it
    EXPECT_TRUE(printers.hasPrinter());
    EXPECT_TRUE(NoPrintingReason(printers).isEmpty());
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("nyomtatás.pdf"));
    printers.setOutputFile(file);
    {
        QPainter painter;
        ASSERT_TRUE(painter.begin(&printers.printer()));
        painter.drawText(100, 100, QStringLiteral("Munkára!"));
    }
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.read(5) == "%PDF-");
}
