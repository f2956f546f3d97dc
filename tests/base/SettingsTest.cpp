/*
 * Tests the settings module through its free functions, using TempFolders for paths inside a
 * QTemporaryDir. Saves go through Messages over a MessageRecorder, so any message box a save shows
 * can be checked. The tests cover the default cut rules, the exact saved layout, a save/load round
 * trip, name sorting, and tolerant parsing that clamps hand-edited values. They also cover font
 * text conversion, first-run folder creation and file migration, the read size limit, archive
 * clean-up by age, permissions, and failed-save reporting.
 */
#include "base/Settings.h"
#include "support/MessageRecorder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>
#include <utime.h>

namespace {

// Returns an empty array when the file can't be opened, so a missing file reads like an empty one.
QByteArray readAll(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Keeps only the permission bits (mask 0777), so 0600 compares without file-type bits; −1 means
// stat failed.
int modeOf(const QString &path) {
    struct stat st {};
    return stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 0777) : -1;
}

// ASSERT_TRUE in this helper only returns from the helper. The calling test goes on after a failed
// open, though the failure is still recorded.
void writeFile(const QString &path, const QByteArray &data) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
}

// Only the program folder is made here; the temporary and data folders are left for the code under
// test to create. Each path ends in "/" because file names are appended to them directly.
struct TempFolders {
    QTemporaryDir dir;
    Folders folders;
    TempFolders() {
        QDir(dir.path()).mkpath(QStringLiteral("exe"));
        folders.exeFolder = dir.path() + QStringLiteral("/exe/");
        folders.tempFolder = dir.path() + QStringLiteral("/tmp/");
        folders.dataFolder = dir.path() + QStringLiteral("/Documents/Zenobit/");
    }
};

// Fixes every value the save writes apart from the settings themselves, so the output can match a
// stored file byte for byte.
SettingsWriteInfo fixedInfo() {
    SettingsWriteInfo info;
    info.lastDate = QDateTime(QDate(2026, 12, 16), QTime(9, 5, 7));
    info.updatePage = QStringLiteral("http://frissites.example/update/zenobit/");
    info.copyright = QStringLiteral("Copyright (c) Zenobit fejlesztők");
    info.locale = QLocale(QLocale::Hungarian, QLocale::Hungary);
    return info;
}

} // namespace

TEST(Settings, DefaultRulesAreTheDocumentedTexts) {
    const QString pairs15 = QStringLiteral(",0,10").repeated(15);
    EXPECT_EQ(CutRuleTeacher, QStringLiteral("St,0,1,1,0,R1,20,1,10") + pairs15 +
                                  QStringLiteral(",R2,20,0,10") + pairs15 +
                                  QStringLiteral(",R3,20,0,10") + pairs15 + QStringLiteral(",Vg"));
    EXPECT_EQ(CutRuleClass,
              QStringLiteral("St,0,1,1,0,R1,20,1,10,1,6") + QStringLiteral(",0,10").repeated(14) +
                  QStringLiteral(",R2,20,1,5,1,5") + QStringLiteral(",0,10").repeated(14) +
                  QStringLiteral(",R3,20,0,10") + pairs15 + QStringLiteral(",Vg"));
    // Each rule has 5 leading fields, three blocks of a label, three numbers and 15 number pairs
    // (34 fields each), and a final Vg. That gives 5 + 3 × 34 + 1 = 108 fields, with R1, R2 and R3
    // at indexes 5, 39 and 73.
    for (const QString &r : {CutRuleTeacher, CutRuleRoom, CutRuleStudent, CutRuleClass}) {
        const QStringList parts = r.split(QLatin1Char(','));
        ASSERT_EQ(parts.size(), 108);
        EXPECT_EQ(parts[5], QStringLiteral("R1"));
        EXPECT_EQ(parts[39], QStringLiteral("R2"));
        EXPECT_EQ(parts[73], QStringLiteral("R3"));
    }
    // Room and Student have 0,1 in fields 3 and 4 where Teacher and Class have 1,0. Student shares
    // Class's 1,6 pair at the start of R1.
    EXPECT_TRUE(CutRuleRoom.startsWith(QStringLiteral("St,0,1,0,1,R1,20,1,10,0,10")));
    EXPECT_TRUE(CutRuleStudent.startsWith(QStringLiteral("St,0,1,0,1,R1,20,1,10,1,6,0,10")));
}

TEST(Settings, SavedFileMatchesTheGoldenLayoutByteForByte) {
    TempFolders t;
    // The data folder's path is replaced by <DATA>/ after saving, and the program folder is fixed.
    // Together these make the paths written into the file the same on every run.
    t.folders.exeFolder = QStringLiteral("/opt/zenobit/");
    t.folders.dataFolder = t.dir.path() + QStringLiteral("/");
    Settings s;
    s.OldDay = 60.5;
    s.Color1 = 0x00123456;
    s.EmExit = 90;
    s.StartLogin = false;
    s.namesList = {QStringLiteral("Őri Ákos <ori.akos>"), QStringLiteral("Alma Béla <alma.b>")};
    SortNames(s.namesList);
    s.Display = QStringLiteral("Liberation Sans,11,1");
    MessageRecorder rec;
    ASSERT_TRUE(SaveSettings(t.folders, s, fixedInfo(), Messages(&rec)));

    QByteArray written = readAll(t.folders.dataFolder + QStringLiteral("zenobit.ini"));
    written.replace(t.folders.dataFolder.toUtf8(), "<DATA>/");
    const QByteArray golden =
        readAll(QStringLiteral(ZENOBIT_FIXTURES_DIR "/settings/zenobit-golden.ini"));
    // Guards against a missing fixture, which readAll would turn into an empty array and a
    // confusing comparison.
    ASSERT_FALSE(golden.isEmpty());
    EXPECT_EQ(written.toStdString(), golden.toStdString());
    // A successful save shows no message box.
    EXPECT_TRUE(rec.boxes.isEmpty());
}

TEST(Settings, SaveThenLoadRestoresEveryValueAndColor3Color4StayFixed) {
    TempFolders t;
    Settings s;
    s.SaveSetupMessage = true;
    s.UpdateView = true;
    s.Update = false;
    s.EmExit = 120;
    s.Color2 = 0x00FFEEDD;
    s.Vagas[2] = CutRuleClass;
    s.namesList = {QStringLiteral("Zsák Zoltán <zsak>"), QStringLiteral("ábel anna <abel>")};
    SortNames(s.namesList);
    s.OrarendListPrint2 = QStringLiteral("Arial,9,3");
    // This save comes before any load could create the folders. The data folder sits two levels
    // below the temporary folder, and a save whose parent folder is missing fails, as the last
    // test shows.
    CreateDataFolders(t.folders);
    MessageRecorder rec;
    ASSERT_TRUE(SaveSettings(t.folders, s, fixedInfo(), Messages(&rec)));

    // Colours 3 and 4 edited by hand have no effect and are written anew.
    const QString path = t.folders.dataFolder + QStringLiteral("zenobit.ini");
    QByteArray text = readAll(path);
    // Only Color3's value in the file is changed. The second save must still write the original,
    // which shows the file's Color3 is never taken in.
    text.replace("Color3=$00DC0525", "Color3=$00000001");
    writeFile(path, text);

    Settings loaded;
    LoadSettings(t.folders, loaded);
    EXPECT_TRUE(loaded.SaveSetupMessage);
    EXPECT_TRUE(loaded.UpdateView);
    EXPECT_FALSE(loaded.Update);
    EXPECT_EQ(loaded.EmExit, 120);
    EXPECT_EQ(loaded.Color2, 0x00FFEEDDu);
    EXPECT_EQ(loaded.Vagas[2], CutRuleClass);
    EXPECT_EQ(loaded.namesList, s.namesList);
    EXPECT_EQ(loaded.OrarendListPrint2, QStringLiteral("Arial,9,3"));
    ASSERT_TRUE(SaveSettings(t.folders, loaded, fixedInfo(), Messages(&rec)));
    EXPECT_TRUE(readAll(path).contains("Color3=$00DC0525\r\n"));
}

// The expected order ignores case and keeps accented letters next to their base letters: ábel
// before Anna, ödön right after Olga.
TEST(Settings, NamesAreSortedTheHungarianWayWithoutRegardToCase) {
    QStringList names = {QStringLiteral("Zoltán <z>"), QStringLiteral("ödön <o2>"),
                         QStringLiteral("Olga <o1>"),  QStringLiteral("ábel <a2>"),
                         QStringLiteral("Anna <a1>"),  QStringLiteral("Csaba <cs>"),
                         QStringLiteral("Cecil <c>")};
    SortNames(names);
    EXPECT_EQ(names, (QStringList{QStringLiteral("ábel <a2>"), QStringLiteral("Anna <a1>"),
                                  QStringLiteral("Cecil <c>"), QStringLiteral("Csaba <cs>"),
                                  QStringLiteral("Olga <o1>"), QStringLiteral("ödön <o2>"),
                                  QStringLiteral("Zoltán <z>")}));
    // Adding the same name twice keeps one copy. It goes to its sorted place: index 2, between
    // Anna and Cecil.
    AddName(names, QStringLiteral("Béla <b>"));
    AddName(names, QStringLiteral("Béla <b>"));
    EXPECT_EQ(names.count(QStringLiteral("Béla <b>")), 1);
    EXPECT_EQ(names.indexOf(QStringLiteral("Béla <b>")), 2);
}

TEST(Settings, ReadingFallsBackToDefaultsForMissingOrBadValues) {
    const Settings defaults;
    struct Case {
        const char *text;
        std::function<void(const Settings &)> check;
    };
    const std::vector<Case> cases = {
        {"",
         [&](const Settings &s) {
             EXPECT_EQ(s.EmExit, 60);
             EXPECT_TRUE(s.SaveSetup);
             EXPECT_TRUE(s.namesList.isEmpty());
             EXPECT_EQ(s.Color1, defaults.Color1);
         }},
        {"[Main]\nEmExit=abc\nSaveSetup=maybe\nOldDay=x\n",
         [&](const Settings &s) {
             // Unreadable numbers and flags keep their defaults: EmExit 60, SaveSetup true, OldDay
             // 60.
             EXPECT_EQ(s.EmExit, 60);
             EXPECT_TRUE(s.SaveSetup);
             EXPECT_EQ(s.OldDay, 60.0);
         }},
        {"[Names]\r\nCount=3\r\nName1=Béla <b>\r\nName3=Anna <a>\r\n",
         [](const Settings &s) {
             // Count=3 with Name2 missing adds a placeholder entry for it, and the list is sorted,
             // placeholder first. The \? in the literal only avoids a trigraph.
             EXPECT_EQ(s.namesList,
                       (QStringList{QStringLiteral("?? <?\?>"), QStringLiteral("Anna <a>"),
                                    QStringLiteral("Béla <b>")}));
         }},
        {"[names]\ncount=999999999999\nName1=X <x>\n",
         [](const Settings &s) {
             // An absurd count does not create millions of entries.
             EXPECT_LE(s.namesList.size(), 10000);
             // The lower-case section and key are still read, and the one named entry is there
             // despite the huge count.
             EXPECT_TRUE(s.namesList.contains(QStringLiteral("X <x>")));
         }},
        {"[Colors]\nColor1=$00ABCDEF\nColor2=12345\nColor3=$00000000\n",
         [](const Settings &s) {
             // A $ prefix is read as hex and a bare number as decimal.
             EXPECT_EQ(s.Color1, 0x00ABCDEFu);
             EXPECT_EQ(s.Color2, 12345u);
         }},
        {"[Colors]\nColor1=$zz\nColor2=-5\n",
         [&](const Settings &s) {
             // Neither bad hex nor a negative number replaces the default.
             EXPECT_EQ(s.Color1, defaults.Color1);
             EXPECT_EQ(s.Color2, defaults.Color2);
         }},
        {"[MAIN]\nstartlogin=0\nUpdate = 0 \n",
         [](const Settings &s) {
             // Section and key names match in any case, and spaces around a key and its value are
             // trimmed.
             EXPECT_FALSE(s.StartLogin);
             EXPECT_FALSE(s.Update);
         }},
        // Comments, the first of two equal keys, the first '=' as the separator, a key
        // before any section or under an empty header is no key of [Main].
        {"EmExit=100\n[Main]\n;EmExit=110\n  EmExit = 120 \nEmExit=130\nStartLogin=0=1\n[ "
         "]\nUpdate=0\n",
         [](const Settings &s) {
             EXPECT_EQ(s.EmExit, 120);
             // StartLogin's value is "0=1", which is not a valid flag, so the default true stays.
             EXPECT_TRUE(s.StartLogin);
             EXPECT_TRUE(s.Update);
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        c.check(ParseSettingsText(QString::fromUtf8(c.text)));
    }
}

TEST(Settings, HandEditedNumbersAndFontSizesAreHeldToWhatTheProgramOffers) {
    struct Case {
        const char *text;
        int emExit;
        double oldDay;
        const char *display;
        const char *print;
    };
    // From the cases, the limits are: EmExit 30 to 180, OldDay 1 to 3650 (NaN keeps 60), display
    // size 7 to 20, print size 6 to 72. Style numbers are masked to 15, and a negative style
    // becomes 0.
    const Case cases[] = {
        // A countdown this short would stop waiting for curl before it has started.
        {"EmExit=3", 30, 60, "Arial,12,0", "Arial,12,0"},
        {"EmExit=0", 30, 60, "Arial,12,0", "Arial,12,0"},
        {"EmExit=-5", 30, 60, "Arial,12,0", "Arial,12,0"},
        {"EmExit=5000", 180, 60, "Arial,12,0", "Arial,12,0"},
        {"EmExit=45\nOldDay=30", 45, 30, "Arial,12,0", "Arial,12,0"},
        {"OldDay=-7", 60, 1, "Arial,12,0", "Arial,12,0"},
        {"OldDay=1e300", 60, 3650, "Arial,12,0", "Arial,12,0"},
        {"OldDay=nan", 60, 60, "Arial,12,0", "Arial,12,0"},
        // Too big or too small to read; style bits beyond the four known ones dropped.
        {"[Font]\nDisplay=Arial,5000,255\nOrarendListPrint1=Arial,5000,255", 60, 60, "Arial,20,15",
         "Arial,72,15"},
        {"[Font]\nDisplay=Liberation Serif,1,2\nOrarendListPrint1=Arial,0,0", 60, 60,
         "Liberation Serif,7,2", "Arial,6,0"},
        {"[Font]\nDisplay=Arial,-3,-1\nOrarendListPrint1=Arial,14,1", 60, 60, "Arial,7,0",
         "Arial,14,1"},
        // Not a font text at all: kept, and read as Arial 12 where it is used.
        {"[Font]\nDisplay=Arial\nOrarendListPrint1=x,y,z", 60, 60, "Arial", "x,y,z"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        // [Main] is put first so the bare keys of each case land in that section; the [Font] cases
        // open their own section after it.
        const Settings s =
            ParseSettingsText(QStringLiteral("[Main]\n") + QString::fromUtf8(c.text));
        EXPECT_EQ(s.EmExit, c.emExit);
        EXPECT_EQ(s.OldDay, c.oldDay);
        EXPECT_EQ(s.Display, QString::fromUtf8(c.display));
        EXPECT_EQ(s.OrarendListPrint1, QString::fromUtf8(c.print));
        // Whatever text was kept, the display font built from it stays within 7 to 20 points. This
        // includes unreadable texts, which fall back to size 12.
        const QFont display = SettingTextToFont(s.Display);
        EXPECT_GE(display.pointSize(), 7);
        EXPECT_LE(display.pointSize(), 20);
    }
}

TEST(Settings, FontTextRoundTripAndBadTextGivesArial12) {
    QFont f(QStringLiteral("Liberation Serif"), 14);
    f.setBold(true);
    f.setUnderline(true);
    // Bold plus underline gives the style number 5.
    EXPECT_EQ(FontToSettingText(f), QStringLiteral("Liberation Serif,14,5"));
    const QFont back = SettingTextToFont(QStringLiteral("Liberation Serif,14,5"));
    EXPECT_EQ(back.family(), QStringLiteral("Liberation Serif"));
    EXPECT_EQ(back.pointSize(), 14);
    EXPECT_TRUE(back.bold());
    EXPECT_FALSE(back.italic());
    EXPECT_TRUE(back.underline());
    // A non-numeric size, too few or too many fields, empty text and size 0 all give the fallback
    // font: size 12 with no style.
    for (const char *bad : {"Arial,nagy,0", "Arial,12", "", "Times,12,1,2", "Times,0,0"}) {
        const QFont g = SettingTextToFont(QString::fromLatin1(bad));
        EXPECT_EQ(g.family(), QStringLiteral("Arial")) << bad;
        EXPECT_EQ(g.pointSize(), 12) << bad;
        EXPECT_FALSE(g.bold() || g.italic() || g.underline() || g.strikeOut()) << bad;
    }
}

TEST(Settings, FirstRunCreatesFoldersAndProgramFolderFileIsReadOnce) {
    TempFolders t;
    // On first run a file found only in the program folder is read, then removed.
    writeFile(t.folders.exeFolder + QStringLiteral("zenobit.ini"), "[Main]\r\nEmExit=33\r\n");
    Settings s;
    LoadSettings(t.folders, s);
    for (const QString &sub : {QStringLiteral("doc"), QStringLiteral("pdf"), QStringLiteral("txt"),
                               QStringLiteral("xls"), QStringLiteral("eKreta")})
        EXPECT_TRUE(QDir(t.folders.dataFolder + sub).exists()) << sub.toStdString();
    EXPECT_EQ(s.EmExit, 33);
    EXPECT_FALSE(QFile::exists(t.folders.exeFolder + QStringLiteral("zenobit.ini")));

    // With a file in both folders the data folder's wins; the program folder's goes.
    writeFile(t.folders.dataFolder + QStringLiteral("zenobit.ini"), "[Main]\nEmExit=44\n");
    writeFile(t.folders.exeFolder + QStringLiteral("zenobit.ini"), "[Main]\nEmExit=55\n");
    LoadSettings(t.folders, s);
    EXPECT_EQ(s.EmExit, 44);
    EXPECT_FALSE(QFile::exists(t.folders.exeFolder + QStringLiteral("zenobit.ini")));
}

TEST(Settings, ARunawayFileIsReadOnlyAsFarAsItsLimit) {
    TempFolders t;
    const QString path = t.folders.dataFolder + QStringLiteral("zenobit.ini");
    // The settings, then a line without end across the limit that would set EmExit again.
    QByteArray text = "[Main]\r\nEmExit=77\r\n";
    // The first two lines are 19 bytes, and the filler stops 4 bytes short of the limit.
    // "EmExit=5" therefore starts 2 bytes before the limit and ends past it, so its line is never
    // whole. Read, it would be clamped to 30, so 77 below shows it was skipped.
    text += QByteArray(MaxSettingsFileSize - text.size() - 4, ';') + "\r\nEmExit=5\r\n";
    ASSERT_GT(text.size(), MaxSettingsFileSize);
    CreateDataFolders(t.folders);
    writeFile(path, text);
    Settings s;
    LoadSettings(t.folders, s);
    EXPECT_EQ(s.EmExit, 77);
    // The cut falls inside a line: the last whole line before it is the last one read.
    text = "[Main]\r\nEmExit=77\r\n" + QByteArray(MaxSettingsFileSize - 20, ';') +
           "\r\nEmExit=12345\r\n";
    writeFile(path, text);
    LoadSettings(t.folders, s);
    EXPECT_EQ(s.EmExit, 77);
}

TEST(Settings, ArchiveCleanUpDeletesOnlyOldFilesOfTheFolderItself) {
    TempFolders t;
    CreateDataFolders(t.folders);
    const QString archive = t.folders.archiveFolder();
    QDir(archive).mkpath(QStringLiteral("regi"));
    // Ages are set against this fixed time, which CleanArchive receives in place of the clock.
    const QDateTime now(QDate(2026, 12, 16), QTime(12, 0));
    auto makeDated = [&](const QString &path, int daysAgo) {
        writeFile(path, "x");
        const time_t when = time_t(now.addDays(-daysAgo).toSecsSinceEpoch());
        utimbuf times{when, when};
        // Both access and modification times are set to the same past moment.
        ASSERT_EQ(utime(QFile::encodeName(path).constData(), &times), 0);
    };
    // A file 61 days old must go and one 59 days old must stay, so the age limit lies between
    // them. The 100-day file in a subfolder stays because only the folder itself is cleaned.
    makeDated(archive + QStringLiteral("old.xlsx"), 61);
    makeDated(archive + QStringLiteral("recent.xlsx"), 59);
    makeDated(archive + QStringLiteral("regi/old.xlsx"), 100);
    CleanArchive(t.folders, now);
    EXPECT_FALSE(QFile::exists(archive + QStringLiteral("old.xlsx")));
    EXPECT_TRUE(QFile::exists(archive + QStringLiteral("recent.xlsx")));
    EXPECT_TRUE(QFile::exists(archive + QStringLiteral("regi/old.xlsx")));
}

TEST(Settings, SavedNamesAndTheDownloadFolderAreTheUsersOnly) {
    // With umask 022, new files get 0644 and folders 0755. The 0600 and 0700 checked below must
    // therefore come from the save itself.
    const mode_t savedMask = ::umask(022);
    TempFolders t;
    // Left open by an earlier version: both are closed on the next start and save.
    QDir().mkpath(t.folders.archiveFolder());
    ::chmod(QFile::encodeName(t.folders.archiveFolder()).constData(), 0755);
    const QString ini = t.folders.dataFolder + QStringLiteral("zenobit.ini");
    writeFile(ini, "[Main]\r\n");
    ASSERT_EQ(modeOf(ini), 0644);

    CreateDataFolders(t.folders);
    MessageRecorder rec;
    Messages messages(&rec);
    Settings s;
    s.namesList << QStringLiteral("Kiss Anna <kiss.anna>");
    const bool saved = SaveSettings(t.folders, s, fixedInfo(), messages);
    ::umask(savedMask);

    // The umask is restored before the first ASSERT, since a failed ASSERT would return early and
    // leave 022 in place for later tests.
    ASSERT_TRUE(saved);
    EXPECT_EQ(modeOf(ini), 0600);
    EXPECT_EQ(modeOf(t.folders.archiveFolder()), 0700);
    // Exports are the user's to share: they follow the umask.
    EXPECT_EQ(modeOf(t.folders.docFolder()), 0755);
    EXPECT_EQ(modeOf(t.folders.pdfFolder()), 0755);
}

TEST(Settings, FailedSaveIsAlwaysReported) {
    TempFolders t;
    // A data folder that cannot be written (its parent does not exist).
    t.folders.dataFolder = t.dir.path() + QStringLiteral("/missing/nowhere/");
    // The failure box shows whether or not SaveSetupMessage asks for save messages, each time with
    // the same caption, text and information icon.
    for (const bool asked : {false, true}) {
        Settings s;
        s.SaveSetupMessage = asked;
        MessageRecorder rec;
        EXPECT_FALSE(SaveSettings(t.folders, s, fixedInfo(), Messages(&rec)));
        ASSERT_EQ(rec.boxes.size(), 1) << asked;
        EXPECT_EQ(rec.boxes[0].caption, QStringLiteral("Hibakód: Sy99999"));
        EXPECT_EQ(rec.boxes[0].text, QStringLiteral("INI file mentése nem sikerült!"));
        EXPECT_EQ(rec.boxes[0].icon, MessageBackend::Icon::Information);
    }
}
