/*
 * Checks the two file steps that follow a workbook download: turning a JSON reply into raw bytes
 * and saving them over a target file, and copying a file into an archive folder under a built
 * name. The document helper builds the reply shape the decoder expects, an object whose Item2
 * object holds an Item2 array of byte numbers, so each case only varies that array. Decoding is
 * tested on its own first. Saving is tested through a fixture with a temporary folder and a
 * recorder that captures message boxes instead of showing them.
 */
#include "base/Messages.h"
#include "service/loaders/ArchiveCopy.h"
#include "service/loaders/ReplyDocument.h"
#include "service/loaders/TestFiles.h"
#include "support/MessageRecorder.h"
#include "support/Utf8Text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// The numbers text is spliced in raw, not encoded, so an unclosed array such as "[80, 75" produces
// a reply that is not valid JSON.
QByteArray document(const QByteArray &numbers) {
    return R"({"Item1":"x.xlsx","Item2":{"Item1":"application/vnd.ms-excel","Item2":)" + numbers +
           "}}";
}

TEST(ReplyDocument, DecodesEveryByteValue) {
    QByteArray numbers = "[";
    QByteArray expected;
    // Builds the array 0 to 255 alongside the bytes it must decode to, so every byte value,
    // including 0 and those above 127, is checked once.
    for (int i = 0; i < 256; ++i) {
        numbers += (i ? ", " : "") + QByteArray::number(i);
        expected.append(char(i));
    }
    numbers += "]";
    const std::optional<QByteArray> bytes = replydocument::DecodeReplyDocument(document(numbers));
    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(*bytes, expected);

    // Blank lines and CR LF around the values, and a whole number written as 80.0.
    const auto spaced =
        replydocument::DecodeReplyDocument("\r\n" + document("[ 80.0 ,\r\n 75,3 ,4 ]") + "\r\n");
    // Whitespace and CR LF outside and inside the array are accepted, and 80.0 counts as the whole
    // number 80, so the four values give the same four bytes as the expected string.
    ASSERT_TRUE(spaced.has_value());
    EXPECT_EQ(*spaced, QByteArray("PK\x03\x04"));
}

TEST(ReplyDocument, RefusesWhatIsNotADocumentOfBytes) {
    struct Case {
        QByteArray reply;
        const char *reason;
    };
    // Each reply must fail with exactly this reason text. Element faults count from 1, so in [80,
    // 256, 3] the value 256 is reported as element 2. Strings, null, nested arrays, fractions,
    // negatives and 1e300 all get the same range message. An empty array has its own message, and
    // a string in place of the array is reported as having no byte array. An Item2 that is not an
    // object, including a string holding JSON or a top-level array, is reported as no document.
    // Anything the parser rejects, including an empty reply, is reported as not JSON.
    const Case cases[] = {
        {document("[80, 256, 3]"), "A dokumentum 2. eleme nem 0 és 255 közötti egész szám."},
        {document("[-1]"), "A dokumentum 1. eleme nem 0 és 255 közötti egész szám."},
        {document("[1.5]"), "A dokumentum 1. eleme nem 0 és 255 közötti egész szám."},
        {document(R"([80, "75"])"), "A dokumentum 2. eleme nem 0 és 255 közötti egész szám."},
        {document("[80, null]"), "A dokumentum 2. eleme nem 0 és 255 közötti egész szám."},
        {document("[80, [75]]"), "A dokumentum 2. eleme nem 0 és 255 közötti egész szám."},
        {document("[1e300]"), "A dokumentum 1. eleme nem 0 és 255 közötti egész szám."},
        {document("[]"), "A dokumentum üres."},
        {document(R"("UEsDBA==")"), "A dokumentumban nincs bájtsor (\"Item2\" tömb)."},
        {R"({"Item2":[80,75]})", "A válaszban nincs dokumentum (\"Item2\" objektum)."},
        {R"({"Item2":"{\"Item2\":[80,75]}"})",
         "A válaszban nincs dokumentum (\"Item2\" objektum)."},
        {R"([{"Item2":{"Item2":[80]}}])", "A válaszban nincs dokumentum (\"Item2\" objektum)."},
        {"<html><body>Hiba</body></html>", "A válasz nem JSON szöveg."},
        {document("[80, 75"), "A válasz nem JSON szöveg."},
        {"", "A válasz nem JSON szöveg."},
    };
    for (const Case &c : cases) {
        QString reason;
        EXPECT_FALSE(replydocument::DecodeReplyDocument(c.reply, &reason)) << c.reply.data();
        EXPECT_EQ(reason, L(c.reason)) << c.reply.data();
    }
}

// Each test gets a fresh temporary folder for the reply file and the target workbook, and messages
// sends every box to recorder so tests can count and inspect them.
struct SaveFixture : ::testing::Test {
    QTemporaryDir dir;
    MessageRecorder recorder;
    Messages messages{&recorder};
    QString reply() const { return dir.filePath(QStringLiteral("zenobit_data.dat")); }
    QString target() const { return dir.filePath(QStringLiteral("zenobit_nevjegy.xlsx")); }
};

TEST_F(SaveFixture, GoodReplyReplacesTheFileWithOwnerOnlyAccess) {
    // The previous content is longer than the six new bytes, so any leftover tail from writing in
    // place without truncation would show in the comparison below.
    ASSERT_TRUE(writeFile(target(), "previous workbook, longer than the new one"));
    ASSERT_TRUE(writeFile(reply(), document("[80, 75, 3, 4, 0, 255]")));
    EXPECT_TRUE(replydocument::SaveReplyDocument(reply(), target(), messages));
    EXPECT_EQ(readFile(target()), QByteArray("PK\x03\x04\x00\xff", 6));
    // Both the group and the other read bits must be clear after the save.
    EXPECT_EQ(QFileInfo(target()).permissions() & (QFile::ReadGroup | QFile::ReadOther), 0);
    EXPECT_TRUE(recorder.boxes.isEmpty());
    // No temporary file is left beside it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2);
}

// Each bad reply must fail, leave the target's bytes unchanged and show exactly one error box.
// That box's text must start with BadDocumentText and continue with the specific reason.
TEST_F(SaveFixture, BadReplyShowsWhyAndKeepsThePreviousFile) {
    const QByteArray previous = "previous workbook";
    const QByteArray badReplies[] = {document("[80, 256]"), document(R"([80, "x"])"),
                                     R"({"Item2":[80]})", "<html>Hiba</html>"};
    for (const QByteArray &bad : badReplies) {
        recorder.boxes.clear();
        ASSERT_TRUE(writeFile(target(), previous));
        ASSERT_TRUE(writeFile(reply(), bad));
        EXPECT_FALSE(replydocument::SaveReplyDocument(reply(), target(), messages)) << bad.data();
        EXPECT_EQ(readFile(target()), previous) << bad.data();
        ASSERT_EQ(recorder.boxes.size(), 1) << bad.data();
        EXPECT_EQ(recorder.boxes[0].icon, MessageBackend::Icon::Error);
        EXPECT_TRUE(recorder.boxes[0].text.startsWith(replydocument::BadDocumentText));
        EXPECT_GT(recorder.boxes[0].text.size(), replydocument::BadDocumentText.size());
        // Two files means only the reply and the target remain, so a failed save leaves no partial
        // file behind.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2) << bad.data();
    }
    // Without a reply file nothing is written either.
    QFile::remove(reply());
    // With both files removed, the save must fail without creating the target.
    QFile::remove(target());
    EXPECT_FALSE(replydocument::SaveReplyDocument(reply(), target(), messages));
    EXPECT_FALSE(QFile::exists(target()));
}

TEST(ArchiveNames, NamesNeverChooseAFolder) {
    const QDateTime now(QDate(2021, 8, 22), QTime(9, 5, 7, 42));
    struct Case {
        QStringList parts;
        const char *name;
    };
    const Case cases[] = {
        {{L("HaladásiNapló"), L("Kovács Katalin")},
         "HaladásiNapló-Kovács Katalin-20210822_090507042.xlsx"},
        {{L("OsztalyJegyek"), L("Kovács Katalin"), L("9.a")},
         "OsztalyJegyek-Kovács Katalin-9.a-20210822_090507042.xlsx"},
        {{L("JegyekNévsorok"), L("../../etc/x")},
         "JegyekNévsorok-.._.._etc_x-20210822_090507042.xlsx"},
        {{L("OsztalyJegyek"), L("a\\b:c*d?e\"f<g>h|i"), L("9/b\t\n")},
         "OsztalyJegyek-a_b_c_d_e_f_g_h_i-9_b__-20210822_090507042.xlsx"},
    };
    for (const Case &c : cases) {
        const QString name = archivecopy::ArchiveFileName(c.parts, now);
        EXPECT_EQ(name, L(c.name));
        EXPECT_FALSE(name.contains(QLatin1Char('/')));
    }
}

// The folder path ends in '/' and does not exist yet, so the first copy must create it. The second
// copy to the same name must overwrite it, leaving "newer".
TEST(ArchiveNames, CopyCreatesTheFolderAndReplacesASameNamedFile) {
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("work.xlsx"));
    const QString folder = dir.filePath(QStringLiteral("Zenobit/eKreta/"));
    ASSERT_TRUE(writeFile(source, "new"));
    EXPECT_TRUE(archivecopy::CopyToArchive(source, folder, QStringLiteral("a.xlsx")));
    ASSERT_TRUE(writeFile(source, "newer"));
    EXPECT_TRUE(archivecopy::CopyToArchive(source, folder, QStringLiteral("a.xlsx")));
    EXPECT_EQ(readFile(folder + QStringLiteral("a.xlsx")), QByteArray("newer"));
    // Pupils' grades: readable by the user only, whatever the source's mode.
    ::chmod(QFile::encodeName(source).constData(), 0644);
    // The source is set to 0644 just before this copy, and the copy must still come out as 0600.
    EXPECT_TRUE(archivecopy::CopyToArchive(source, folder, QStringLiteral("c.xlsx")));
    struct stat st {};
    ASSERT_EQ(stat(QFile::encodeName(folder + QStringLiteral("c.xlsx")).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    // A source file that does not exist makes the copy fail.
    EXPECT_FALSE(archivecopy::CopyToArchive(dir.filePath(QStringLiteral("none.xlsx")), folder,
                                            QStringLiteral("b.xlsx")));
}

} // namespace
