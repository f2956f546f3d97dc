/*
 * Checks the single-line formatters that turn table rows into export text, and the export target
 * helpers that map menu indexes to targets, supply their captions and build export file names. The
 * file name tests use real folders in a temporary directory. They create a first export on disk so
 * that the numbering of a repeated name is exercised, and they feed in control characters and
 * over-long names.
 */
#include "export/ExportLines.h"
#include "base/Settings.h"
#include "export/ExportTarget.h"
#include "service/loaders/SharedTables.h"
#include "service/xlsx/PrintQString.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace exportlines;

namespace {

// Cells in the order the formatter reads them: number, name, marks, average, half-year mark,
// year-end mark. The expected texts show the average, the fourth cell, is printed last.
const QStringList GradeRow{QStringLiteral("3."),    QStringLiteral("Kovács Anna"),
                           QStringLiteral("5,4,3"), QStringLiteral("4,00"),
                           QStringLiteral("4"),     QStringLiteral("5")};

} // namespace

TEST(ExportLines, GradeListLineFollowsItsOptions) {
    const QString tab = QStringLiteral("\t");
    // Options are positional. Going by the expected outputs, the first flag adds the row number,
    // the second adds the half-year and year-end part, and the third adds the average.
    struct Case {
        GradeLineOptions options;
        QStringList row;
        QString sep;
        QString expected;
    } cases[] = {
        {{},
         GradeRow,
         tab,
         QStringLiteral("\t3.\tKovács Anna: \t5,4,3; \t Félév: 4; Év vég: 5; Átlag: 4,00")},
        {{false, true, true},
         GradeRow,
         tab,
         QStringLiteral("\tKovács Anna: \t5,4,3; \t Félév: 4; Év vég: 5; Átlag: 4,00")},
        {{true, false, false},
         GradeRow,
         QStringLiteral(" "),
         QStringLiteral(" 3. Kovács Anna:  5,4,3;  ")},
        // Empty marks are written as dashes; the year-end dash has no semicolon.
        {{true, true, false},
         {QStringLiteral("1."), QStringLiteral("Bíró Ádám"), QStringLiteral("2"), QString(),
          QStringLiteral("  "), QString()},
         QStringLiteral(" "),
         QStringLiteral(" 1. Bíró Ádám:  2;   Félév: - ; Év vég: -")},
        // A short row counts its missing cells as empty.
        {{},
         {QStringLiteral("2.")},
         QStringLiteral(" "),
         QStringLiteral(" 2. :  ;   Félév: - ; Év vég: - Átlag: ")},
    };
    // The expected text is streamed with each failure so the failing case can be told apart.
    for (const Case &c : cases)
        EXPECT_EQ(GradeListLine(c.sep, c.row, c.options), c.expected) << c.expected.toStdString();
}

TEST(ExportLines, NameProgressLessonAndCheckedLines) {
    const StudentNameEntry student{QStringLiteral("Őri Zsófia"), QStringLiteral("123"),
                                   QStringLiteral("72345678901")};
    // Index 4 prints as "5.", because numbering starts from one. Default options add the number
    // and the last entry field in parentheses.
    EXPECT_EQ(NameListLine(QStringLiteral("\t"), 4, student, {}),
              QStringLiteral("\t5. \tŐri Zsófia (72345678901) "));
    // With both options off, neither the number nor the parenthesised field appears.
    EXPECT_EQ(NameListLine(QStringLiteral(" "), 4, student, {false, false}),
              QStringLiteral("  Őri Zsófia"));

    // Only cells 0, 3, 4 and 5 reach the output: number, topic, date and lesson number.
    const QStringList log{QStringLiteral("12"),          QStringLiteral("x"),
                          QStringLiteral("y"),           QStringLiteral("Másodfokú egyenletek"),
                          QStringLiteral("2026.12.14."), QStringLiteral("3")};
    EXPECT_EQ(ProgressLogLine(QStringLiteral(" "), log, false),
              QStringLiteral(" 12. Másodfokú egyenletek"));
    // The true flag inserts the date and lesson number in parentheses before the topic.
    EXPECT_EQ(ProgressLogLine(QStringLiteral(" "), log, true),
              QStringLiteral(" 12. (2026.12.14., 3. óra) Másodfokú egyenletek"));

    // The cells are reordered: date, day, lesson number with "óra", subject, then the group in
    // parentheses.
    EXPECT_EQ(
        LessonToLogLine({QStringLiteral("2026.12.14."), QStringLiteral("hétfő"),
                         QStringLiteral("2"), QStringLiteral("9.a"), QStringLiteral("Matematika")}),
        QStringLiteral("2026.12.14. hétfő, 2 óra, Matematika (9.a)"));

    // Numbers count the checked entries only; the signature place ends every line the same way.
    EXPECT_EQ(CheckedListLine(QStringLiteral("\t"), 2, QStringLiteral("Nagy Péter"), {true, true}),
              QStringLiteral("\t2. \tNagy Péter  \t"));
    // With an empty separator and both flags off, only the name remains.
    EXPECT_EQ(CheckedListLine(QString(), 2, QStringLiteral("Nagy Péter"), {false, false}),
              QStringLiteral("Nagy Péter"));
    // The three parts are joined exactly as given, the middle one serving as the separator.
    EXPECT_EQ(GroupTitleLine(QStringLiteral("Kovács Katalin"), QStringLiteral(": "),
                             QStringLiteral("9.a matematika")),
              QStringLiteral("Kovács Katalin: 9.a matematika"));
}

TEST(ExportTargets, TextsFileNamesAndOutOfRangeIndexes) {
    // Index 0 maps to Spreadsheet and 4 to PdfFile. Any index outside 0..4, negative or too large,
    // falls back to Printer.
    EXPECT_EQ(exporttarget::FromIndex(0), ExportTarget::Spreadsheet);
    EXPECT_EQ(exporttarget::FromIndex(4), ExportTarget::PdfFile);
    EXPECT_EQ(exporttarget::FromIndex(-1), ExportTarget::Printer);
    EXPECT_EQ(exporttarget::FromIndex(5), ExportTarget::Printer);
    EXPECT_EQ(exporttarget::ItemText(ExportTarget::PdfFile),
              QStringLiteral("Exportálás Adobe PDF file-ba"));
    EXPECT_EQ(exporttarget::RunCaption(ExportTarget::Printer),
              QStringLiteral("Munkára! Adatok átvitele nyomtatóra!"));
    EXPECT_EQ(exporttarget::BusyMessage(ExportTarget::TextFile),
              QStringLiteral("Adatok átvitele TXT file-ba..."));

    Folders folders;
    folders.dataFolder = QStringLiteral("/home/k/Documents/Zenobit/");
    // The milliseconds are kept: 09:05:07.042 becomes 090507042 in the names below.
    const QDateTime now(QDate(2026, 12, 16), QTime(9, 5, 7, 42));
    const QString user = QStringLiteral("Kovács Katalin");
    // Each name is built from the target's subfolder, the title, the user name with spaces turned
    // into underscores, then the date and the time to the millisecond.
    EXPECT_EQ(exporttarget::ExportFileName(folders, ExportTarget::TextFile,
                                           QStringLiteral("Névsor"), user, now),
              QStringLiteral(
                  "/home/k/Documents/Zenobit/txt/Névsor_Kovács_Katalin_20261216_090507042.txt"));
    EXPECT_EQ(exporttarget::ExportFileName(folders, ExportTarget::PdfFile, QStringLiteral("Jegyek"),
                                           user, now),
              QStringLiteral(
                  "/home/k/Documents/Zenobit/pdf/Jegyek_Kovács_Katalin_20261216_090507042.pdf"));
    // A spreadsheet name comes back without an extension.
    EXPECT_EQ(
        exporttarget::ExportFileName(folders, ExportTarget::Spreadsheet, QStringLiteral("Jegyek"),
                                     user, now),
        QStringLiteral("/home/k/Documents/Zenobit/xls/Jegyek_Kovács_Katalin_20261216_090507042"));
    // A name with slashes and dots stays inside the export folder.
    const QString odd =
        exporttarget::ExportFileName(folders, ExportTarget::WordProcessor, QStringLiteral("x"),
                                     QStringLiteral("../../etc/passwd"), now);
    // After the document folder prefix, no separator may appear, so "../" in the user name cannot
    // climb out of the folder.
    EXPECT_TRUE(odd.startsWith(folders.docFolder()));
    EXPECT_FALSE(odd.mid(folders.docFolder().size()).contains(QLatin1Char('/')));
}

// Names come from the service: a NUL, a control character or a name longer than the file
// system takes never cuts or stretches a file name, on any target, and a name that is taken
// gets a number instead of replacing the earlier export.
TEST(ExportTarget, NamesFromTheServiceNeverShapeOrReplaceAFile) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    Folders folders;
    folders.dataFolder = dir.path() + QLatin1Char('/');
    const QDateTime now(QDate(2026, 12, 16), QTime(9, 5, 7, 42));
    // A NUL, a CR, an LF and an ESC are embedded in the name. The expected file name shows all of
    // them dropped, leaving "KissAnna".
    const QString nul = QStringLiteral("Kiss") + QChar(0) + QStringLiteral("Anna\r\n\x1b");
    // 300 characters that each take two bytes in UTF-8, plus a four-byte character, far exceed a
    // 255-byte file name.
    const QString longName = QString(300, QChar(0x0151)) + QStringLiteral("\U0001F600");
    struct Case {
        ExportTarget target;
        const char *fileExtension;
    };
    for (const Case &c :
         {Case{ExportTarget::TextFile, ".txt"}, Case{ExportTarget::PdfFile, ".pdf"},
          Case{ExportTarget::Printer, ".pdf"}, Case{ExportTarget::Calendar, ".ics"},
          Case{ExportTarget::Spreadsheet, ".xlsx"}, Case{ExportTarget::WordProcessor, ".docx"}}) {
        SCOPED_TRACE(c.fileExtension);
        // Each target writes into its own subfolder, so the file created for one case cannot make
        // another case's first name count as taken.
        folders.dataFolder = dir.filePath(QString::number(int(c.target))) + QLatin1Char('/');
        QString name =
            exporttarget::ExportFileName(folders, c.target, QStringLiteral("Órarend"), nul, now);
        // Some targets return names without an extension, so one is appended to compare every
        // target the same way.
        if (!name.endsWith(QLatin1String(c.fileExtension)))
            name += QLatin1String(c.fileExtension);
        const QString file = QFileInfo(name).fileName();
        EXPECT_EQ(file, QStringLiteral("Órarend_KissAnna_20261216_090507042") +
                            QLatin1String(c.fileExtension));

        QString longer = exporttarget::ExportFileName(folders, c.target, QStringLiteral("Órarend"),
                                                      longName, now);
        const QString longFile = QFileInfo(longer).fileName();
        // The long name is cut to leave at least five bytes of room under the 255-byte limit.
        EXPECT_LE(longFile.toUtf8().size() + 5, 255);
        // Cutting shortens the name part but keeps the timestamp.
        EXPECT_TRUE(longFile.contains(QStringLiteral("_20261216_090507042")));
        // A replacement character would show that a multi-byte character was split while cutting.
        EXPECT_FALSE(longFile.contains(QChar(0xFFFD)));

        // The first export of this name exists: the second one is numbered.
        ASSERT_TRUE(QDir().mkpath(QFileInfo(name).absolutePath()));
        // An empty file with the first name marks that name as taken on disk.
        QFile first(name);
        ASSERT_TRUE(first.open(QIODevice::WriteOnly));
        first.close();
        QString second =
            exporttarget::ExportFileName(folders, c.target, QStringLiteral("Órarend"), nul, now);
        if (!second.endsWith(QLatin1String(c.fileExtension)))
            second += QLatin1String(c.fileExtension);
        // The repeated name gets "_2" before the extension instead of reusing the existing file.
        EXPECT_EQ(QFileInfo(second).fileName(),
                  QStringLiteral("Órarend_KissAnna_20261216_090507042_2") +
                      QLatin1String(c.fileExtension));
    }
}
