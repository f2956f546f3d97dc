/*
 * Tests the start-up helpers: reading slash-prefixed command-line switches, placing a window near
 * the main one on a screen, deleting leftover temporary files by name prefix, and sending the
 * toolkit's own settings file into a chosen folder. The table-driven tests run each case under
 * SCOPED_TRACE, so a failure names the input that caused it. The settings-folder test points the
 * toolkit back to its usual folder at the end, so tests run after it in the same process write
 * there again.
 */
#include "app/Startup.h"

#include <QColorDialog>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The cases show these rules. The switch letter matches in either case. The later of two equal
// switches wins. Values are cut to 100 characters, not 100 UTF-16 units. An argument without the
// leading slash, with an unknown letter or without the colon is ignored. /? sets help even with
// text after it, and the other switches are still read. Only the first colon separates, so
// "/p:a:b/c" keeps "a:b/c" whole.
TEST(CommandLine, PrefixesValuesAndOrder) {
    // 120 plain letters are over the limit, so the expected user name is the first 100 of them.
    const QString long120 = QString(120, QLatin1Char('x'));
    // 99 letters and then an emoji (two UTF-16 units) as the 100th character.
    const QString emoji = QString::fromUtf8("\xF0\x9F\x94\x91");
    // This is 100 characters in 101 UTF-16 units. A cut counted in units would split the emoji, so
    // the case with "yz" appended expects exactly this string back.
    const QString emoji100 = QString(99, QLatin1Char('x')) + emoji;
    struct Case {
        QStringList args;
        bool help;
        QString user;
        QString password;
    };
    const std::vector<Case> cases = {
        {{}, false, {}, {}},
        {{QStringLiteral("/u:kovacs.anna"), QStringLiteral("/p:Titok 1")},
         false,
         QStringLiteral("kovacs.anna"),
         QStringLiteral("Titok 1")},
        {{QStringLiteral("/U:Nagy"), QStringLiteral("/P:JELSZO")},
         false,
         QStringLiteral("Nagy"),
         QStringLiteral("JELSZO")},
        {{QStringLiteral("/?"), QStringLiteral("/u:tanar")}, true, QStringLiteral("tanar"), {}},
        {{QStringLiteral("/?extra")}, true, {}, {}},
        {{QStringLiteral("/u:elso"), QStringLiteral("/u:masodik")},
         false,
         QStringLiteral("masodik"),
         {}},
        {{QStringLiteral("/u:") + long120}, false, QString(100, QLatin1Char('x')), {}},
        {{QStringLiteral("/u:") + emoji100 + QStringLiteral("yz")}, false, emoji100, {}},
        {{QStringLiteral("/p:") + emoji.repeated(120)}, false, {}, emoji.repeated(100)},
        {{QStringLiteral("/u:")}, false, {}, {}},
        {{QStringLiteral("u:nev"), QStringLiteral("-u:nev"), QStringLiteral("/x:nev"),
          QStringLiteral("/u")},
         false,
         {},
         {}},
        {{QStringLiteral("/p:a:b/c")}, false, {}, QStringLiteral("a:b/c")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.args.join(QLatin1Char(' ')).toStdString());
        const CommandLineOptions o = ParseCommandLine(c.args);
        EXPECT_EQ(o.help, c.help);
        EXPECT_EQ(o.loginName, c.user);
        EXPECT_EQ(o.password, c.password);
    }
}

// On each axis, the expected point is main − 40 + r if that lies between 0 and the screen size
// less 100 (1180 across, 800 down on this 1280×900 screen). Otherwise the main window's own
// coordinate is used. The two axes are decided separately: for main {10,10} with r (0,99), x falls
// back to 10 while y becomes 10 − 40 + 99 = 69.
TEST(PlaceNearMain, StaysOnTheScreenOrFallsBackToTheMainWindowEdge) {
    const QRect screen(0, 0, 1280, 900);
    struct Case {
        QPoint main;
        int rx, ry;
        QPoint expected;
    };
    const std::vector<Case> cases = {
        {{300, 200}, 50, 60, {310, 220}},  // ordinary offset: r - 40
        {{0, 0}, 0, 0, {0, 0}},            // would go negative: main edge
        {{10, 10}, 0, 99, {10, 69}},       // left negative, top fine
        {{1200, 300}, 99, 0, {1200, 260}}, // within 100 of the right edge
        {{1180, 300}, 0, 0, {1140, 260}},  // 1140 <= 1180: allowed
        {{1181, 300}, 99, 0, {1181, 260}}, // 1240 > 1180: main edge
        {{400, 840}, 40, 99, {400, 840}},  // bottom edge: main top
        {{400, 800}, 40, 40, {400, 800}},  // exactly 800 is still allowed
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.main.x() << "," << c.main.y());
        EXPECT_EQ(PlaceNearMainPosition(c.main, screen, c.rx, c.ry), c.expected);
    }
}

// Only files directly in the folder whose names start with the prefix are deleted. "zenobitx" goes
// even without an underscore, while a file with another prefix stays.
TEST(Startup, OldTempFilesAreDeletedButNotSubfoldersOrOtherFiles) {
    QTemporaryDir dir;
    const QString base = dir.path() + QStringLiteral("/");
    // The subfolder's own name matches the prefix, so its survival, with the file inside, shows
    // that folders are neither removed nor entered.
    QDir(base).mkpath(QStringLiteral("zenobit_sub"));
    for (const char *name : {"zenobit_data.dat", "zenobit_cookie1.dat", "zenobitx", "other.dat",
                             "zenobit_sub/zenobit_keep.dat"}) {
        QFile f(base + QString::fromLatin1(name));
        // Opening for writing creates each file empty; their contents play no part in the
        // deletion.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    DeleteOldTempFiles(base);
    EXPECT_FALSE(QFile::exists(base + QStringLiteral("zenobit_data.dat")));
    EXPECT_FALSE(QFile::exists(base + QStringLiteral("zenobit_cookie1.dat")));
    EXPECT_FALSE(QFile::exists(base + QStringLiteral("zenobitx")));
    EXPECT_TRUE(QFile::exists(base + QStringLiteral("other.dat")));
    EXPECT_TRUE(QFile::exists(base + QStringLiteral("zenobit_sub/zenobit_keep.dat")));
}

// The colour dialog writes its custom colours into a settings file of the user's when it
// closes; the program points that file into its private folder.
TEST(Startup, QtDialogsRememberIntoTheGivenFolder) {
    // The toolkit's settings are redirected before any dialog exists, so the file checked below
    // can only have been written into this folder.
    QTemporaryDir folder;
    KeepToolkitSettingsIn(folder.path());
    // A custom colour is set so that closing the dialog has colours to save.
    QColorDialog::setCustomColor(0, QColor(1, 2, 3));
    {
        QColorDialog dialog;
        dialog.setOption(QColorDialog::DontUseNativeDialog);
        dialog.show();
        dialog.reject();
    }
    // QtProject.conf is the toolkit's settings file name. Finding "customColors" in it shows the
    // write went into the given folder.
    QFile written(folder.filePath(QStringLiteral("QtProject.conf")));
    EXPECT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.readAll().contains("customColors"));
    // Later tests of this program write where Qt would.
    KeepToolkitSettingsIn(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
}
