/*
 * Checks that the shared-library modules behind PDF, calendar, spreadsheet, archive and printer
 * output are looked up in a folder beside the program. A missing, corrupt or other-build module
 * makes its export fail with a message naming the module file, and the program does not crash.
 * moduleloader::SetModuleFolderForTests redirects the lookup, and an empty string resets it. Each
 * test resets it right after the calls it covers and before checking, so later calls find the real
 * modules again.
 */
#include "export/PdfExport.h"
#include "export/TimetableCalendar.h"
#include "export/gui/SharedPrinter.h"
#include "export/office/DocxFileWriter.h"
#include "export/office/SpreadsheetDocument.h"
#include "export/office/WordDocument.h"
#include "export/office/XlsxFileWriter.h"
#include "platform/ModuleLoader.h"
#include "service/xlsx/MibReadXlsx.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(Modules, AreLoadedFromBesideTheProgramsFolder) {
    // The modules sit in ../lib/zenobit relative to the program's own folder, and cleanPath
    // removes the "..".
    const QString expected =
        QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../lib/zenobit"));
    // The returned folder ends with a slash.
    EXPECT_EQ(moduleloader::ModuleFolder(), expected + QLatin1Char('/'));
    for (const char *module :
         {"zenobit-pdf.so", "zenobit-calendar.so", "zenobit-xlsx.so", "zenobit-zip.so"})
        EXPECT_TRUE(QFile::exists(expected + QLatin1Char('/') + QLatin1String(module))) << module;
}

// Without the calendar module the calendar text is empty and the error names the module; the
// next call with the module in place works.
TEST(Modules, AMissingCalendarModuleIsAnErrorNotACrash) {
    timetablecalendar::CalendarLesson lesson;
    lesson.uid = QStringLiteral("1@zenobit");
    lesson.date = QDate(2026, 12, 17);
    lesson.summary = QStringLiteral("matematika");
    const QDateTime now(QDate(2026, 12, 17), QTime(10, 0), Qt::UTC);
    QTemporaryDir empty;
    // The first pass uses a folder with no module file. The second writes 200 bytes of junk under
    // the module's name, which cannot load as a library.
    for (const bool broken : {false, true}) {
        SCOPED_TRACE(broken ? "a broken module" : "no module");
        const QString module = empty.path() + QStringLiteral("/zenobit-calendar.so");
        if (broken) {
            QFile file(module);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(QByteArray(200, 'x'));
        }
        moduleloader::SetModuleFolderForTests(empty.path());
        QString error;
        const QString text =
            timetablecalendar::CalendarText({lesson}, QStringLiteral("9.a"), now, &error);
        moduleloader::SetModuleFolderForTests(QString());
        // A failed load gives an empty calendar text and an error that starts with the module path
        // on its own line, followed by a reason that depends on how the load failed.
        EXPECT_TRUE(text.isEmpty());
        EXPECT_TRUE(
            error.startsWith(QStringLiteral("A naptárfájl-készítő modul nem tölthető be: ") +
                             module + QLatin1Char('\n')))
            << error.toStdString();
        EXPECT_TRUE(error.contains(broken ? QStringLiteral("A modul sérült vagy hiányos.")
                                          : QStringLiteral("A fájl nem található.")))
            << error.toStdString();
    }
    // With the lookup reset, the real module loads and the same lesson produces a SUMMARY line.
    QString error;
    const QString text =
        timetablecalendar::CalendarText({lesson}, QStringLiteral("9.a"), now, &error);
    EXPECT_TRUE(text.contains(QStringLiteral("SUMMARY:matematika"))) << error.toStdString();
}

// Without the spreadsheet and archive modules a save is an error naming the file and the
// missing module, and leaves no file; a workbook reads as none and says why. With the modules
// back the same workbook writes and reads.
TEST(Modules, MissingOfficeModulesAreErrorsNotCrashes) {
    QTemporaryDir out;
    QTemporaryDir empty;
    SpreadsheetDocument excel(1);
    excel.CellText(1, 1, QStringLiteral("Kovács Őrs"));
    WordDocument word;
    const QString workbook = out.filePath(QStringLiteral("a.xlsx"));
    const QString document = out.filePath(QStringLiteral("a.docx"));
    {
        moduleloader::SetModuleFolderForTests(empty.path());
        QString xlsxError;
        QString docxError;
        // Judging by the expected messages, the workbook needs the spreadsheet module and the
        // document needs the archive module.
        const bool xlsxWritten = WriteXlsxFile(excel, workbook, QString(), &xlsxError);
        const bool docxWritten = WriteDocxFile(word, document, QStringLiteral("t"), &docxError);
        moduleloader::SetModuleFolderForTests(QString());
        EXPECT_FALSE(xlsxWritten);
        EXPECT_FALSE(docxWritten);
        const struct {
            QString error, file, start, module;
        } cases[] = {
            {xlsxError, workbook, QStringLiteral("A munkafüzet nem menthető: "),
             QStringLiteral("A munkafüzet-készítő modul nem tölthető be: ") + empty.path() +
                 QStringLiteral("/zenobit-xlsx.so\nA fájl nem található.")},
            {docxError, document, QStringLiteral("A dokumentum nem menthető: "),
             QStringLiteral("A tömörített fájlokat kezelő modul nem tölthető be: ") + empty.path() +
                 QStringLiteral("/zenobit-zip.so\nA fájl nem található.")},
        };
        for (const auto &c : cases) {
            // Each error starts with the file that could not be saved on its own line and ends
            // with the module message.
            EXPECT_TRUE(c.error.startsWith(c.start + c.file + QLatin1Char('\n')))
                << c.error.toStdString();
            EXPECT_TRUE(c.error.endsWith(c.module)) << c.error.toStdString();
            EXPECT_FALSE(QFile::exists(c.file));
            // Neither the target nor a companion file with a .part suffix may be left behind.
            EXPECT_FALSE(QFile::exists(c.file + QStringLiteral(".part")));
        }
    }
    // With the modules back, a real workbook is written for the reading checks.
    ASSERT_TRUE(WriteXlsxFile(excel, workbook, QString(), nullptr));
    {
        moduleloader::SetModuleFolderForTests(empty.path());
        // Without the archive module the reader sees no sheets and names the missing module in
        // LoadError.
        const TMibReadXlsx reader(workbook);
        moduleloader::SetModuleFolderForTests(QString());
        EXPECT_EQ(reader.SheetCount(), 0);
        EXPECT_TRUE(reader.LoadError().contains(QStringLiteral("zenobit-zip.so")))
            << reader.LoadError().toStdString();
    }
    // With the modules back, the same workbook reads its cell and reports no error.
    const TMibReadXlsx reader(workbook);
    EXPECT_EQ(reader.CellText(1, 1), QStringLiteral("Kovács Őrs"));
    EXPECT_TRUE(reader.LoadError().isEmpty());
}

// A module of another build (a stray library of an older install) is loaded but refuses the
// version: every kind of module then says so, names its file, and nothing is written.
TEST(Modules, AModuleOfAnotherBuildIsRefusedWithAMessage) {
    QTemporaryDir folder;
    // The same foreign library, given by ZENOBIT_FOREIGN_MODULE, is copied under every module
    // name. It loads but refuses the version.
    for (const char *name : {"zenobit-pdf.so", "zenobit-calendar.so", "zenobit-xlsx.so",
                             "zenobit-zip.so", "zenobit-printer.so"})
        ASSERT_TRUE(QFile::copy(QStringLiteral(ZENOBIT_FOREIGN_MODULE),
                                folder.filePath(QString::fromLatin1(name))));
    const QString workbook = folder.filePath(QStringLiteral("a.xlsx"));
    const QString document = folder.filePath(QStringLiteral("a.docx"));
    SpreadsheetDocument excel(1);
    excel.CellText(1, 1, QStringLiteral("x"));
    QString pdfError, calendarError, xlsxError, docxError;
    moduleloader::SetModuleFolderForTests(folder.path());
    PdfExport pdf;
    // PDF output fails as soon as Start is called, before any page is written.
    const bool pdfStarted = pdf.Start(QStringLiteral("Névsor"), &pdfError);
    const QString calendar = timetablecalendar::CalendarText(
        {}, QStringLiteral("9.a"), QDateTime(QDate(2026, 12, 17), QTime(10, 0), Qt::UTC),
        &calendarError);
    const bool xlsxWritten = WriteXlsxFile(excel, workbook, QString(), &xlsxError);
    const bool docxWritten =
        WriteDocxFile(WordDocument(), document, QStringLiteral("t"), &docxError);
    // A fresh SharedPrinter reports its module failure through loadError, since it has no other
    // return value to check.
    const QString printerError = SharedPrinter().loadError();
    moduleloader::SetModuleFolderForTests(QString());

    EXPECT_FALSE(pdfStarted);
    EXPECT_TRUE(calendar.isEmpty());
    EXPECT_FALSE(xlsxWritten);
    EXPECT_FALSE(docxWritten);
    const struct {
        QString error;
        const char *module;
        const char *file;
    } cases[] = {
        {pdfError, "A PDF-készítő modul", "zenobit-pdf.so"},
        {calendarError, "A naptárfájl-készítő modul", "zenobit-calendar.so"},
        {xlsxError, "A munkafüzet-készítő modul", "zenobit-xlsx.so"},
        {docxError, "A tömörített fájlokat kezelő modul", "zenobit-zip.so"},
        {printerError, "A nyomtatást kezelő modul", "zenobit-printer.so"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        // Every module builds the same message shape: module description, "nem tölthető be: ",
        // full path, then the other-build reason on a new line.
        EXPECT_TRUE(c.error.endsWith(QString::fromUtf8(c.module) +
                                     QStringLiteral(" nem tölthető be: ") +
                                     folder.filePath(QString::fromLatin1(c.file)) +
                                     QStringLiteral("\nA modul a program egy másik "
                                                    "kiadásához tartozik.")))
            << c.error.toStdString();
    }
    // A save names the file it could not write, whichever way the module failed.
    EXPECT_TRUE(xlsxError.startsWith(QStringLiteral("A munkafüzet nem menthető: ") + workbook +
                                     QLatin1Char('\n')))
        << xlsxError.toStdString();
    EXPECT_TRUE(docxError.startsWith(QStringLiteral("A dokumentum nem menthető: ") + document +
                                     QLatin1Char('\n')))
        << docxError.toStdString();
    // Neither output file nor its .part companion exists after the refused saves.
    for (const QString &file : {workbook, document})
        for (const QString &name : {file, file + QStringLiteral(".part")})
            EXPECT_FALSE(QFile::exists(name)) << name.toStdString();
}
