#include "export/ExportLines.h"
#include "base/Settings.h"
#include "export/ExportTarget.h"
#include "service/loaders/SharedTables.h"
#include "service/xlsx/PrintQString.h"

#include <gtest/gtest.h>

using namespace exportlines;

namespace {

const QStringList GradeRow{QStringLiteral("3."),    QStringLiteral("Kovács Anna"),
                           QStringLiteral("5,4,3"), QStringLiteral("4,00"),
                           QStringLiteral("4"),     QStringLiteral("5")};

} // namespace

TEST(ExportLines, GradeListLineFollowsItsOptions) {
    const QString tab = QStringLiteral("\t");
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
    for (const Case &c : cases)
        EXPECT_EQ(GradeListLine(c.sep, c.row, c.options), c.expected) << c.expected.toStdString();
}

TEST(ExportLines, NameProgressLessonAndCheckedLines) {
    const StudentNameEntry student{QStringLiteral("Őri Zsófia"), QStringLiteral("123"),
                                   QStringLiteral("72345678901")};
    EXPECT_EQ(NameListLine(QStringLiteral("\t"), 4, student, {}),
              QStringLiteral("\t5. \tŐri Zsófia (72345678901) "));
    EXPECT_EQ(NameListLine(QStringLiteral(" "), 4, student, {false, false}),
              QStringLiteral("  Őri Zsófia"));

    const QStringList log{QStringLiteral("12"),          QStringLiteral("x"),
                          QStringLiteral("y"),           QStringLiteral("Másodfokú egyenletek"),
                          QStringLiteral("2026.12.14."), QStringLiteral("3")};
    EXPECT_EQ(ProgressLogLine(QStringLiteral(" "), log, false),
              QStringLiteral(" 12. Másodfokú egyenletek"));
    EXPECT_EQ(ProgressLogLine(QStringLiteral(" "), log, true),
              QStringLiteral(" 12. (2026.12.14., 3. óra) Másodfokú egyenletek"));

    EXPECT_EQ(
        LessonToLogLine({QStringLiteral("2026.12.14."), QStringLiteral("hétfő"),
                         QStringLiteral("2"), QStringLiteral("9.a"), QStringLiteral("Matematika")}),
        QStringLiteral("2026.12.14. hétfő, 2 óra, Matematika (9.a)"));

    // Numbers count the checked entries only; the signature place ends every line the same way.
    EXPECT_EQ(CheckedListLine(QStringLiteral("\t"), 2, QStringLiteral("Nagy Péter"), {true, true}),
              QStringLiteral("\t2. \tNagy Péter  \t"));
    EXPECT_EQ(CheckedListLine(QString(), 2, QStringLiteral("Nagy Péter"), {false, false}),
              QStringLiteral("Nagy Péter"));
    EXPECT_EQ(GroupTitleLine(QStringLiteral("Kovács Katalin"), QStringLiteral(": "),
                             QStringLiteral("9.a matematika")),
              QStringLiteral("Kovács Katalin: 9.a matematika"));
}

TEST(ExportTargets, TextsFileNamesAndOutOfRangeIndexes) {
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
    const QDateTime now(QDate(2026, 12, 16), QTime(9, 5, 7, 42));
    const QString user = QStringLiteral("Kovács Katalin");
    EXPECT_EQ(exporttarget::ExportFileName(folders, ExportTarget::TextFile,
                                           QStringLiteral("Névsor"), user, now),
              QStringLiteral(
                  "/home/k/Documents/Zenobit/txt/Névsor_Kovács_Katalin_20261216_090507042.txt"));
    EXPECT_EQ(exporttarget::ExportFileName(folders, ExportTarget::PdfFile, QStringLiteral("Jegyek"),
                                           user, now),
              QStringLiteral(
                  "/home/k/Documents/Zenobit/pdf/Jegyek_Kovács_Katalin_20261216_090507042.pdf"));
    EXPECT_EQ(
        exporttarget::ExportFileName(folders, ExportTarget::Spreadsheet, QStringLiteral("Jegyek"),
                                     user, now),
        QStringLiteral("/home/k/Documents/Zenobit/xls/Jegyek_Kovács_Katalin_20261216_090507042"));
    // A name with slashes and dots stays inside the export folder.
    const QString odd =
        exporttarget::ExportFileName(folders, ExportTarget::WordProcessor, QStringLiteral("x"),
                                     QStringLiteral("../../etc/passwd"), now);
    EXPECT_TRUE(odd.startsWith(folders.docFolder()));
    EXPECT_FALSE(odd.mid(folders.docFolder().size()).contains(QLatin1Char('/')));
}
