#include "support/TempHome.h"
#include "support/WaitFor.h"

#include <QDir>
#include <QFile>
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
    const QString privateTemp = home.path() + QStringLiteral("/tmp/zenobit-") +
                                QString::number(getuid()) + QLatin1Char('/');
    const QString cookieJar = privateTemp + QStringLiteral("zenobit_cookie2.dat");
    {
        QFile jar(cookieJar);
        ASSERT_TRUE(jar.open(QIODevice::WriteOnly));
        jar.write("# Netscape HTTP Cookie File\n");
    }

    QTemporaryDir otherRuntime;
    for (const bool withRuntimeFolder : {true, false}) {
        SCOPED_TRACE(withRuntimeFolder ? "another runtime folder" : "no runtime folder");
        QProcessEnvironment env = home.environment();
        if (withRuntimeFolder)
            env.insert(QStringLiteral("XDG_RUNTIME_DIR"), otherRuntime.path());
        else
            env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        QProcess second;
        QByteArray said;
        EXPECT_TRUE(refusedAsSecondCopy(second, env, said)) << said.toStdString();
        second.kill();
        second.waitForFinished(5000);
        EXPECT_TRUE(QFile::exists(cookieJar));
        EXPECT_EQ(first.state(), QProcess::Running);
    }
    first.kill();
    first.waitForFinished(5000);
}

// Someone else's folder (here a link) where the private temporary folder belongs: the program
// says so and ends before anything is written, neither there nor in the current folder.
TEST(Program, WithoutItsPrivateTemporaryFolderItDoesNotStart) {
    TempHome home;
    ASSERT_TRUE(home.isValid());
    writeStartLoginOff(home);
    QTemporaryDir elsewhere;
    QTemporaryDir workFolder;
    QDir().mkpath(home.path() + QStringLiteral("/tmp"));
    const QString privateTemp =
        home.path() + QStringLiteral("/tmp/zenobit-") + QString::number(getuid());
    ASSERT_TRUE(QFile::link(elsewhere.path(), privateTemp));

    QProcess zenobit;
    zenobit.setProcessEnvironment(home.environment());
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
    EXPECT_TRUE(said.contains(privateTemp.toUtf8())) << said.toStdString();
    zenobit.kill();
    zenobit.waitForFinished(5000);
    EXPECT_TRUE(QDir(elsewhere.path()).isEmpty());
    EXPECT_TRUE(QDir(workFolder.path()).isEmpty());
    EXPECT_FALSE(QDir(home.dataFolder() + QStringLiteral("eKreta")).exists());
}
