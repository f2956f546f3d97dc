#include "support/TempHome.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <gtest/gtest.h>

namespace {

void writeStartLoginOff(const TempHome &home) {
    QDir().mkpath(home.dataFolder());
    QFile ini(home.dataFolder() + QStringLiteral("zenobit.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[Main]\r\nStartLogin=0\r\n");
}

bool waitFor(const std::function<bool()> &condition, int ms) {
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > ms)
            return false;
        QTest::qWait(50);
    }
    return true;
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
    first.setProcessEnvironment(home.environment());
    first.start(QStringLiteral(ZENOBIT_EXE));
    ASSERT_TRUE(first.waitForStarted(10000));
    // The first copy has taken the lock once it has created its data folders.
    ASSERT_TRUE(waitFor([&] { return QDir(home.dataFolder() + QStringLiteral("eKreta")).exists(); },
                        30000));

    QProcess second;
    second.setProcessEnvironment(home.environment());
    second.start(QStringLiteral(ZENOBIT_EXE));
    ASSERT_TRUE(second.waitForStarted(10000));
    QByteArray said;
    const bool refused = waitFor(
        [&] {
            said += second.readAllStandardError();
            return said.contains("A Zenobit program már fut ezen a számítógépen!");
        },
        30000);
    EXPECT_TRUE(refused) << said.toStdString();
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
