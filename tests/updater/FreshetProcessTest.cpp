#include "UpdateSiteSuite.h"
#include "Updater.h"
#include "support/Utf8Text.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

using namespace freshet;

namespace {

// Waits (handling events) until the condition holds; false when the time ran out.
bool waitFor(const std::function<bool()> &condition, int ms) {
    QDeadlineTimer deadline(ms);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(50);
    }
    return true;
}

// The real Freshet, copied into a program folder of its own, against the demo update site.
class FreshetProcess : public UpdateSiteSuite<FreshetProcess> {
protected:
    void SetUp() override {
        UpdateSiteSuite::SetUp();
        freshet = program + L("freshet");
        ASSERT_TRUE(QFile::copy(QStringLiteral(FRESHET_EXE), freshet));
        original = readAll(freshet);
    }

    // Starts Freshet in update mode; the client's version equals the published one, so it asks
    // nothing and goes straight to its self-update check.
    void start(QProcess &process) {
        process.setProgram(freshet);
        process.setArguments(
            {L("1.21.08.22*") + service->baseUrl() + L("/update/zenobit_update/*") + program});
        process.setWorkingDirectory(dir.path());
        process.start();
        ASSERT_TRUE(process.waitForStarted(10000));
    }

    QString freshet;
    QByteArray original;
};

} // namespace

TEST_F(FreshetProcess, ReplacesItselfWithANewerSignedCopy) {
    ASSERT_TRUE(service->setUpdate(L("freshet-version=9.0&freshet-extra=uj-peldany")));
    QProcess process;
    start(process);
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    // The new copy, started with "/\", copies itself over the program file.
    const QByteArray expected = original + "uj-peldany";
    EXPECT_TRUE(waitFor([&] { return readAll(freshet) == expected; }, 30000))
        << readAll(freshet).size() << " bytes, " << expected.size() << " expected";
    EXPECT_TRUE(QFileInfo(freshet).isExecutable());

    // The next start removes the waiting copy and, with nothing newer, changes nothing.
    ASSERT_TRUE(service->setUpdate(L("freshet-version=1.0")));
    QProcess again;
    start(again);
    ASSERT_TRUE(again.waitForFinished(60000));
    EXPECT_FALSE(QFile::exists(program + L("freshet_")));
    EXPECT_EQ(readAll(freshet), expected);
}

TEST_F(FreshetProcess, KilledHalfwayLeavesTheProgramWholeAndTheNextRunCleansUp) {
    ASSERT_TRUE(service->setUpdate(L("freshet-version=9.0&freshet-extra=x&fault=slow&delay=50")));
    QProcess process;
    start(process);
    // Wait until the new copy is on its way (at this pace it takes about a minute), then end
    // Freshet the hard way.
    ASSERT_TRUE(waitFor(
        [&] {
            for (const auto &request : service->requests())
                if (request.toObject().value(L("path")).toString() == L("/update/freshet"))
                    return true;
            return false;
        },
        30000));
    QTest::qWait(1500);
    process.kill();
    ASSERT_TRUE(process.waitForFinished(10000));
    EXPECT_EQ(readAll(freshet), original);
    EXPECT_FALSE(QFile::exists(program + L("freshet_")));

    ASSERT_TRUE(service->setUpdate(L("freshet-version=1.0&fault=none")));
    QProcess again;
    start(again);
    ASSERT_TRUE(again.waitForFinished(60000));
    EXPECT_TRUE(leftovers().isEmpty());
    EXPECT_EQ(readAll(freshet), original);
}

TEST_F(FreshetProcess, RefusesATamperedCopyOfItself) {
    // The signature is made for the published copy; what arrives has other bytes.
    ASSERT_TRUE(service->setUpdate(L("freshet-version=9.0&fault=tampered&file=freshet")));
    QProcess process;
    start(process);
    ASSERT_TRUE(waitFor(
        [&] {
            for (const auto &request : service->requests())
                if (request.toObject().value(L("path")).toString() == L("/update/freshet"))
                    return true;
            return false;
        },
        30000));
    // The refused copy is named in a box that waits for the user; the program file stays.
    QTest::qWait(1500);
    EXPECT_EQ(process.state(), QProcess::Running);
    process.kill();
    ASSERT_TRUE(process.waitForFinished(10000));
    EXPECT_EQ(readAll(freshet), original);
    EXPECT_FALSE(QFile::exists(program + L("freshet_")));
    EXPECT_TRUE(leftovers().isEmpty());
}
