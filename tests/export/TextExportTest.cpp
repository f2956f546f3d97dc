/*
 * Tests TextExport: UTF-8 text with CRLF line ends, form feeds and a footer, which appears under
 * its final name only after Close. A Cancel must keep an earlier file and leave no extra files,
 * and a failed Open must name the file.
 */
#include "export/TextExport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QByteArray ReadAll(const QString &path) {
    QFile file(path);
    // Gives an empty array when the file cannot be opened.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST(TextExport, WritesUtf8WithCrLfFormFeedsAndFooter) {
    QTemporaryDir dir;
    // The "txt" subfolder does not exist yet, so Open must create it.
    const QString name = dir.path() + QStringLiteral("/txt/Névsor.txt");
    TextExport text;
    QString error;
    ASSERT_TRUE(text.Open(name, &error)) << error.toStdString();
    text.WriteLine(QStringLiteral("Kovács Katalin, 9.a"));
    text.WriteLine(QString());
    text.WriteLine(QStringLiteral("\t1. \tŐri Zsófia"));
    text.WriteFormFeed();
    text.WriteFooter(QStringLiteral("2026. december 16.  9:05"));
    // Nothing appears under the final name before the export is complete.
    EXPECT_FALSE(QFile::exists(name));
    ASSERT_TRUE(text.Close(&error)) << error.toStdString();
    // The literal is split after \xA1 and \xB3 so that the letters c and f after them are not read
    // as more hex digits. An empty line gives a bare CRLF, and two empty lines stand between the
    // form feed's line and the footer.
    EXPECT_EQ(ReadAll(name), QByteArray("Kov\xC3\xA1"
                                        "cs Katalin, 9.a\r\n\r\n\t1. \t\xC5\x90ri Zs\xC3\xB3"
                                        "fia\r\n"
                                        "\f\r\n\r\n\r\n2026. december 16.  9:05\r\n"));
}

TEST(TextExport, FailuresNameTheFileAndKeepAnEarlierExport) {
    QTemporaryDir dir;
    const QString name = dir.path() + QStringLiteral("/old.txt");
    {
        QFile old(name);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("earlier export\r\n");
    }
    TextExport text;
    QString error;
    ASSERT_TRUE(text.Open(name, &error));
    text.WriteLine(QStringLiteral("half"));
    // The same object is then used again for the failing Open below.
    text.Cancel();
    EXPECT_EQ(ReadAll(name), QByteArray("earlier export\r\n"));
    // Only old.txt may remain, so no partly written file is left beside it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("old.txt")});

    // A folder that cannot be made (a file stands where it should be).
    const QString blocked = name + QStringLiteral("/inner/x.txt");
    // The path runs through old.txt, which is a file, so its folder cannot be made.
    EXPECT_FALSE(text.Open(blocked, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("x.txt"))) << error.toStdString();
}
