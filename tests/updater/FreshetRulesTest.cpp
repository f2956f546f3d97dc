/*
 * Table-driven unit tests of the updater's pure rules: each test calls one parsing, formatting,
 * path, signing or version-reading function directly with fixed inputs and compares the result
 * with expected values, with no demo site and no view. Most tests loop over a local Case array and
 * stream the input into the failure message, so a failing row names itself. The signature test
 * makes a throwaway libsodium key pair, so only its final checks touch the built-in key. The path
 * and installed-version tests build their files in a QTemporaryDir that is removed when the test
 * ends.
 */
#include "DownloadList.h"
#include "InstalledVersion.h"
#include "Parameters.h"
#include "SafePath.h"
#include "Signature.h"
#include "Texts.h"
#include "VersionInfo.h"
#include "VersionOrder.h"
#include "base/Settings.h"
#include "support/Utf8Text.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sodium.h>

using namespace freshet;

TEST(FreshetParameters, JoinedTrimmedAndSplitAtTheFirstTwoStars) {
    struct Case {
        QStringList arguments;
        bool ok;
        const char *version;
        const char *url;
        const char *folder;
    };
    const Case cases[] = {
        {{}, false, "", "", ""},
        {{L("1.21.08.22")}, false, "", "", ""},
        {{L("1.21.08.22*http://h/u/")}, false, "", "", ""},
        {{L("1.21.08.22*http://h/u/*/opt/z/")}, true, "1.21.08.22", "http://h/u/", "/opt/z/"},
        {{L("1.21.08.22*http://h/u*/opt/z")}, true, "1.21.08.22", "http://h/u/", "/opt/z/"},
        {{L("  1.0*"), L("http://h/u/"), L("*/home/a"), L("b/Zenobit program  ")},
         true,
         "1.0",
         "http://h/u/",
         "/home/a b/Zenobit program/"},
        {{L("1.0**")}, true, "1.0", "", ""},
        {{L("0.00.00.00* http://h/u/ * /opt/z/*x")},
         true,
         "0.00.00.00",
         "http://h/u/",
         "/opt/z/*x/"},
    };
    for (const Case &c : cases) {
        const auto p = ParseUpdateParameters(c.arguments);
        // ASSERT rather than EXPECT: a wrongly accepted or refused row would make the field checks
        // meaningless, so the test stops at the first such row.
        ASSERT_EQ(p.has_value(), c.ok) << c.arguments.join(L("|")).toStdString();
        if (!p)
            continue;
        EXPECT_EQ(p->usedVersion, L(c.version));
        EXPECT_EQ(p->updateFolderUrl, L(c.url));
        EXPECT_EQ(p->targetFolder, L(c.folder));
    }
    // Self-replace mode needs exactly one argument equal to slash followed by backslash; any extra
    // character or extra argument does not count.
    EXPECT_TRUE(IsSelfReplace({L("/\\")}));
    EXPECT_FALSE(IsSelfReplace({L("/\\x")}));
    EXPECT_FALSE(IsSelfReplace({L("1.0*u*f"), L("/\\")}));
}

// The parent folder drops the last segment of a slash-ended URL, so ".../update/zenobit_update/"
// gives ".../update/". A one-segment or empty URL has no parent and yields an empty string. The
// counter address puts download.php in that parent, with the last segment as path= and the version
// as vers=.
TEST(FreshetParameters, ParentFolderAndCounterAddress) {
    EXPECT_EQ(ParentFolderUrl(L("http://h:81/update/zenobit_update/")), L("http://h:81/update/"));
    EXPECT_EQ(ParentFolderUrl(L("u/")), QString());
    EXPECT_EQ(ParentFolderUrl(QString()), QString());
    EXPECT_EQ(DownloadCounterUrl(L("http://h/update/zenobit_update/"), L("1.22.01.10")),
              L("http://h/update/download.php?path=zenobit_update&vers=1.22.01.10"));
}

// A list is read as groups of three line-feed-ended lines: published name, local path, comment. A
// group counts once its first two lines end in a line feed. A missing or unended comment reads as
// empty. Anything shorter at the end is dropped, and carriage returns stay in the fields.
TEST(FreshetDownloadList, FieldRules) {
    using E = DownloadEntry;
    struct Case {
        const char *what;
        QByteArray text;
        QList<DownloadEntry> entries;
    };
    const Case cases[] = {
        {"two groups",
         "a.txt\na.txt\nElső\nb.dll\nsub/b.dll\nMásodik\n",
         {E{L("a.txt"), L("a.txt"), L("Első")}, E{L("b.dll"), L("sub/b.dll"), L("Második")}}},
        {"a carriage return stays in the field",
         "a.txt\r\nb.txt\r\nc\r\n",
         {E{L("a.txt\r"), L("b.txt\r"), L("c\r")}}},
        {"last comment without its line feed is empty",
         "a\nb\nmegjegyzés",
         {E{L("a"), L("b"), QString()}}},
        {"names without a comment", "a\nb\n", {E{L("a"), L("b"), QString()}}},
        {"a trailing half group is ignored", "a\nb\nc\nd\n", {E{L("a"), L("b"), L("c")}}},
        {"a remote name without its line feed is ignored",
         "a\nb\nc\nd",
         {E{L("a"), L("b"), L("c")}}},
        {"empty", "", {}},
        {"empty fields stand as they are", "\n\n\n", {E{QString(), QString(), QString()}}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ParseDownloadList(c.text), c.entries) << c.what;
}

TEST(FreshetVersionInfo, NormalisedFileVersionAndShortForm) {
    struct Case {
        const char *read;
        const char *normalised;
        const char *shortForm;
    };
    const Case cases[] = {
        {"2.14.1.6", "2.14.01.06", "2.14"},
        {"2.1.0.12", "2.01.00.12", "2.01"},
        {"2", "2", "2"},
        {"2.1", "2.01", "2.01"},
        {"1.21.08.22", "1.21.08.22", "1.21"},
        {"3.123.4", "3.123.04", "3.123"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(NormaliseFileVersion(L(c.read)), L(c.normalised)) << c.read;
        EXPECT_EQ(ShortFileVersion(L(c.normalised)), L(c.shortForm)) << c.read;
    }
}

TEST(FreshetVersionInfo, BlockValuesByLanguageAndMissingKeysReadAsTheirNames) {
    // The default instance is expected to carry this build's own version block, so these values
    // must change with the build's resources.
    const MibVersionInfo own;
    EXPECT_EQ(own.FileVersion(), L("2.14.01.06"));
    EXPECT_EQ(own.FileVersionShort(), L("2.14"));
    EXPECT_EQ(own.ProductVersion(), L("2.00.00.00"));
    EXPECT_EQ(own.ProductName(), L("Freshet"));
    EXPECT_EQ(own.Lang(), L("040E04E2"));

    // Keys are looked up as StringFileInfo\<Lang>\<Key>. Under the default language only the
    // FileVersion entry matches, and it is normalised ("3.1.2" reads "3.01.02"). ProductName falls
    // back to its key name until setLang makes the other entry match.
    MibVersionInfo other({{L("StringFileInfo\\040E04E2\\FileVersion"), L("3.1.2")},
                          {L("StringFileInfo\\040904E4\\ProductName"), L("Updater")}});
    EXPECT_EQ(other.FileVersion(), L("3.01.02"));
    EXPECT_EQ(other.ProductName(), L("ProductName"));
    other.setLang(L("040904E4"));
    EXPECT_EQ(other.ProductName(), L("Updater"));
    EXPECT_EQ(other.FileVersion(), L("FileVersion"));
    EXPECT_EQ(other.Comments(), L("Comments"));

    // With no entries at all, FileVersion reads empty instead of its key name, unlike a missing
    // key in a non-empty map.
    MibVersionInfo none{QMap<QString, QString>()};
    EXPECT_EQ(none.FileVersion(), QString());
}

// Totals under 1024 are shown in bytes. A total of 2048 is shown in whole kilobytes, truncated, so
// 2047 of 2048 bytes reads as 1 KB.
TEST(FreshetTexts, ProgressInBytesOrKilobytesAndBothLanguages) {
    const Texts &en = TextsFor(Language::English);
    const Texts &hu = TextsFor(Language::Hungarian);
    EXPECT_EQ(ProgressText(0, 500, en), L("( 0 / 500 Byte )"));
    EXPECT_EQ(ProgressText(500, 500, en), L("( 500 / 500 Byte )"));
    EXPECT_EQ(ProgressText(0, 1023, en), L("( 0 / 1023 Byte )"));
    EXPECT_EQ(ProgressText(0, 2048, en), L("( 0 / 2 KB )"));
    EXPECT_EQ(ProgressText(1024, 2048, hu), L("( 1 / 2 KB )"));
    EXPECT_EQ(ProgressText(2047, 2048, hu), L("( 1 / 2 KB )"));
    // Message texts must match character for character, including leading and trailing spaces and
    // the \r that breaks lines, because the demo tests compare whole box texts.
    EXPECT_EQ(en.usageError, L("Wrog usage!\rThe program need data to work properly!"));
    EXPECT_EQ(hu.usageError,
              L("Hibás használat!\rA program nem kapta meg a működéséhez szükséges adatokat!"));
    EXPECT_EQ(hu.question, L("   Ennek a programnak elérhető az új verziója!   \r"
                             "   Letöltsem most azonnal?"));
    EXPECT_EQ(en.fileFailed, L(" File not found!"));
    EXPECT_EQ(hu.fileFailed, L(" Nem találom a file-t! "));
}

TEST(FreshetSafePath, OnlyInsideTheTargetFolder) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The root is canonicalised so that the expected strings, built by plain concatenation, match
    // what TargetPath returns.
    const QString root = QFileInfo(dir.path()).canonicalFilePath();
    const QString target = root + L("/program/");
    ASSERT_TRUE(QDir().mkpath(target + L("doc")));
    ASSERT_TRUE(QDir().mkpath(root + L("/outside")));
    // A link inside that leads out.
    ASSERT_TRUE(QFile::link(root + L("/outside"), target + L("link")));

    struct Case {
        const char *name;
        const char *expected; // relative to target; nullptr: refused
    };
    // Accepted names may use backslashes, which become slashes, and may name subfolders that do
    // not exist yet. Refused: any ".." or "." segment, absolute paths with either slash, drive
    // letters with or without a slash, empty segments from doubled slashes, an empty name, a
    // carriage return, any path onto or through the link that leads out, and a name that is an
    // existing folder.
    const Case cases[] = {
        {"zenobit", "zenobit"},
        {"doc/Zenobit.pdf", "doc/Zenobit.pdf"},
        {"doc\\Zenobit.pdf", "doc/Zenobit.pdf"},
        {"new/sub/file.txt", "new/sub/file.txt"},
        {"../kivul.txt", nullptr},
        {"doc/../../kivul.txt", nullptr},
        {"..\\kivul.txt", nullptr},
        {"/etc/passwd", nullptr},
        {"\\etc\\passwd", nullptr},
        {"C:\\Windows\\x.dll", nullptr},
        {"c:x.dll", nullptr},
        {"./zenobit", nullptr},
        {"doc//x", nullptr},
        {"", nullptr},
        {"name\r", nullptr},
        {"link/x.txt", nullptr},
        {"link", nullptr},
        {"doc", nullptr},
    };
    for (const Case &c : cases) {
        const auto path = TargetPath(target, L(c.name));
        if (c.expected)
            EXPECT_EQ(path.value_or(L("refused")), target + L(c.expected)) << c.name;
        else
            EXPECT_FALSE(path.has_value()) << c.name << " -> " << path->toStdString();
    }
    // A target folder that does not exist refuses even a plain name.
    EXPECT_FALSE(TargetPath(root + L("/nincs/"), L("a.txt")).has_value());
}

TEST(FreshetSignature, CoversContentVersionAndPlace) {
    // libsodium must be initialised before keys are made or messages signed.
    ASSERT_GE(sodium_init(), 0);
    unsigned char pk[crypto_sign_PUBLICKEYBYTES];
    unsigned char sk[crypto_sign_SECRETKEYBYTES];
    crypto_sign_keypair(pk, sk);
    const QByteArray publicKey(reinterpret_cast<const char *>(pk), sizeof pk);
    const QByteArray secretKey(reinterpret_cast<const char *>(sk), sizeof sk);

    // Feeding the data in two pieces checks that adding piecewise gives the same digest every time
    // the same content is hashed.
    auto hashOf = [](const QByteArray &data) {
        ContentHash hash;
        // Fed in pieces, as a transfer arrives.
        hash.add(data.left(3));
        hash.add(data.mid(3));
        return hash.finish();
    };
    const QByteArray content = "a Zenobit program fájlja";
    const QByteArray signature =
        SignMessage(secretKey, SignedMessage(L("1.22"), L("zenobit"), hashOf(content)));
    // The signature text is parsed from hex with a trailing CRLF, which the parser must accept.
    const auto parsed = ParseSignatureText(signature.toHex() + "\r\n");
    ASSERT_TRUE(parsed.has_value());
    EXPECT_TRUE(VerifySignature(publicKey, SignedMessage(L("1.22"), L("zenobit"), hashOf(content)),
                                *parsed));
    // Another file, another place, another (older) release, another key: all refused.
    EXPECT_FALSE(VerifySignature(
        publicKey, SignedMessage(L("1.22"), L("zenobit"), hashOf(content + "!")), *parsed));
    EXPECT_FALSE(VerifySignature(publicKey, SignedMessage(L("1.22"), L("freshet"), hashOf(content)),
                                 *parsed));
    EXPECT_FALSE(VerifySignature(publicKey, SignedMessage(L("1.21"), L("zenobit"), hashOf(content)),
                                 *parsed));
    // The built-in key is not the fresh one, so a signature that is valid under the fresh key
    // fails here.
    EXPECT_FALSE(VerifySignature(BuiltInPublicKey(),
                                 SignedMessage(L("1.22"), L("zenobit"), hashOf(content)), *parsed));

    // Freshet's own copy is signed apart: its signature never passes for a release file of the
    // same version, name and content (the site publishes it beside Freshet's copy, where
    // anyone can fetch it), nor the reverse.
    const QByteArray program =
        SignMessage(secretKey, ProgramSignedMessage(L("2.14.01.06"), hashOf(content)));
    // A program signature passes only under ProgramSignedMessage with the same version and content
    // hash.
    EXPECT_TRUE(VerifySignature(publicKey, ProgramSignedMessage(L("2.14.01.06"), hashOf(content)),
                                program));
    EXPECT_FALSE(VerifySignature(
        publicKey, SignedMessage(L("2.14.01.06"), L("freshet"), hashOf(content)), program));
    EXPECT_FALSE(
        VerifySignature(publicKey, ProgramSignedMessage(L("1.22"), hashOf(content)), *parsed));
    EXPECT_FALSE(VerifySignature(
        publicKey, ProgramSignedMessage(L("2.14.01.06"), hashOf(content + "!")), program));

    // A hex text cut to 126 characters (63 bytes) and a 128-character text that is not hex are
    // both refused; a libsodium detached signature is 64 bytes, or 128 hex characters.
    EXPECT_FALSE(ParseSignatureText(signature.toHex().left(126)));
    EXPECT_FALSE(ParseSignatureText(QByteArray(128, 'g')));
    // 32 bytes is the size of a libsodium Ed25519 public key.
    EXPECT_EQ(BuiltInPublicKey().size(), 32);
}

TEST(FreshetInstalledVersion, ReadFromTheClientProgramsMarkWithinItsBound) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The tag is scanned for and the value read up to the next line feed, within the byte bound
    // passed in (256 KiB in the loop).
    const QByteArray tag = versionorder::InstalledVersionTag;
    struct Case {
        const char *name;
        QByteArray content;
        const char *version;
    };
    // A value that is not a version is skipped and the scan goes on. No line feed, a 60-character
    // value, a tag starting past 300000 bytes (beyond the 262144-byte bound) and no tag at all
    // each give an empty string.
    const Case cases[] = {
        {"at the start", tag + "1.22.01.10\n", "1.22.01.10"},
        // The mark straddles the pieces the file is read in.
        {"across pieces", QByteArray(65536 - 10, 'x') + tag + "2.3\n" + QByteArray(9, 'y'), "2.3"},
        {"after a false start", tag + "nem verzió\n" + tag + "1.5\n", "1.5"},
        {"unended", QByteArray(70000, 'x') + tag + "1.22", ""},
        {"too long", tag + QByteArray(60, '1') + "\n", ""},
        {"past the bound", QByteArray(300000, 'x') + tag + "1.22\n", ""},
        {"none", QByteArray(200000, 'x'), ""},
    };
    for (const Case &c : cases) {
        // Every row reuses the same file, truncated and rewritten, so no row sees an earlier row's
        // bytes.
        const QString path = dir.filePath(L("zenobit"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.content);
        file.close();
        EXPECT_EQ(InstalledClientVersion(path, 256 * 1024), L(c.version)) << c.name;
    }
    // A file that does not exist reads as empty, here with the default bound.
    EXPECT_EQ(InstalledClientVersion(dir.filePath(L("nincs"))), QString());
    // The real client carries its own version.
    EXPECT_EQ(InstalledClientVersion(L(ZENOBIT_EXE)), L(programVersion));
}
