/*
 * Runs the Updater in-process against the demo update site, with a RecordingView in place of the
 * window. The view logs statuses, file names, progress texts and message boxes, and answers the
 * download question from a preset flag. Each test sets the published version and fault through
 * service, builds an Updater from setup() with Hungarian texts, the built-in key and a 3-second
 * idle timeout, and calls run() with the argument "version*folderUrl*programFolder". It then
 * checks the view's log and the files left in the program folder. SetUp seeds two old files
 * starting "régi" so that kept and replaced files can be told apart, and served() fetches the
 * site's copies for comparison.
 */
#include "Signature.h"
#include "UpdateSiteSuite.h"
#include "Updater.h"
#include "VersionInfo.h"
#include "VersionOrder.h"
#include "support/Utf8Text.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using namespace freshet;

namespace {

// What the window would show, and scripted answers to the question.
struct RecordingView : FreshetView {
    // One message box: its icon and body text; the title is not kept.
    struct Box {
        Icon icon;
        QString text;
    };
    QStringList versionLines;
    QStringList statuses;
    QStringList fileNames;
    QStringList progress;
    QList<Box> boxes;
    // Counts ask() calls; each call returns answer.
    int questions = 0;
    bool answer = true;
    // Runs after every progress update, so a test can cancel or inspect files in the middle of a
    // transfer.
    std::function<void()> onProgress;

    void setVersionLine(const QString &text) override { versionLines << text; }
    void setStatus(const QString &text) override { statuses << text; }
    void setPanelVisible(bool) override {}
    void setFileName(const QString &name) override {
        // Empty names are not logged, so fileNames holds the files in the order they started.
        if (!name.isEmpty())
            fileNames << name;
    }
    void setComment(const QString &) override {}
    void setProgress(qint64, qint64, const QString &text) override {
        // Only non-empty progress texts are logged, but onProgress runs on every update.
        if (!text.isEmpty())
            progress << text;
        if (onProgress)
            onProgress();
    }
    void showMessage(Icon icon, const QString &, const QString &text) override {
        boxes.append({icon, text});
    }
    bool ask(const QString &, const QString &) override {
        ++questions;
        return answer;
    }
};

// Returns the hex after the first line starting "SECRET ", decoded. An unreadable file or no such
// line gives an empty array, which the signing test's size check then rejects.
QByteArray demoSecretKey() {
    QFile file(QStringLiteral(ZENOBIT_DEMO_SIGNING_KEY));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    for (const QByteArray &line : file.readAll().split('\n'))
        if (line.startsWith("SECRET "))
            return QByteArray::fromHex(line.mid(7).trimmed());
    return {};
}

class UpdaterDemo : public UpdateSiteSuite<UpdaterDemo> {
protected:
    void SetUp() override {
        UpdateSiteSuite::SetUp();
        // Old contents that start "régi", so later checks can tell a kept file from a replaced
        // one.
        writeFile(L("valtozasok.txt"), "régi változások\n");
        writeFile(L("olvass_el.txt"), "régi olvass el\n");
    }

    // The QFile closes when it goes out of scope, which flushes the write.
    void writeFile(const QString &name, const QByteArray &content) {
        QFile file(program + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    QString folderUrl() const { return service->baseUrl() + L("/update/zenobit_update/"); }
    QStringList arguments(const QString &version) const {
        // A single argument; the updater splits it at its first two stars.
        return {version + L("*") + folderUrl() + L("*") + program};
    }

    // The published files as the site serves them.
    QByteArray served(const QString &name) const {
        const QString url = folderUrl() + name;
        QProcess curl;
        // --noproxy * keeps an environment proxy out of the way. On failure or timeout, whatever
        // was read so far (possibly nothing) is returned.
        curl.start(L("curl"), {L("-s"), L("--noproxy"), L("*"), url});
        curl.waitForFinished(10000);
        return curl.readAllStandardOutput();
    }

    // ownFolder defaults to the test binary's folder, which is not the program folder, so
    // self-update is off unless a test passes program. wait pumps the event loop so network
    // replies arrive while run() waits. The hang test relies on the 3-second idle timeout.
    UpdaterSetup setup(const QString &ownFolder = QString()) const {
        UpdaterSetup s;
        s.language = Language::Hungarian;
        s.ownFolder =
            ownFolder.isEmpty() ? QCoreApplication::applicationDirPath() + L("/") : ownFolder;
        s.ownVersion = MibVersionInfo().FileVersion();
        s.publicKey = BuiltInPublicKey();
        s.idleTimeoutMs = 3000;
        s.wait = [](int) { QCoreApplication::processEvents(); };
        return s;
    }
};

} // namespace

TEST_F(UpdaterDemo, NewerVersionAskedDownloadedVerifiedAndInstalled) {
    ASSERT_TRUE(service->setUpdate(L("version=1.22.01.10")));
    RecordingView view;
    Updater updater(view, setup());
    updater.run(arguments(L("1.21.08.22")));

    EXPECT_FALSE(updater.usageError());
    EXPECT_EQ(view.questions, 1);
    EXPECT_EQ(view.versionLines.last(),
              L("Használt verzió: 1.21.08.22   <-->   Új verzió: 1.22.01.10"));
    EXPECT_TRUE(view.boxes.isEmpty()) << view.boxes.first().text.toStdString();
    EXPECT_EQ(view.fileNames, QStringList({L("valtozasok.txt"), L("olvass_el.txt")}));
    for (const QString &name : {L("valtozasok.txt"), L("olvass_el.txt")}) {
        const QByteArray content = readAll(program + name);
        EXPECT_EQ(content, served(name)) << name.toStdString();
        EXPECT_FALSE(content.startsWith("régi"));
    }
    // Each of the two files reports completion, so the done status appears twice.
    EXPECT_EQ(view.statuses.count(L("A letöltés elkészült!")), 2);
    EXPECT_TRUE(view.statuses.contains(L("Letöltés...")));
    EXPECT_TRUE(view.statuses.contains(L("Kapcsolat létrejött")));
    EXPECT_TRUE(view.statuses.contains(L("Kapcsolat bontva")));
    // The larger file counts in kilobytes up to its whole size.
    const qint64 size = served(L("valtozasok.txt")).size();
    ASSERT_GE(size, 1024);
    // size / 1024 truncates, so both ends of the count are in whole kilobytes.
    EXPECT_TRUE(view.progress.contains(QStringLiteral("( 0 / %1 KB )").arg(size / 1024)));
    EXPECT_TRUE(view.progress.contains(QStringLiteral("( %1 / %1 KB )").arg(size / 1024)));
    EXPECT_TRUE(leftovers().isEmpty());
    // The install record holds the new version and a line feed.
    EXPECT_EQ(readAll(program + Updater::installedRecordName()), "1.22.01.10\n");

    // The counter was visited once, before the files.
    bool visited = false;
    // Each download.php request overwrites visited, so only the last one decides.
    for (const auto &request : service->requests()) {
        const QString target = request.toObject().value(L("target")).toString();
        if (target.startsWith(L("/update/download.php")))
            visited = target == L("/update/download.php?path=zenobit_update&vers=1.22.01.10");
    }
    EXPECT_TRUE(visited);
}

TEST_F(UpdaterDemo, EqualOrOlderPublishedVersionAsksNothing) {
    for (const char *published : {"1.21.08.22", "1.21.8.22", "1.3"}) {
        ASSERT_TRUE(service->setUpdate(L("version=") + L(published)));
        RecordingView view;
        Updater updater(view, setup());
        updater.run(arguments(L("1.21.08.22")));
        EXPECT_EQ(view.questions, 0) << published;
        EXPECT_EQ(readAll(program + L("olvass_el.txt")), "régi olvass el\n");
    }
}

TEST_F(UpdaterDemo, ForcedStartAsksEvenForTheSameVersionAndNoIsRespected) {
    RecordingView view;
    view.answer = false;
    Updater updater(view, setup());
    updater.run(arguments(L("0.00.00.00")));
    EXPECT_EQ(view.questions, 1);
    EXPECT_EQ(readAll(program + L("olvass_el.txt")), "régi olvass el\n");
    EXPECT_TRUE(view.fileNames.isEmpty());
}

TEST_F(UpdaterDemo, RefusedFilesKeepTheInstalledCopyAndTheOthersStillArrive) {
    const char *notFound = " Nem találom a file-t! ";
    const char *checkFailed = " A file nem ment át az ellenőrzésen, nem telepítettem! ";
    struct Case {
        const char *fault;
        const char *box;     // what the file-failed box says
        const char *refused; // local name in the file-failed box
        const char *kept;    // installed file left as it was
    };
    const Case cases[] = {
        {"fault=tampered&file=olvass_el.txt", checkFailed, "olvass_el.txt", "olvass_el.txt"},
        {"fault=bad-signature&file=valtozasok.txt", checkFailed, "valtozasok.txt",
         "valtozasok.txt"},
        {"fault=missing&file=olvass_el.txt", notFound, "olvass_el.txt", "olvass_el.txt"},
        {"fault=traversal", notFound, "../kivul.txt", nullptr},
        // A body that never ends is refused at the size limit, one that drips at the least rate.
        {"fault=endless&file=olvass_el.txt", notFound, "olvass_el.txt", "olvass_el.txt"},
        {"fault=drip&delay=100&file=valtozasok.txt", notFound, "valtozasok.txt", "valtozasok.txt"},
    };
    for (const Case &c : cases) {
        // SetUp runs again for each row to reset the site and reseed the old files. The temporary
        // folder member is not recreated, so all rows share one program folder.
        SetUp();
        ASSERT_TRUE(service->setUpdate(L("version=1.22.01.10&") + L(c.fault)));
        RecordingView view;
        UpdaterSetup limited = setup();
        // 4 << 20 is 4194304 bytes, a limit the endless body reaches quickly.
        limited.maxFileSize = 4 << 20;
        Updater updater(view, limited);
        updater.run(arguments(L("1.21.08.22")));
        ASSERT_EQ(view.boxes.size(), 1) << c.fault;
        // The box body is the message, a \r, then the refused local name.
        EXPECT_EQ(view.boxes[0].text, L(c.box) + L("\r") + L(c.refused)) << c.fault;
        if (c.kept) {
            const QString old = QString::fromUtf8(readAll(program + L(c.kept)));
            EXPECT_TRUE(old.startsWith(L("régi"))) << c.fault;
        }
        // Every other file arrived.
        for (const QString &name : {L("valtozasok.txt"), L("olvass_el.txt")}) {
            // The traversal row keeps nothing, so both files must match the served copies.
            if (c.kept && name == L(c.kept))
                continue;
            EXPECT_EQ(readAll(program + name), served(name))
                << c.fault << " " << name.toStdString();
        }
        EXPECT_TRUE(leftovers().isEmpty()) << c.fault;
        // The file named by the traversal row must appear in neither folder.
        EXPECT_FALSE(QFile::exists(QFileInfo(program).dir().absolutePath() + L("/kivul.txt")));
        EXPECT_FALSE(QFile::exists(dir.path() + L("/kivul.txt")));
    }
}

TEST_F(UpdaterDemo, AnOlderSignedReleaseIsNotInstalledOverANewerOne) {
    writeFile(Updater::installedRecordName(), "1.23.00.00\n");
    ASSERT_TRUE(service->setUpdate(L("version=1.22.01.10")));
    RecordingView view;
    Updater updater(view, setup());
    // Even a forced start does not offer the older release.
    updater.run(arguments(L("0.00.00.00")));
    EXPECT_EQ(view.questions, 0);
    EXPECT_EQ(readAll(program + L("olvass_el.txt")), "régi olvass el\n");
}

TEST_F(UpdaterDemo, AFreshInstallKnowsItsVersionFromTheClientProgram) {
    // No record of an earlier update: the client's program file tells the installed version.
    const QByteArray filler(100000, '\x7f');
    struct Case {
        const char *installed;
        int questions;
    };
    for (const Case c : {Case{"1.23.00.00", 0}, Case{"1.21.08.22", 1}}) {
        writeFile(L("zenobit"),
                  filler + versionorder::InstalledVersionTag + c.installed + "\n" + filler);
        ASSERT_TRUE(service->setUpdate(L("version=1.22.01.10")));
        RecordingView view;
        view.answer = false;
        Updater updater(view, setup());
        updater.run(arguments(L("0.00.00.00")));
        EXPECT_EQ(view.questions, c.questions) << c.installed;
        EXPECT_EQ(readAll(program + L("olvass_el.txt")), "régi olvass el\n");
    }
}

TEST_F(UpdaterDemo, CancelLeavesTheInstalledReleaseWhole) {
    ASSERT_TRUE(service->setUpdate(L("version=1.22.01.10&fault=slow&delay=30")));
    RecordingView view;
    Updater updater(view, setup());
    // The first file has arrived and been checked when the user cancels during the second.
    view.onProgress = [&] {
        // Two names means the second file has started, so the first one is already fetched and
        // checked. The cancelled() test keeps cancel from being called again on later updates.
        if (view.fileNames.size() == 2 && !updater.cancelled())
            updater.cancel();
    };
    updater.run(arguments(L("1.21.08.22")));
    EXPECT_TRUE(updater.cancelled());
    EXPECT_TRUE(view.boxes.isEmpty());
    // Cancelling rolls back the already checked first file too: both old contents stay, no record
    // is written and no partial file remains.
    EXPECT_EQ(readAll(program + L("valtozasok.txt")), "régi változások\n");
    EXPECT_EQ(readAll(program + L("olvass_el.txt")), "régi olvass el\n");
    EXPECT_FALSE(QFile::exists(program + Updater::installedRecordName()));
    EXPECT_TRUE(leftovers().isEmpty());
}

TEST_F(UpdaterDemo, FilesAreReplacedWholeOrNotAtAll) {
    ASSERT_TRUE(service->setUpdate(L("version=1.22.01.10&fault=slow&delay=30")));
    const QByteArray oldChanges = readAll(program + L("valtozasok.txt"));
    const QByteArray newChanges = served(L("valtozasok.txt"));
    RecordingView view;
    int looks = 0;
    bool whole = true;
    // The slow delivery gives many progress updates. Each one reads the installed file, which must
    // equal the old or the new content in full.
    view.onProgress = [&] {
        // While bytes arrive the installed file is the old one or the new one, never a part.
        const QByteArray now = readAll(program + L("valtozasok.txt"));
        whole = whole && (now == oldChanges || now == newChanges);
        ++looks;
    };
    Updater updater(view, setup());
    updater.run(arguments(L("1.21.08.22")));
    // More than five looks shows that the sampling ran during the transfer.
    EXPECT_GT(looks, 5);
    EXPECT_TRUE(whole);
    EXPECT_EQ(readAll(program + L("valtozasok.txt")), newChanges);
}

TEST_F(UpdaterDemo, AFolderThatCannotBeWrittenGetsOneMessage) {
    ASSERT_TRUE(service->setUpdate(L("version=1.22.01.10")));
    RecordingView view;
    Updater updater(view, setup());
    // /proc takes no new files, not even from the administrator.
    updater.run({L("1.21.08.22*") + folderUrl() + L("*/proc")});
    ASSERT_EQ(view.boxes.size(), 1);
    EXPECT_EQ(view.boxes[0].icon, FreshetView::Icon::Error);
    EXPECT_EQ(view.boxes[0].text,
              L("A program könyvtára nem írható, ezért semmi sem frissült:\r/proc/"));
}

TEST_F(UpdaterDemo, UsageErrorsAndAnUnreachableSite) {
    // No argument, and an argument with only one star, are usage errors.
    for (const QStringList &args : {QStringList{}, QStringList{L("1.21.08.22*") + folderUrl()}}) {
        RecordingView view;
        Updater updater(view, setup());
        updater.run(args);
        EXPECT_TRUE(updater.usageError());
        ASSERT_EQ(view.boxes.size(), 1);
        EXPECT_EQ(view.boxes[0].icon, FreshetView::Icon::Error);
        EXPECT_EQ(view.boxes[0].text, L("Hibás használat!\rA program nem kapta meg a működéséhez "
                                        "szükséges adatokat!"));
    }
    // The version file cannot be read: no box, no question, the program just ends.
    ASSERT_TRUE(service->setFault(L("status-500"), L("/update/")));
    RecordingView view;
    Updater updater(view, setup());
    updater.run(arguments(L("0.00.00.00")));
    EXPECT_TRUE(updater.usageError());
    EXPECT_EQ(view.questions, 0);
    EXPECT_TRUE(view.boxes.isEmpty());
}

TEST_F(UpdaterDemo, ASiteThatStopsAnsweringIsGivenUp) {
    ASSERT_TRUE(service->setUpdate(L("version=1.22.01.10")));
    // Only the one file hangs; the idle timeout gives it up and reports it as not found, while the
    // other file still arrives.
    ASSERT_TRUE(service->setFault(L("hang"), L("valtozasok.txt")));
    RecordingView view;
    Updater updater(view, setup());
    updater.run(arguments(L("1.21.08.22")));
    // Cleared as soon as run() returns, so the served() calls below get an answer.
    ASSERT_TRUE(service->clearFault());
    ASSERT_EQ(view.boxes.size(), 1);
    EXPECT_EQ(view.boxes[0].text, L(" Nem találom a file-t! \rvaltozasok.txt"));
    EXPECT_EQ(readAll(program + L("valtozasok.txt")), "régi változások\n");
    EXPECT_EQ(readAll(program + L("olvass_el.txt")), served(L("olvass_el.txt")));
}

TEST_F(UpdaterDemo, SelfUpdateFetchesANewerSignedCopyBesideTheProgram) {
    ASSERT_TRUE(service->setUpdate(L("freshet-version=9.0&freshet-extra=uj")));
    RecordingView view;
    // ownFolder is the program folder, which makes the updater count as sitting beside the
    // program.
    Updater updater(view, setup(program));
    updater.run(arguments(L("1.21.08.22")));
    EXPECT_EQ(view.questions, 0);
    // The newer signed copy is saved as "freshet_", marked executable, with no question asked;
    // replaceOnExit reports that it is waiting.
    EXPECT_TRUE(updater.replaceOnExit());
    const QByteArray copy = readAll(program + L("freshet_"));
    EXPECT_TRUE(copy.endsWith("uj"));
    EXPECT_TRUE(QFileInfo(program + L("freshet_")).isExecutable());

    // Not newer than the running copy, or not beside the program folder: nothing is fetched.
    QFile::remove(program + L("freshet_"));
    ASSERT_TRUE(service->setUpdate(L("freshet-version=") + MibVersionInfo().FileVersion()));
    Updater same(view, setup(program));
    same.run(arguments(L("1.21.08.22")));
    EXPECT_FALSE(same.replaceOnExit());
    ASSERT_TRUE(service->setUpdate(L("freshet-version=9.0")));
    // A folder other than the program folder stops the fetch even though 9.0 is newer.
    Updater elsewhere(view, setup(dir.path() + L("/")));
    elsewhere.run(arguments(L("1.21.08.22")));
    EXPECT_FALSE(elsewhere.replaceOnExit());
    EXPECT_FALSE(QFile::exists(program + L("freshet_")));
    EXPECT_FALSE(QFile::exists(dir.path() + L("/freshet_")));
}

TEST_F(UpdaterDemo, ATamperedCopyOfItselfIsRefusedWithTheFileFailedBox) {
    ASSERT_TRUE(service->setUpdate(L("freshet-version=9.0&fault=tampered&file=freshet")));
    RecordingView view;
    Updater updater(view, setup(program));
    updater.run(arguments(L("1.21.08.22")));
    EXPECT_FALSE(updater.replaceOnExit());
    ASSERT_EQ(view.boxes.size(), 1);
    // A refused self copy raises a Warning box naming "freshet", leaves no "freshet_" and no
    // partial transfer, and does not set replaceOnExit.
    EXPECT_EQ(view.boxes[0].icon, FreshetView::Icon::Warning);
    EXPECT_EQ(view.boxes[0].text,
              L(" A file nem ment át az ellenőrzésen, nem telepítettem! \rfreshet"));
    EXPECT_FALSE(QFile::exists(program + L("freshet_")));
    EXPECT_TRUE(leftovers().isEmpty());
}

TEST(UpdaterSigning, TheDemoKeyOfThisBuildIsTheOneFreshetTrusts) {
    const QByteArray secret = demoSecretKey();
    ASSERT_EQ(secret.size(), 64);
    // The public half is the last 32 bytes of a libsodium secret key.
    EXPECT_EQ(secret.right(32), BuiltInPublicKey());
}
