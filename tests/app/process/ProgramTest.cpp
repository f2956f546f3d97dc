#include "support/TempHome.h"
#include "support/WaitFor.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

void writeStartLoginOff(const TempHome &home) {
    QDir().mkpath(home.dataFolder());
    QFile ini(home.dataFolder() + QStringLiteral("zenobit.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[Main]\r\nStartLogin=0\r\n");
}

// Starts a copy in `home` and waits until it has taken the lock: it has by the time it has
// created its data folders.
void startFirstCopy(QProcess &first, const TempHome &home) {
    first.setProcessEnvironment(home.environment());
    first.start(QStringLiteral(ZENOBIT_EXE));
    ASSERT_TRUE(first.waitForStarted(10000));
    ASSERT_TRUE(waitFor([&] { return QDir(home.dataFolder() + QStringLiteral("eKreta")).exists(); },
                        30000));
}

// Starts another copy and waits for it to say that one already runs; `said` gets its words.
bool refusedAsSecondCopy(QProcess &second, const QProcessEnvironment &env, QByteArray &said) {
    second.setProcessEnvironment(env);
    second.start(QStringLiteral(ZENOBIT_EXE));
    if (!second.waitForStarted(10000))
        return false;
    return waitFor(
        [&] {
            said += second.readAllStandardError();
            return said.contains("A Zenobit program már fut ezen a számítógépen!");
        },
        30000);
}

// The private folders of this user's runs under `base`.
QStringList privateFolders(const QString &base) {
    return QDir(base).entryList({QStringLiteral("zenobit-%1-*").arg(getuid())},
                                QDir::Dirs | QDir::Hidden);
}

} // namespace

TEST(Program, StartAndCloseLeavesTheSettingsFileAndFolders) {
    TempHome home;
    ASSERT_TRUE(home.isValid());
    writeStartLoginOff(home);
    QProcess zenobit;
    zenobit.setProcessEnvironment(home.environment());
    zenobit.start(QStringLiteral(ZENOBIT_EXE), {QStringLiteral("--exit-after-start")});
    ASSERT_TRUE(zenobit.waitForFinished(60000)) << zenobit.readAllStandardError().toStdString();
    EXPECT_EQ(zenobit.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(zenobit.exitCode(), 0);
    for (const char *sub : {"doc", "pdf", "txt", "xls", "eKreta"})
        EXPECT_TRUE(QDir(home.dataFolder() + QString::fromLatin1(sub)).exists()) << sub;
    QFile ini(home.dataFolder() + QStringLiteral("zenobit.ini"));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    const QByteArray text = ini.readAll();
    QList<QByteArray> sections;
    for (const QByteArray &line : text.split('\n'))
        if (line.startsWith('['))
            sections << line.trimmed();
    EXPECT_EQ(sections, (QList<QByteArray>{"[Zenobit]", "[Main]", "[Colors]", "[Orarend]",
                                           "[Names]", "[Font]"}));
    EXPECT_TRUE(text.contains("StartLogin=0\r\nEmExit=60\r\n"));
    EXPECT_TRUE(text.contains("\r\n; Csak információs célból van ez a szekció.\r\n"));
}

TEST(Program, SecondCopyRefusesWhileTheFirstRuns) {
    TempHome home;
    ASSERT_TRUE(home.isValid());
    writeStartLoginOff(home);
    QProcess first;
    ASSERT_NO_FATAL_FAILURE(startFirstCopy(first, home));

    QProcess second;
    QByteArray said;
    EXPECT_TRUE(refusedAsSecondCopy(second, home.environment(), said)) << said.toStdString();
    EXPECT_TRUE(said.contains("Dupla indítás nem megengedett."));
    // The first copy is unaffected.
    EXPECT_EQ(first.state(), QProcess::Running);
    second.kill();
    second.waitForFinished(5000);
    first.kill();
    first.waitForFinished(5000);

    // Once the first has gone, a new copy starts normally.
    QProcess third;
    third.setProcessEnvironment(home.environment());
    third.start(QStringLiteral(ZENOBIT_EXE), {QStringLiteral("--exit-after-start")});
    ASSERT_TRUE(third.waitForFinished(60000));
    EXPECT_FALSE(third.readAllStandardError().contains("már fut"));
}

TEST(Program, ASecondCopyWithAnotherRuntimeFolderRefusesAndLeavesTheSessionAlone) {
    TempHome home;
    ASSERT_TRUE(home.isValid());
    writeStartLoginOff(home);
    QProcess first;
    ASSERT_NO_FATAL_FAILURE(startFirstCopy(first, home));
    // Past the first copy's own start-up clean-up, its session lives in its private folder.
    QTest::qWait(2000);
    // The session's runtime folder is private, so the private folder is made there.
    const QStringList made = privateFolders(home.path() + QStringLiteral("/run"));
    ASSERT_EQ(made.size(), 1);
    EXPECT_TRUE(privateFolders(home.path() + QStringLiteral("/tmp")).isEmpty());
    const QString cookieJar =
        home.path() + QStringLiteral("/run/") + made[0] + QStringLiteral("/zenobit_cookie2.dat");
    {
        QFile jar(cookieJar);
        ASSERT_TRUE(jar.open(QIODevice::WriteOnly));
        jar.write("# Netscape HTTP Cookie File\n");
    }

    // Whatever the second copy's runtime and temporary folders, it shares the data folder.
    QTemporaryDir otherRuntime;
    QTemporaryDir otherTemp;
    for (const bool withRuntimeFolder : {true, false}) {
        SCOPED_TRACE(withRuntimeFolder ? "another runtime folder" : "no runtime folder");
        QProcessEnvironment env = home.environment();
        if (withRuntimeFolder)
            env.insert(QStringLiteral("XDG_RUNTIME_DIR"), otherRuntime.path());
        else
            env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        env.insert(QStringLiteral("TMPDIR"), otherTemp.path());
        QProcess second;
        QByteArray said;
        EXPECT_TRUE(refusedAsSecondCopy(second, env, said)) << said.toStdString();
        second.kill();
        second.waitForFinished(5000);
        EXPECT_TRUE(QFile::exists(cookieJar));
        EXPECT_EQ(first.state(), QProcess::Running);
        // The refused copy took its own private folder away again.
        EXPECT_TRUE(privateFolders(otherTemp.path()).isEmpty());
        EXPECT_TRUE(privateFolders(otherRuntime.path()).isEmpty());
    }
    first.kill();
    first.waitForFinished(5000);
}

// Where the private temporary folder used to be made, someone else's folder or a link may
// wait: the program makes a new folder with a name nobody can guess instead, leaves the planted
// ones alone, removes what its own earlier runs left, and takes its folder away at the end.
TEST(Program, PlantedFoldersNeverStopTheStartAndLeftFoldersGo) {
    TempHome home;
    ASSERT_TRUE(home.isValid());
    writeStartLoginOff(home);
    QTemporaryDir elsewhere;
    const QString tmp = home.path() + QStringLiteral("/tmp");
    QDir().mkpath(tmp);
    const QString planted = tmp + QStringLiteral("/zenobit-") + QString::number(getuid());
    ASSERT_TRUE(QFile::link(elsewhere.path(), planted));
    ASSERT_TRUE(QFile::link(elsewhere.path(), planted + QStringLiteral("-linked")));
    // A folder an earlier run left behind, with a session file in it.
    const QString left = planted + QStringLiteral("-left01");
    ASSERT_TRUE(QDir().mkpath(left));
    ASSERT_TRUE(
        QFile::setPermissions(left, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    {
        QFile jar(left + QStringLiteral("/zenobit_cookie2.dat"));
        ASSERT_TRUE(jar.open(QIODevice::WriteOnly));
    }

    // Without a runtime folder the private folder goes into the shared temporary folder.
    QProcessEnvironment env = home.environment();
    env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    QProcess zenobit;
    zenobit.setProcessEnvironment(env);
    zenobit.start(QStringLiteral(ZENOBIT_EXE), {QStringLiteral("--exit-after-start")});
    ASSERT_TRUE(zenobit.waitForFinished(60000)) << zenobit.readAllStandardError().toStdString();
    EXPECT_EQ(zenobit.exitCode(), 0) << zenobit.readAllStandardError().toStdString();
    EXPECT_TRUE(QDir(home.dataFolder() + QStringLiteral("eKreta")).exists());
    EXPECT_TRUE(QDir(elsewhere.path()).isEmpty());
    EXPECT_TRUE(QFileInfo(planted).isSymLink());
    EXPECT_TRUE(QFileInfo(planted + QStringLiteral("-linked")).isSymLink());
    EXPECT_FALSE(QFileInfo::exists(left));
    EXPECT_EQ(privateFolders(tmp), QStringList{QStringLiteral("zenobit-%1-linked").arg(getuid())});
}

// With no folder where a private one can be made, the program says so and ends before anything
// is written, neither there nor in the current folder.
TEST(Program, WithoutAPrivateTemporaryFolderItDoesNotStart) {
    TempHome home;
    ASSERT_TRUE(home.isValid());
    writeStartLoginOff(home);
    QTemporaryDir workFolder;
    QProcessEnvironment env = home.environment();
    env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    // Nobody, the administrator included, makes folders in /proc.
    env.insert(QStringLiteral("TMPDIR"), QStringLiteral("/proc"));
    QProcess zenobit;
    zenobit.setProcessEnvironment(env);
    zenobit.setWorkingDirectory(workFolder.path());
    zenobit.start(QStringLiteral(ZENOBIT_EXE));
    ASSERT_TRUE(zenobit.waitForStarted(10000));
    QByteArray said;
    EXPECT_TRUE(waitFor(
        [&] {
            said += zenobit.readAllStandardError();
            return said.contains("A program ideiglenes mappája nem használható:");
        },
        30000))
        << said.toStdString();
    EXPECT_TRUE(said.contains("/proc/zenobit-")) << said.toStdString();
    zenobit.kill();
    zenobit.waitForFinished(5000);
    EXPECT_TRUE(QDir(workFolder.path()).isEmpty());
    EXPECT_FALSE(QDir(home.dataFolder() + QStringLiteral("eKreta")).exists());
}
