/*
 * Writes each one-list dialog's blocks through a text exporter into a temporary file and compares
 * the bytes with a fixture file of the same name. Cases() pairs a fixture name with the blocks a
 * builder makes from sample rows and with that dialog's layout. For each case the test opens a
 * fresh TextExport, writes the blocks with the shared footer and closes it. Only after a
 * successful Close does it read the written file and the fixture back for the comparison.
 */
#include "export/ExportBuilders.h"
#include "export/TextExport.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace exportbuilders;

// The text files of the one-list dialogs, byte for byte against files written by hand from
// the file formats (UTF-8 without byte-order mark, CR LF, form-feed lines, the footer).
namespace {

// Every case ends in this footer, so each fixture must carry the same line byte for byte.
const QString Footer = QStringLiteral("Készült: 2026.12.16. 09:05:00 - zenobit v1.21.08.22");
const QString User = QStringLiteral("Kovács Katalin");

// Returns an empty array when the file cannot be opened, so a missing file and an empty one look
// alike to the caller.
QByteArray ReadAll(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// One fixture: its file name, used both in the temporary directory and in the fixtures' export
// folder, and the blocks and layout written into it.
struct GoldenCase {
    const char *file;
    QList<ExportBlock> blocks;
    ExportLayout layout;
};

QList<GoldenCase> Cases() {
    // A one-cell row stands for a day heading, a six-cell row for one lesson, and the single-space
    // row for the blank line between two days.
    const QList<QStringList> absences = {
        {QStringLiteral("2026.12.14. hétfő")},
        {QStringLiteral(" 1. óra"), QStringLiteral("Matematika"), QStringLiteral("Kovács Katalin"),
         QStringLiteral("igazolt"), QStringLiteral("hiányzás"), QStringLiteral("-")},
        {QStringLiteral(" ")},
        {QStringLiteral("2026.12.15. kedd")},
        {QStringLiteral(" 3. óra"), QStringLiteral("Történelem"), QStringLiteral("Tóth Ödön"),
         QStringLiteral("igazolandó"), QStringLiteral("késés"), QStringLiteral("12 perc")},
    };
    const QList<QStringList> homework = {
        {QStringLiteral("Matematika"), QStringLiteral("2026.12.18."), QStringLiteral("2026.12.14."),
         QStringLiteral("Kovács Katalin"), QStringLiteral("9.a"),
         QStringLiteral("Oldd meg a 12. feladatot!")},
        {QStringLiteral("Irodalom"), QStringLiteral("2026.12.21."), QStringLiteral("2026.12.15."),
         QStringLiteral("Őri Zsófia"), QStringLiteral("9.a"),
         QStringLiteral("Olvasd el a Toldi első énekét.")},
    };
    const QList<QStringList> lessons = {
        {QStringLiteral("2026.12.14."), QStringLiteral("hétfő"), QStringLiteral("2."),
         QStringLiteral("9.a"), QStringLiteral("Matematika")},
        {QStringLiteral("2026.12.15."), QStringLiteral("kedd"), QStringLiteral("5."),
         QStringLiteral("11.c"), QStringLiteral("Fizika")},
    };
    return {
        {"at_risk.txt",
         {AtRiskBlock(User, {QStringLiteral("9.a matematika"),
                             QStringLiteral("  Kiss Ádám ( Átlaga: 1,50 )"), QStringLiteral(" "),
                             QStringLiteral("Összesen: 1")})},
         AtRiskLayout()},
        {"lessons_to_log.txt", {LessonsToLogBlock(User, lessons)}, LessonsToLogLayout()},
        // Teachers with a signature place, entries on pages of their own, numbered.
        {"teacher_list.txt",
         {CheckedListBlock({QStringLiteral("Kovács Katalin"), QStringLiteral("Tóth Ödön")},
                           QStringLiteral("\t"), {true, true})},
         CheckedListLayout(true)},
        {"homework.txt", {HomeworkBlock(User, homework)}, HomeworkLayout()},
        {"absences.txt", {AbsenceBlock(User, absences)}, AbsenceLayout()},
        {"student_grades.txt",
         {TextLinesBlock(User, {QStringLiteral("Matematika: 5, 4, 4 (átlag: 4,33)"),
                                QStringLiteral("Fizika: 3 (átlag: 3,00)")})},
         TextLinesLayout()},
    };
}

} // namespace

TEST(TextGolden, OneListDialogsWriteTheirFilesByteForByte) {
    QTemporaryDir dir;
    for (const GoldenCase &c : Cases()) {
        SCOPED_TRACE(c.file);
        // Each case gets its own file in the shared temporary directory, named like its fixture.
        const QString name = dir.filePath(QString::fromLatin1(c.file));
        TextExport text;
        QString error;
        ASSERT_TRUE(text.Open(name, &error)) << error.toStdString();
        WriteTextBlocks(text, c.blocks, c.layout, Footer);
        ASSERT_TRUE(text.Close(&error)) << error.toStdString();
        // The fixtures directory comes from a compile-time string literal, joined to the export
        // folder by literal concatenation.
        const QByteArray golden =
            ReadAll(QStringLiteral(ZENOBIT_FIXTURES_DIR "/export/") + QLatin1String(c.file));
        // Stops the test from passing by comparing two empty arrays when the fixture could not be
        // read.
        ASSERT_FALSE(golden.isEmpty());
        EXPECT_EQ(ReadAll(name), golden);
    }
}
