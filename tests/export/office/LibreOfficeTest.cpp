/*
 * Checks the written files with a real office suite. Workbooks and Word documents are made with
 * the office layouts and with the low-level WordDocument calls, then converted by
 * LibreOfficeConvert in a headless run. The resulting CSV, text or PDF is searched for the texts
 * the layouts put there. Each test converts its files in one call per filter into an "out"
 * subdirectory and reads the results back by each input's base name. The PDF test finds words by
 * page and position through PdfWords and FindWord to check that lines stay whole and inside the
 * page.
 */
#include "export/office/LibreOffice.h"
#include "export/PdfWords.h"
#include "export/office/OfficeDocuments.h"
#include "export/office/OfficeLayouts.h"
#include "export/office/SpreadsheetDocument.h"
#include "export/office/WordDocument.h"
#include "grades/GroupGrades.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>

namespace {

// Same footer as in the document tests, and it must come back out of each converted file.
const QString Footer = QStringLiteral("2026. december 17. 0:30 zenobit 1.21.08.22");

// Returns an empty string when the file is missing, so a failed conversion shows up as a failed
// text check.
QString Read(const QString &file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

} // namespace

// A real office suite opens what the writers make and finds the texts where the layouts put
// them: the workbooks as CSV, the documents as plain text.
TEST(LibreOffice, OpensTheWrittenWorkbooksAndDocuments) {
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("out"));
    QString error;

    SpreadsheetDocument lessons;
    officelayouts::LessonsToLogSpreadsheet(
        lessons, QStringLiteral("Nagy Péter"),
        {{QStringLiteral("1."), QStringLiteral("2026.12.14."), QStringLiteral("3"),
          QStringLiteral("Fizika"), QStringLiteral("9.a")}},
        true, true, Footer);
    const QString lessonsFile = dir.filePath(QStringLiteral("beirando.xlsx"));
    ASSERT_TRUE(FinishSpreadsheet(lessons, lessonsFile, dir.path(), &error));

    // The first heading cell is empty, above the subject name.
    QStringList header = {QString()};
    QStringList row = {QStringLiteral("Matematika")};
    // There are eleven month columns. Month 3 stays empty and the others get m % 5 + 1, so months
    // 1 to 11 read 2, 3, empty, 5, 1, 2, 3, 4, 5, 1, 2, as the CSV check below expects.
    for (int m = 1; m <= 11; ++m) {
        header << QStringLiteral("h%1").arg(m);
        row << (m == 3 ? QString() : QString::number(m % 5 + 1));
    }
    header << QStringLiteral("Félév") << QStringLiteral("Év") << QStringLiteral("Átlag");
    row << QStringLiteral("4") << QStringLiteral("5") << QStringLiteral("4,50");
    SpreadsheetDocument grades;
    officelayouts::StudentGradesSpreadsheet(grades, {header, row}, true, false, Footer);
    const QString gradesFile = dir.filePath(QStringLiteral("jegyek.xlsx"));
    ASSERT_TRUE(FinishSpreadsheet(grades, gradesFile, dir.path(), &error));

    WordDocument absences;
    officelayouts::AbsenceDocument(
        absences, QStringLiteral("Szabó Bence"),
        {{QStringLiteral("2026.12.14. hétfő")},
         {QStringLiteral(" 2. óra"), QStringLiteral("Fizika"), QStringLiteral("Nagy Péter"),
          QStringLiteral("igazolt"), QStringLiteral("késés"), QStringLiteral("5 perc")}},
        Footer);
    const QString absencesFile = dir.filePath(QStringLiteral("hianyzas.docx"));
    ASSERT_TRUE(FinishWordProcessor(absences, absencesFile, QStringLiteral("Hiányzások"), &error));

    WordDocument table;
    StartWordProcessor(table);
    table.PageSetup(wd::PaperA4, wd::Landscape);
    table.TypeText(QStringLiteral("Nagy Péter: 9.a matematika"));
    table.TypeParagraph(2);
    const int t = table.AddTable(3, 2);
    table.CellText(t, 1, QStringLiteral("Név"), 1);
    table.CellText(t, 2, QStringLiteral("Jegyek"), 1);
    table.CellText(t, 1, QStringLiteral("Őry Ümmü"), 2);
    table.CellText(t, 2, QStringLiteral("5 4 3"), 2);
    table.EndKey();
    table.TypeParagraph();
    table.InsertBreak();
    table.TypeText(QStringLiteral("Következő oldal"));
    WriteWordFooter(table, Footer);
    const QString tableFile = dir.filePath(QStringLiteral("tablazat.docx"));
    ASSERT_TRUE(FinishWordProcessor(table, tableFile, QStringLiteral("Jegyek"), &error));

    // Both conversions share one profile directory inside the temporary directory, apart from any
    // settings of the user.
    const QString profile = dir.filePath(QStringLiteral("profile"));
    QString log;
    // Converts both workbooks to CSV, each named after its input with ".csv".
    ASSERT_TRUE(LibreOfficeConvert(profile,
                                   QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76"),
                                   {lessonsFile, gradesFile}, out, &log))
        << log.toStdString();
    // Converts both documents to UTF-8 text, and the log from the first call is overwritten.
    ASSERT_TRUE(LibreOfficeConvert(profile, QStringLiteral("txt:Text (encoded):UTF8"),
                                   {absencesFile, tableFile}, out, &log))
        << log.toStdString();

    const QString lessonsCsv = Read(out + QStringLiteral("/beirando.csv"));
    // The title fills the first of five cells, so four empty cells follow it. The spreadsheet
    // keeps the input order of the lesson fields, unlike the document layout.
    EXPECT_TRUE(lessonsCsv.startsWith(QStringLiteral("Nagy Péter beirandó órái,,,,\n"
                                                     "1.,2026.12.14.,3 óra,Fizika,9.a\n")))
        << lessonsCsv.toStdString();
    EXPECT_TRUE(lessonsCsv.contains(Footer)) << lessonsCsv.toStdString();

    const QString gradesCsv = Read(out + QStringLiteral("/jegyek.csv"));
    // "4,50" is quoted because its text contains the comma that separates the fields.
    EXPECT_TRUE(
        gradesCsv.contains(QStringLiteral(",h1,h2,h3,h4,h5,h6,h7,h8,h9,h10,h11,Félév,Év,Átlag\n"
                                          "Matematika,2,3,,5,1,2,3,4,5,1,2,4,5,\"4,50\"\n")))
        << gradesCsv.toStdString();

    const QString absencesText = Read(out + QStringLiteral("/hianyzas.txt"));
    // The lesson line keeps its leading tab in the plain text.
    EXPECT_TRUE(absencesText.contains(QStringLiteral(
        "2026.12.14. hétfő\n\t 2. óra, Fizika, Nagy Péter, igazolt, késés, 5 perc\n")))
        << absencesText.toStdString();
    const QString tableText = Read(out + QStringLiteral("/tablazat.txt"));
    // Each text is only searched for, because how table cells come out in plain text is left to
    // the converter.
    for (const QString &expected :
         {QStringLiteral("Nagy Péter: 9.a matematika"), QStringLiteral("Név"),
          QStringLiteral("Őry Ümmü"), QStringLiteral("5 4 3"), QStringLiteral("Következő oldal"),
          Footer})
        EXPECT_TRUE(tableText.contains(expected))
            << expected.toStdString() << " in " << tableText.toStdString();
}

// The grade table of a group as a teacher hands it out: on a portrait page (the document's
// default) and a landscape one, LibreOffice sets every heading, every month's grades and every
// average whole on one line, and the table stays inside the page.
TEST(LibreOffice, GradeTableReadsWholeOnPortraitAndLandscapePages) {
    // The first heading belongs to the names column and is skipped in the checks below.
    const QStringList headings = GroupTableHeaders();
    QStringList student = {QStringLiteral("Kelemen Barnabás")};
    // Each month holds three grades, so a cell that wrapped would split them over lines.
    for (int month = 1; month <= 11; ++month)
        student << QStringLiteral("4 2 3");
    student << QStringLiteral("4") << QStringLiteral("5") << QStringLiteral("3,00");
    // The group has no list rows, and with options.list false below only the table is written.
    const officelayouts::GradeGroup group{
        QStringLiteral("9.a történelem"), {}, {headings, student}};

    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("out"));
    QStringList files;
    for (const bool landscape : {false, true}) {
        WordDocument word;
        officelayouts::GradesDocumentOptions options;
        options.landscape = landscape;
        options.list = false;
        officelayouts::GradesDocumentGroup(word, QStringLiteral("Nagy Péter"), group, options, true,
                                           Footer);
        files.append(
            dir.filePath(landscape ? QStringLiteral("fekvo.docx") : QStringLiteral("allo.docx")));
        QString error;
        ASSERT_TRUE(FinishWordProcessor(word, files.last(), QStringLiteral("Jegyek"), &error))
            << error.toStdString();
    }
    QString log;
    // The "pdf" filter turns both documents into PDFs named after their inputs.
    ASSERT_TRUE(LibreOfficeConvert(dir.filePath(QStringLiteral("profile")), QStringLiteral("pdf"),
                                   files, out, &log))
        << log.toStdString();

    for (const QString &name : {QStringLiteral("allo"), QStringLiteral("fekvo")}) {
        SCOPED_TRACE(name.toStdString());
        const QList<PdfWord> words = PdfWords(out + QLatin1Char('/') + name + ".pdf");
        // The page width in points: 210 mm for the portrait A4 page and 297 mm for landscape.
        const double pageWidth = (name == QStringLiteral("allo") ? 210 : 297) * PointsPerMm;
        // The first month heading gives the line that every other heading must share.
        const PdfWord first = FindWord(words, QStringLiteral("szept."));
        ASSERT_EQ(first.page, 1);
        // Every heading whole, on the headings' one line.
        for (const QString &heading : headings.mid(1)) {
            // Only a heading's last word is looked up, the part that would move to a new line if
            // the heading wrapped.
            const PdfWord found = FindWord(words, heading.section(u' ', -1));
            EXPECT_EQ(found.page, 1) << heading.toStdString();
            // A top within 2 points of the first heading's top counts as the same line.
            EXPECT_NEAR(found.top, first.top, 2) << heading.toStdString();
            // Each heading must start more than 15 mm before the right edge of the page.
            EXPECT_LT(found.left, pageWidth - 15 * PointsPerMm) << heading.toStdString();
        }
        // A month's three grades side by side, and the average whole, on the name's line.
        const PdfWord surname = FindWord(words, QStringLiteral("Kelemen"));
        EXPECT_NEAR(FindWord(words, QStringLiteral("Barnabás")).top, surname.top, 2);
        const PdfWord average = FindWord(words, QStringLiteral("3,00"));
        EXPECT_EQ(average.page, 1);
        EXPECT_NEAR(average.top, surname.top, 2);
        // Every month's "4 2 3" holds one "2", and the other values on the line hold no standalone
        // "2". So eleven of them level with the surname mean all eleven months were set on that
        // line.
        int grades = 0;
        for (const PdfWord &word : words)
            if (word.text == QStringLiteral("2") && std::abs(word.top - surname.top) < 2)
                ++grades;
        EXPECT_EQ(grades, 11);
    }
}
