// Bad input from every side, against the demo service's fault switches and prepared files:
// each case must end with a clear message (or, where the data is still usable, none), no
// crash, no good file replaced by a bad one, and nothing written outside the program's folders.
#include "base/Settings.h"
#include "base/gui/DialogSeam.h"
#include "export/gui/ExportDialog.h"
#include "export/kinds/ExportKinds.h"
#include "grades/gui/AtRiskStudentsWindow.h"
#include "grades/gui/GradeWindowSet.h"
#include "service/catalogue/ReplyLimits.h"
#include "service/loaders/GradeLoaders.h"
#include "service/loaders/ReferenceLoaders.h"
#include "service/loaders/ReplyDocument.h"
#include "service/runner/DownloadText.h"
#include "service/runner/ErrorCodes.h"
#include "service/signin/KeepAlive.h"
#include "service/signin/SignIn.h"
#include "support/DemoClient.h"
#include "support/DemoService.h"
#include "support/DemoSuite.h"
#include "support/FakePrinter.h"
#include "support/MessageRecorder.h"
#include "support/ScriptedSignIn.h"
#include "support/Utf8Text.h"
#include "timetable/TimetableLoader.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <algorithm>

#include <functional>
#include <gtest/gtest.h>
#include <sys/mount.h>

namespace {

QByteArray ReadFile(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// One run of the client with the loaders it tries; nothing but its own temporary and data
// files may appear in its folder.
struct Client : DemoClient {
    using DemoClient::DemoClient;
    ReferenceLoaders loaders{context};
    GradeLoaders grades{context};
    TimetableLoader timetable{context.runner, context.session, context.messages, context.timetable};

    // Every file written, relative to the client's folder.
    QStringList writtenFiles() const {
        QStringList files;
        QDirIterator it(dir.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            files.append(QDir(dir.path()).relativeFilePath(it.next()));
        return files;
    }
    // Temporary files are the runner's own ("zenobit_..."); the data folder holds the archive.
    void expectOnlyOwnFiles(const char *why) const {
        for (const QString &file : writtenFiles()) {
            const bool temporary = file.startsWith(QStringLiteral("tmp/zenobit_")) &&
                                   !file.endsWith(QStringLiteral(".part"));
            const bool archived = file.startsWith(QStringLiteral("data/eKreta/"));
            EXPECT_TRUE(temporary || archived) << why << ": " << file.toStdString();
        }
    }
};

// A small file system of its own in place of a folder, so that a save really finds the disk
// full or the folder read-only (permissions alone do not stop root). Needs the right to mount.
class SmallDisk {
public:
    explicit SmallDisk(const QString &folder) : m_path(QFile::encodeName(folder)) {
        m_mounted = mount("zenobit-test", m_path.constData(), "tmpfs", 0, kOptions) == 0;
    }
    ~SmallDisk() {
        if (m_mounted)
            umount2(m_path.constData(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;
    bool mounted() const { return m_mounted; }
    bool makeWritable() {
        return mount("zenobit-test", m_path.constData(), "tmpfs", MS_REMOUNT, kOptions) == 0;
    }

private:
    static constexpr const char *kOptions = "size=4m,mode=0700";
    QByteArray m_path;
    bool m_mounted = false;
};

// The process's resident memory in KiB: "VmRSS" now, "VmHWM" its peak.
qint64 MemoryKiB(const char *field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray prefix = QByteArray(field) + ':';
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

// Starts a new peak, so that VmHWM tells what happened from here on; false where the kernel
// does not let it be reset.
bool ResetMemoryPeak() {
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
}

struct NoDialogs : DialogSeam {
    std::optional<QFont> chooseFont(const QFont &, QWidget *) override { return std::nullopt; }
    void showModal(QDialog &) override {}
};

class BadInputTable : public DemoSuite<BadInputTable> {
protected:
    void SetUp() override {
        DemoSuite::SetUp();
        service->clearFault();
    }
};

TEST_F(BadInputTable, BrokenRepliesShowAMessageAndKeepTheTables) {
    Client client(*service);
    ASSERT_TRUE(client.signIn(DemoService::classTeacher()));
    SharedTables &t = client.context.tables;
    ASSERT_TRUE(client.loaders.LoadOwnClass());
    const QString classId = t.OwnClass.Id;

    struct Loader {
        const char *name;
        const char *path;
        const char *caption;
        std::function<bool()> load;
    };
    const Loader loaders[] = {
        {"teachers", "GetTanar", "Hibakód: Sy01001", [&] { return client.loaders.LoadTeachers(); }},
        {"groups", "GetTanarTanitottTanulokFoglalkozasList", "Hibakód: Sy99990",
         [&] { return client.loaders.LoadGroups(); }},
        {"classes and groups", "GetOsztalyCsoportListByEvfolyam", "Hibakód: Sy01001",
         [&] { return client.loaders.LoadClassesAndGroups(); }},
        {"lessons to log", "GetNemNaplozottTanorakGrid", "Hibakód: Sy99990",
         [&] { return client.loaders.LoadLessonsToLog().has_value(); }},
        {"school weeks", "GetTanevHetek", "Hibakód: Ta01001",
         [&] { return client.timetable.LoadSchoolWeeks(QDate(2024, 10, 16)); }},
        {"own class", "GetTanitottOsztalyokList", "Hibakód: Ta01001",
         [&] { return client.loaders.LoadOwnClass(); }},
    };
    const char *const faults[] = {"html-error", "malformed-json", "truncated-json",
                                  "status-500", "wrong-shape",    "missing-members"};
    for (const Loader &loader : loaders) {
        for (const char *fault : faults) {
            const std::string why = std::string(loader.name) + ", " + fault;
            client.recorder.boxes.clear();
            ASSERT_TRUE(service->setFault(L(fault), L(loader.path), 1)) << why;
            EXPECT_FALSE(loader.load()) << why;
            ASSERT_EQ(client.recorder.boxes.size(), 1) << why;
            EXPECT_EQ(client.recorder.boxes[0].icon, MessageBackend::Icon::Error) << why;
            EXPECT_EQ(client.recorder.boxes[0].caption, L(loader.caption)) << why;
            EXPECT_FALSE(client.recorder.boxes[0].text.isEmpty()) << why;
            EXPECT_TRUE(t.TeacherNames.isEmpty() && t.TeacherTable.isEmpty()) << why;
            EXPECT_TRUE(t.GroupNames.isEmpty() && t.GroupTable.isEmpty()) << why;
            EXPECT_TRUE(t.ClassGroupNames.isEmpty() && t.ClassGroupTable.isEmpty()) << why;
            EXPECT_TRUE(client.context.timetable.weeks.isEmpty()) << why;
            EXPECT_EQ(t.OwnClass.Id, classId) << why;
            service->clearFault();
        }
    }
    client.expectOnlyOwnFiles("broken replies");
    // Once the service answers well again, everything loads.
    client.recorder.boxes.clear();
    for (const Loader &loader : loaders)
        EXPECT_TRUE(loader.load()) << loader.name;
    EXPECT_FALSE(t.TeacherNames.isEmpty());
    EXPECT_TRUE(client.recorder.boxes.isEmpty());
}

TEST_F(BadInputTable, AHundredMegabyteReplyIsRefusedByItsLimit) {
    Client client(*service);
    ASSERT_TRUE(client.signIn(DemoService::classTeacher()));
    ASSERT_TRUE(service->setFault(QStringLiteral("huge-reply"), QStringLiteral("GetTanar"), 1));
    EXPECT_FALSE(client.loaders.LoadTeachers());
    ASSERT_EQ(client.recorder.boxes.size(), 1);
    EXPECT_EQ(client.recorder.boxes[0].caption, L("Hibakód: Sy01001"));
    // Its length was announced: curl refused it before a byte was written.
    EXPECT_EQ(client.recorder.boxes[0].text,
              ReplyTooLargeText(ReplyKind::Json, ReplyLimits{}.json));
    EXPECT_FALSE(QFile::exists(client.context.runner.files().replyFile));
    EXPECT_TRUE(client.context.tables.TeacherNames.isEmpty());
}

TEST_F(BadInputTable, CurlKilledMidReplyLeavesAHalfReplyThatIsRefused) {
    Client client(*service);
    ASSERT_TRUE(client.signIn(DemoService::classTeacher()));
    // curl as usual, but killed a moment after it started receiving.
    const QString killer = client.dir.filePath(QStringLiteral("killed-curl.sh"));
    QFile script(killer);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\ncurl \"$@\" &\npid=$!\nsleep 1\nkill -9 $pid\nwait $pid\n");
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    ASSERT_TRUE(service->setFault(QStringLiteral("stall-mid-reply"), QStringLiteral("GetTanar")));
    client.context.runner.setCurlProgram(killer);
    EXPECT_FALSE(client.loaders.LoadTeachers());
    client.context.runner.setCurlProgram(QString());
    service->clearFault();
    ASSERT_EQ(client.recorder.boxes.size(), 1);
    EXPECT_EQ(client.recorder.boxes[0].caption, L("Hibakód: Sy01001"));
    EXPECT_TRUE(client.context.tables.TeacherNames.isEmpty());
    QFile::remove(killer);
    client.expectOnlyOwnFiles("curl killed");
}

TEST_F(BadInputTable, InvalidUtf8ReadsWithReplacementCharacters) {
    Client client(*service);
    ASSERT_TRUE(client.signIn(DemoService::classTeacher()));
    ASSERT_TRUE(service->setFault(QStringLiteral("invalid-utf8"), QStringLiteral("GetTanar"), 1));
    ASSERT_TRUE(client.loaders.LoadTeachers());
    EXPECT_TRUE(client.recorder.boxes.isEmpty());
    bool replaced = false;
    for (const QString &name : client.context.tables.TeacherNames) {
        EXPECT_TRUE(name.isValidUtf16()) << name.toStdString();
        replaced = replaced || name.contains(QChar(QChar::ReplacementCharacter));
    }
    EXPECT_TRUE(replaced);
}

TEST_F(BadInputTable, ABadWorkbookNeverReplacesTheGoodOne) {
    Client client(*service);
    ASSERT_TRUE(client.signIn(DemoService::classTeacher()));
    ASSERT_TRUE(client.grades.LoadInternalTeacherId());
    ASSERT_TRUE(client.grades.LoadTeacherGradeWorkbook(L("Jegyek")));
    const QString path = client.context.runner.files().teacherGradeWorkbook;
    const QByteArray good = ReadFile(path);
    ASSERT_TRUE(good.startsWith("PK"));
    const QStringList archived =
        QDir(client.context.folders.archiveFolder()).entryList(QDir::Files);

    for (const char *fault : {"html-workbook", "zip-bomb"}) {
        client.recorder.boxes.clear();
        ASSERT_TRUE(service->setFault(L(fault), L("PedagogusAltalAdottOsztalyzatok"), 1)) << fault;
        client.recorder.answers = {true}; // fetch it again
        EXPECT_FALSE(client.grades.LoadTeacherGradeWorkbook(L("Jegyek"))) << fault;
        ASSERT_EQ(client.recorder.boxes.size(), 2) << fault; // the question, then why
        EXPECT_EQ(client.recorder.boxes[1].icon, MessageBackend::Icon::Error) << fault;
        EXPECT_TRUE(client.recorder.boxes[1].text.contains(L("nem olvasható munkafüzet")))
            << fault << ": " << client.recorder.boxes[1].text.toStdString();
        EXPECT_EQ(ReadFile(path), good) << fault;
        EXPECT_EQ(QDir(client.context.folders.archiveFolder()).entryList(QDir::Files), archived)
            << fault;
        service->clearFault();
    }
    client.expectOnlyOwnFiles("bad workbooks");
}

TEST_F(BadInputTable, AWorkbookThatCannotBeSavedLeavesTheGoodOneAndSaysWhy) {
    struct Case {
        const char *name;
        const char *afterDownload; // shell commands run once curl has written the reply
        const char *reason;
    };
    const Case cases[] = {
        {"full disk", "head -c 8M /dev/zero > \"$dir/filler\" 2>/dev/null",
         "Nincs elég szabad hely a lemezen."},
        {"read-only folder", "mount -o remount,ro \"$dir\"", "A mappa nem írható."},
    };
    for (const Case &c : cases) {
        Client client(*service);
        // The temporary folder, where the workbook the windows read is kept.
        const QString folder = client.context.folders.tempFolder;
        SmallDisk disk(folder);
        if (!disk.mounted())
            GTEST_SKIP() << "mounting a small tmpfs needs root (CAP_SYS_ADMIN)";
        ASSERT_TRUE(client.signIn(DemoService::classTeacher())) << c.name;
        ASSERT_TRUE(client.grades.LoadInternalTeacherId()) << c.name;
        ASSERT_TRUE(client.grades.LoadTeacherGradeWorkbook(L("Jegyek"))) << c.name;
        const QString path = client.context.runner.files().teacherGradeWorkbook;
        const QByteArray good = ReadFile(path);
        ASSERT_TRUE(good.startsWith("PK")) << c.name;
        const QStringList archived =
            QDir(client.context.folders.archiveFolder()).entryList(QDir::Files);

        // curl as usual; once the reply is in, the disk fills up or the folder turns read-only.
        const QString wrapper = client.dir.filePath(QStringLiteral("curl-then-fail.sh"));
        QFile script(wrapper);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\ncurl \"$@\"\nstatus=$?\ndir='" + QFile::encodeName(folder) +
                     "'\n" + c.afterDownload + "\nexit $status\n");
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        client.context.runner.setCurlProgram(wrapper);
        client.recorder.boxes.clear();
        client.recorder.answers = {true}; // fetch it again
        EXPECT_FALSE(client.grades.LoadTeacherGradeWorkbook(L("Jegyek"))) << c.name;
        client.context.runner.setCurlProgram(QString());

        ASSERT_EQ(client.recorder.boxes.size(), 2) << c.name; // the question, then why
        const MessageRecorder::Box &box = client.recorder.boxes[1];
        EXPECT_EQ(box.icon, MessageBackend::Icon::Error) << c.name;
        EXPECT_TRUE(box.text.startsWith(L("Nem sikerült a fájl írása:\r") + path) &&
                    box.text.endsWith(L(c.reason)))
            << c.name << ": " << box.text.toStdString();
        EXPECT_EQ(ReadFile(path), good) << c.name;
        EXPECT_FALSE(QFile::exists(path + QStringLiteral(".part"))) << c.name;
        EXPECT_EQ(QDir(client.context.folders.archiveFolder()).entryList(QDir::Files), archived)
            << c.name;

        // With room again the same command works.
        ASSERT_TRUE(disk.makeWritable()) << c.name;
        QFile::remove(folder + QStringLiteral("filler"));
        QFile::remove(wrapper);
        client.expectOnlyOwnFiles(c.name);
        client.recorder.boxes.clear();
        client.recorder.answers = {true};
        EXPECT_TRUE(client.grades.LoadTeacherGradeWorkbook(L("Jegyek"))) << c.name;
        EXPECT_EQ(client.recorder.boxes.size(), 1) << c.name; // the question alone
    }
}

TEST_F(BadInputTable, AnUnreadableSettingsFileGivesDefaultsAndIsNotOverwritten) {
    QTemporaryDir dir;
    Folders folders;
    folders.exeFolder = dir.filePath(QStringLiteral("exe/"));
    folders.dataFolder = dir.filePath(QStringLiteral("data/"));
    // A folder where the file should be: it can be neither read nor replaced.
    ASSERT_TRUE(QDir().mkpath(folders.dataFolder + QStringLiteral("zenobit.ini")));
    Settings settings;
    settings.EmExit = 5;
    LoadSettings(folders, settings);
    EXPECT_EQ(settings.EmExit, Settings().EmExit);

    MessageRecorder recorder;
    settings.SaveSetupMessage = true;
    EXPECT_FALSE(SaveSettings(folders, settings, CurrentWriteInfo(QString()), Messages(&recorder)));
    ASSERT_EQ(recorder.boxes.size(), 1);
    EXPECT_EQ(recorder.boxes[0].caption, L("Hibakód: Sy99999"));
    EXPECT_TRUE(QFileInfo(folders.dataFolder + QStringLiteral("zenobit.ini")).isDir());
}

// A small workbook whose 65,536 sheet entries all stand on one sheet: reading it as a
// workbook of that many sheets took gigabytes and crashed the client. It is refused when it
// arrives, and refused again when a command finds it on disk, with the same message; the
// workbook from before stays, and the memory the commands take stays small.
TEST_F(BadInputTable, AMultipliedWorkbookIsRefusedInBoundedMemory) {
    Client client(*service);
    ASSERT_TRUE(client.signIn(DemoService::classTeacher()));
    NoDialogs dialogs;
    GradeWindowSet windows(client.context, client.context.grades, dialogs, {});
    const RequestFiles &files = client.context.runner.files();
    const QString tooManySheets =
        QStringLiteral("A munkafüzetnek túl sok munkalapja van.\r"
                       u"Legfeljebb 1\u00a0000 munkalapot olvas be a program.");
    // "Az összes haladási napló átvitele": what the progress log's export reads.
    const auto exportAllLogs = [&client](QString &error) {
        ExportRun run{client.context, ExportTarget::TextFile, {{QStringLiteral("cbOsszes"), 1}}};
        return kinds::ProgressLog(QStringLiteral("1")).prepare(run, &error);
    };

    struct Command {
        const char *name;
        const char *documentPath;
        QString workbook;
        std::function<bool()> load;       // the good workbook, then the multiplied one
        std::function<QStringList()> run; // the command on what is on disk; its result
    };
    const Command commands[] = {
        {"Bukásra állók", "PedagogusAltalAdottOsztalyzatok", files.teacherGradeWorkbook,
         [&] {
             GradeLoaders loaders(client.context);
             return loaders.LoadInternalTeacherId() &&
                    loaders.LoadTeacherGradeWorkbook(QStringLiteral("Jegyek"));
         },
         [&] {
             client.recorder.answers = {false}; // the workbook on disk, not a new one
             windows.openAtRisk();
             return windows.atRisk().lines();
         }},
        {"haladási naplók exportja", "HaladasiMunkafuzetTanaronkent", files.progressLogWorkbook,
         [&] { return client.loaders.LoadProgressLogDocument(); },
         [&] {
             QString error;
             if (!exportAllLogs(error))
                 client.context.messages.ShowError(QString(), error);
             return QStringList();
         }},
    };
    ASSERT_TRUE(client.loaders.LoadGroups());
    for (const Command &c : commands) {
        ASSERT_TRUE(c.load()) << c.name;
        const QByteArray good = ReadFile(c.workbook);
        ASSERT_TRUE(good.startsWith("PK")) << c.name;
        client.recorder.boxes.clear();
        const QStringList goodResult = c.run();
        for (const MessageRecorder::Box &box : client.recorder.boxes)
            EXPECT_NE(box.icon, MessageBackend::Icon::Error)
                << c.name << ": " << box.text.toStdString();

        const bool peakReset = ResetMemoryPeak();
        const qint64 before = MemoryKiB("VmRSS");
        ASSERT_TRUE(service->setFault(QStringLiteral("multiplied-sheets"), L(c.documentPath), 1))
            << c.name;
        client.recorder.boxes.clear();
        client.recorder.answers = {true}; // fetch it again, where asked
        EXPECT_FALSE(c.load()) << c.name;
        ASSERT_FALSE(client.recorder.boxes.isEmpty()) << c.name;
        EXPECT_EQ(client.recorder.boxes.last().icon, MessageBackend::Icon::Error) << c.name;
        EXPECT_TRUE(client.recorder.boxes.last().text.endsWith(tooManySheets))
            << c.name << ": " << client.recorder.boxes.last().text.toStdString();
        EXPECT_EQ(ReadFile(c.workbook), good) << c.name;

        // The same workbook found on disk by the command itself.
        const std::optional<QByteArray> multiplied =
            replydocument::DecodeReplyDocument(ReadFile(files.replyFile), nullptr);
        ASSERT_TRUE(multiplied) << c.name;
        EXPECT_LT(multiplied->size(), 1024 * 1024) << c.name;
        {
            QFile file(c.workbook);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << c.name;
            file.write(*multiplied);
        }
        client.recorder.boxes.clear();
        EXPECT_EQ(c.run().join(u'\n').toStdString(), goodResult.join(u'\n').toStdString())
            << c.name << ": the result shown stays";
        ASSERT_FALSE(client.recorder.boxes.isEmpty()) << c.name;
        EXPECT_EQ(client.recorder.boxes.last().icon, MessageBackend::Icon::Error) << c.name;
        EXPECT_EQ(client.recorder.boxes.last().text.toStdString(), tooManySheets.toStdString())
            << c.name;

        // A few megabytes of reply and workbook (some 50 MiB under the address sanitizer, which
        // keeps freed memory a while); the commands took gigabytes before.
        const qint64 grown = MemoryKiB(peakReset ? "VmHWM" : "VmRSS") - before;
        EXPECT_LT(grown, 150 * 1024) << c.name << ": " << grown << " KiB more";
        QFile::remove(c.workbook);
        service->clearFault();
    }
    client.expectOnlyOwnFiles("multiplied sheets");
}

// Watches the process while a step runs: a timer that must keep firing (the event loop
// turns, so the countdown and the emergency stop work) and the most memory it held.
class Watch {
public:
    template <typename Step> void run(Step &&step) {
        // Restarts the peak ("VmHWM") from what is held now, where the kernel allows it.
        m_peakReset = ResetMemoryPeak();
        m_before = MemoryKiB("VmRSS");
        m_peak = m_before;
        QTimer timer;
        timer.setInterval(10);
        QElapsedTimer gap;
        gap.start();
        QObject::connect(&timer, &QTimer::timeout, [&] {
            longestGapMs = std::max(longestGapMs, gap.restart());
            m_peak = std::max(m_peak, MemoryKiB("VmRSS"));
        });
        timer.start();
        step();
        timer.stop();
        // The time from the last tick to the end counts too: a step that never lets the event
        // loop turn shows as one long gap, however short or long it is.
        longestGapMs = std::max(longestGapMs, gap.elapsed());
        if (m_peakReset)
            m_peak = std::max(m_peak, MemoryKiB("VmHWM"));
    }
    // How much more than at the start the process held at its peak.
    qint64 growthMiB() const { return (m_peak - m_before) / 1024; }

    qint64 longestGapMs = 0;

private:
    bool m_peakReset = false;
    qint64 m_before = 0;
    qint64 m_peak = 0;
};

// The main window's part in the sign-in, as far as these cases need it.
struct QuietSignInView : SignInView {
    void hideRoleMenus() override {}
    void showInstitute(const QString &, const QString &, const QString &) override {}
    void showUser(const QString &, const QString &, const QString &, const QString &) override {}
    void showRoleMenus(int, bool) override {}
    void setSignInEnabled(bool) override {}
    void setOpenKretaEnabled(bool) override {}
    void startKeepAlive() override {}
};

TEST_F(BadInputTable, RepliesWithoutEndAreStoppedAtTheirLimitsAndNamed) {
    // Small limits so that a streamed reply passes them at once; the service sends far more
    // than the memory bound below, so that reading any of it whole would show.
    ReplyLimits limits;
    limits.json = 2 << 20; // the quadratic page (1.6 MB) is within it, to be read as a page
    limits.page = 128 * 1024;
    limits.keepAlive = 1024;
    limits.updateText = 4096;
    constexpr quint64 Streamed = quint64(160) << 20;
    constexpr qint64 MemoryBoundMiB = 64;
    // What passed a limit is gone; what is left is within the largest limit.
    const qint64 largestFile = limits.json;

    enum class Step { KeepAlive, SignIn, Teachers, UpdateText };
    struct Case {
        const char *name;
        const char *fault;
        const char *path;
        quint64 size;
        Step step;
        QString caption;
        QString text; // the whole box text, or its start for a page shown as text
    };
    const QString sy01001 = L("Hibakód: Sy01001");
    const Case cases[] = {
        {"keep-alive without end", "streamed-reply", "GetRemainingTime", Streamed, Step::KeepAlive,
         Messages::defaultErrorCaption, ReplyTooLargeText(ReplyKind::KeepAlive, limits.keepAlive)},
        {"timetable page without end", "streamed-reply", "/Orarend/TanariOrarend", Streamed,
         Step::SignIn, Messages::defaultErrorCaption,
         ReplyTooLargeText(ReplyKind::Page, limits.page)},
        {"role headers of megabytes", "huge-headers", "SzerepkorValaszto", 3 << 20, Step::SignIn,
         Messages::defaultErrorCaption, ReplyTooLargeText(ReplyKind::Page, limits.page)},
        {"JSON without end", "streamed-reply", "GetTanar", Streamed, Step::Teachers, sy01001,
         ReplyTooLargeText(ReplyKind::Json, limits.json)},
        {"quadratic page as JSON", "quadratic-page", "GetTanar", 0, Step::Teachers, sy01001,
         errortext::ReplyCheck},
        {"quadratic page as sign-in", "quadratic-page", "LoginCheck", 0, Step::SignIn,
         L("Hibakód: Sy99990"), errortext::ReplyCheck},
        {"update text without end", "streamed-reply", "/update/", Streamed, Step::UpdateText,
         QString(), ReplyTooLargeText(ReplyKind::UpdateText, limits.updateText)},
    };
    for (const Case &c : cases) {
        Client client(*service);
        int programEnds = 0;
        client.context.runner.setProgramEnd([&programEnds] { ++programEnds; });
        client.context.runner.setReplyLimits(limits);
        if (c.step == Step::KeepAlive || c.step == Step::Teachers) {
            ASSERT_TRUE(client.signIn(DemoService::classTeacher())) << c.name;
        }
        ASSERT_TRUE(service->setFault(L(c.fault), L(c.path), -1, -1, c.size)) << c.name;

        Watch watch;
        QString updateError;
        watch.run([&] {
            switch (c.step) {
            case Step::KeepAlive: {
                KeepAlive keepAlive(client.context.runner);
                EXPECT_EQ(keepAlive.tick().outcome, KeepAlive::Outcome::Lost) << c.name;
                // Said once, not at every tick while the service keeps at it.
                EXPECT_EQ(keepAlive.tick().outcome, KeepAlive::Outcome::Lost) << c.name;
                break;
            }
            case Step::SignIn: {
                const DemoService::Account account = DemoService::classTeacher();
                ScriptedSignIn dialog(client.context.session);
                dialog.entry = {account.login, account.password};
                QuietSignInView view;
                QStringList names;
                SignIn(client.context.runner, client.context.session, names,
                       client.context.messages, view)
                    .run(dialog);
                break;
            }
            case Step::Teachers:
                EXPECT_FALSE(client.loaders.LoadTeachers()) << c.name;
                break;
            case Step::UpdateText: {
                const DownloadResult result =
                    DownloadText(service->baseUrl() + L("/update/zenobit_update/version.txt"),
                                 15000, limits.updateText);
                EXPECT_FALSE(result.ok) << c.name;
                updateError = result.error;
                break;
            }
            }
        });
        service->clearFault();

        if (c.step == Step::UpdateText) {
            EXPECT_EQ(updateError, c.text) << c.name;
        } else {
            // One error, whatever else the sign-in says (unread messages).
            QList<MessageRecorder::Box> errors;
            for (const MessageRecorder::Box &box : client.recorder.boxes)
                if (box.icon == MessageBackend::Icon::Error)
                    errors.append(box);
            EXPECT_EQ(errors.size(), 1) << c.name;
            for (const MessageRecorder::Box &error : errors) {
                EXPECT_EQ(error.caption, c.caption) << c.name;
                EXPECT_TRUE(error.text.startsWith(c.text))
                    << c.name << ": " << error.text.toStdString();
                EXPECT_LE(error.text.size(), 2200) << c.name;
            }
        }
        EXPECT_EQ(programEnds, 0) << c.name;
        EXPECT_FALSE(client.context.runner.busyFlag()) << c.name;
        EXPECT_LT(watch.longestGapMs, 1500) << c.name;
        EXPECT_LT(watch.growthMiB(), MemoryBoundMiB) << c.name;
        for (const QString &file : client.writtenFiles())
            EXPECT_LE(QFileInfo(client.dir.filePath(file)).size(), largestFile)
                << c.name << ": " << file.toStdString();
        client.expectOnlyOwnFiles(c.name);
    }
}

// The user's name as the service sends it carries a NUL, control characters, separators and
// more characters than a file name may hold: every export lands in its own folder under a clean
// name that the file system takes, and a second export never replaces the first.
TEST_F(BadInputTable, HostileNamesNeverShapeOrReplaceAnExportFile) {
    Client client(*service);
    ASSERT_TRUE(service->setFault(L("hostile-names"), L("GetLayoutInformation"), 1));
    const DemoService::Account account = DemoService::classTeacher();
    ScriptedSignIn signInDialog(client.context.session);
    signInDialog.entry = {account.login, account.password};
    QuietSignInView view;
    const QStringList names;
    ASSERT_EQ(
        SignIn(client.context.runner, client.context.session, names, client.context.messages, view)
            .run(signInDialog),
        SignIn::Outcome::SignedIn);
    const QString userName = client.context.session.userFullName;
    ASSERT_TRUE(userName.contains(QChar(0)));
    ASSERT_GT(userName.toUtf8().size(), 600);

    QTemporaryDir printDir;
    FakePrinter printer(printDir.filePath(L("print.pdf")));
    ExportDialog dialog(client.context, printer,
                        kinds::CheckList(kinds::ListKind::Teachers, {L("Kovács Katalin")}));
    client.recorder.boxes.clear();
    struct Target {
        ExportTarget target;
        const char *folder;
    };
    for (const Target &t :
         {Target{ExportTarget::TextFile, "txt"}, Target{ExportTarget::PdfFile, "pdf"}}) {
        SCOPED_TRACE(t.folder);
        dialog.setTarget(t.target);
        dialog.runExport();
        dialog.runExport();
        const QDir folder(client.context.folders.dataFolder + QLatin1String(t.folder));
        const QStringList written = folder.entryList(QDir::Files);
        ASSERT_EQ(written.size(), 2) << written.join(L(" | ")).toStdString();
        for (const QString &file : written) {
            EXPECT_TRUE(file.startsWith(L("TanarLista_K")));
            EXPECT_LE(file.toUtf8().size(), 255);
            EXPECT_TRUE(
                std::none_of(file.begin(), file.end(), [](QChar c) { return c.unicode() < 32; }))
                << "control character in " << file.toStdString();
            for (const QChar c : QStringLiteral("/\\*?<>|"))
                EXPECT_FALSE(file.contains(c)) << file.toStdString();
            EXPECT_GT(QFileInfo(folder.filePath(file)).size(), 0);
        }
    }
    for (const MessageRecorder::Box &box : client.recorder.boxes)
        EXPECT_NE(box.icon, MessageBackend::Icon::Error) << box.text.toStdString();
    // Nothing outside the client's own folders: the data folder and the temporary one.
    for (const QString &file : client.writtenFiles())
        EXPECT_TRUE(file.startsWith(L("data/")) || file.startsWith(L("tmp/")))
            << file.toStdString();
}

} // namespace
