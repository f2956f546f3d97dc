// Measures what the client adds to curl, against the demo service on the loopback address:
//
//   bench_requests cycle [N]    a loader's request cycle (wait view, command line, curl, reply
//                               check) against the same curl command run directly; goal 1.10
//   bench_requests signin [N]   the whole sign-in, from OK to the keep-alive's first reply,
//                               against the same curl commands run back to back; goal 1.15
//   bench_requests soak [N]     N keep-alive cycles of the main window at a short interval:
//                               child processes, open descriptors, files in the private
//                               temporary folder and resident memory every 100 cycles; goal:
//                               no growth
//
// Both sides of a comparison run in turn, so a change in the machine's load hits both alike.
// Exits non-zero when a goal is missed.
#include "app/AppContext.h"
#include "app/gui/MainWindow.h"
#include "app/gui/ServiceCommands.h"
#include "base/Messages.h"
#include "platform/Platform.h"
#include "service/catalogue/CommandLineSplitter.h"
#include "service/catalogue/Request.h"
#include "service/runner/TextStamps.h"
#include "service/runner/WaitViews.h"
#include "service/signin/SignIn.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// The environment handed to each curl started by spawnCurl.
extern char **environ;

namespace {

// The sign-in that the demo service is started with.
const QString InstituteCode = QStringLiteral("demo-gimnazium");
const QString Login = QStringLiteral("nagy.peter");
const QString Password = QStringLiteral("demo1234");

// Stands in for both the wait view and the busy view. It keeps only the wait's visibility, since
// that is the only thing the runner can ask back; every other call does nothing.
class NullWaitView : public WaitView, public BusyView {
public:
    void showWait(const QString &, const QString &) override { m_visible = true; }
    void setNote(const QString &) override {}
    void setCountdown(int) override {}
    void setBarLeft(int) override {}
    void hideWait() override { m_visible = false; }
    bool isWaitVisible() const override { return m_visible; }
    void showBusy(const QString &, const QString &) override {}
    void hideBusy() override {}

private:
    bool m_visible = false;
};

// Records every box instead of showing it; any box means the run went wrong.
class CountingBoxes : public MessageBackend {
public:
    int shown = 0;
    void show(Icon, const QString &caption, const QString &text) override {
        ++shown;
        std::fprintf(stderr, "box: %s: %s\n", qPrintable(caption), qPrintable(text));
    }
    // Every question is answered no.
    bool ask(const QString &, const QString &) override { return false; }
};

// Always gives the same login and password at once, so no sign-in ever waits for input.
class Dialog : public SignInDialog {
public:
    std::optional<Entry> ask() override { return Entry{Login, Password}; }
    void setIdentifierText(const QString &) override {}
};

// The sign-in's view without a window; the keep-alive's first reply ends the sign-in.
class KeepAliveOnce : public SignInView {
public:
    explicit KeepAliveOnce(Runner &runner) : m_runner(runner) {}
    void hideRoleMenus() override {}
    void showInstitute(const QString &, const QString &, const QString &) override {}
    void showUser(const QString &, const QString &, const QString &, const QString &) override {}
    void showRoleMenus(int, bool) override {}
    void setSignInEnabled(bool) override {}
    void setOpenKretaEnabled(bool) override {}
    // Runs one remaining-time request at once and notes whether it got a reply; each sign-in sets
    // `firstReply` again.
    void startKeepAlive() override {
        firstReply = m_runner.run(Request::of(RequestId::reqRemainingTime)).has_value();
    }
    bool firstReply = false;

private:
    Runner &m_runner;
};

// Starts the demo service on a free port and reads its output lines until one starts with "PORT ";
// the number after those five characters is the port. The port stays 0 when no such line comes,
// and prepare then refuses it.
class Demo {
public:
    Demo() {
        m_process.start(
            QStringLiteral(ZENOBIT_DEMO_EXE),
            {QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--exit-with-parent")});
        m_process.waitForStarted(10000);
        while (m_process.state() == QProcess::Running && m_process.waitForReadyRead(30000)) {
            const QByteArray line = m_process.readLine().trimmed();
            if (line.startsWith("PORT ")) {
                port = line.mid(5).toInt();
                break;
            }
        }
    }
    // Waits up to five seconds for the service to end after asking it to stop.
    ~Demo() {
        m_process.terminate();
        m_process.waitForFinished(5000);
    }
    int port = 0;

private:
    QProcess m_process;
};

// Takes the values by value so the sort leaves the caller's vector alone; with an even count it
// takes the upper middle value, for example index 2 of 4. It needs at least one value.
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Runs curl with the arguments, as a shell would, and waits for it.
bool spawnCurl(const QString &curl, const QStringList &arguments, const QString &folder) {
    // argv[0] is the curl path itself; posix_spawn does not search PATH, so the path must be a
    // full one.
    std::vector<QByteArray> bytes{QFile::encodeName(curl)};
    for (const QString &a : arguments)
        bytes.push_back(a.toLocal8Bit());
    // The pointers point into `bytes`, which has to outlive the spawn.
    std::vector<char *> argv;
    for (QByteArray &b : bytes)
        argv.push_back(b.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // All three standard streams go to /dev/null, so curl's output never reaches the terminal.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const QByteArray dir = QFile::encodeName(folder);
    // The child inherits the working folder, so this changes the folder of the whole benchmark
    // process, and it stays changed after the call.
    if (chdir(dir.constData()) != 0)
        return false;
    pid_t pid = 0;
    const int error = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    // True only when curl was started, was waited for, exited normally and returned 0.
    return error == 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

// The members are destroyed in reverse order, so `ctx` is destroyed before the view and the
// message boxes it points to, and the temporary home outlives them all.
struct Setup {
    QTemporaryDir home;
    NullWaitView view;
    CountingBoxes boxes;
    AppContext ctx;

    // Fails on an unusable temporary home or on a port that is not positive. Otherwise it points
    // every folder into the home, makes the temporary folder readable only by its owner, aims the
    // site at the demo over http and then sets up the runner's paths from those folders and that
    // site.
    bool prepare(int port) {
        if (!home.isValid() || port <= 0)
            return false;
        ctx.messages.setBackend(&boxes);
        ctx.folders.exeFolder = home.path() + QStringLiteral("/exe/");
        ctx.folders.tempFolder = home.path() + QStringLiteral("/tmp/");
        ctx.folders.dataFolder = home.path() + QStringLiteral("/data/");
        QDir().mkpath(ctx.folders.tempFolder);
        QFile::setPermissions(ctx.folders.tempFolder,
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        ApplySiteText(QStringLiteral("[Service]\nScheme=http\nDomain=localhost:%1\n").arg(port),
                      ctx.site);
        ctx.runner.InitPathsAndTemplates(ctx.folders, ctx.site);
        ctx.runner.setWaitView(&view);
        ctx.runner.setBusyView(&view);
        ctx.session.instituteCode = InstituteCode;
        ctx.session.instituteUrl = ctx.site.instituteAddress(InstituteCode);
        return true;
    }
    // A new SignIn on each call, so nothing stays from an earlier sign-in; only the SignedIn
    // outcome counts as success.
    bool signIn(SignInView &signInView) {
        Dialog dialog;
        SignIn signIn(ctx.runner, ctx.session, ctx.settings.namesList, ctx.messages, signInView);
        return signIn.run(dialog) == SignIn::Outcome::SignedIn;
    }
};

// Both times are in seconds and are printed in milliseconds; for example 110 ms against 100 ms
// gives 1.100, which meets a goal of 1.10.
int report(const char *what, double runner, double direct, double goal) {
    const double ratio = runner / direct;
    std::printf("%s: client %.2f ms, curl alone %.2f ms (medians); ratio %.3f, goal <= %.2f: %s\n",
                what, runner * 1e3, direct * 1e3, ratio, goal, ratio <= goal ? "met" : "MISSED");
    return ratio <= goal ? 0 : 1;
}

// Times the client's side and curl's side in turn, `runs` times after `warmups` unmeasured
// rounds, and reports the ratio of the medians; 2 when a side fails.
int compareInTurn(int runs, int warmups, const std::function<bool()> &clientSide,
                  const std::function<bool()> &directSide, const char *what, double goal) {
    std::vector<double> client, direct;
    QElapsedTimer clock;
    for (int i = -warmups; i < runs; ++i) {
        clock.start();
        if (!clientSide())
            return 2;
        const double a = double(clock.nsecsElapsed()) / 1e9;
        clock.start();
        if (!directSide())
            return 2;
        const double b = double(clock.nsecsElapsed()) / 1e9;
        if (i >= 0) {
            client.push_back(a);
            direct.push_back(b);
        }
    }
    return report(what, median(client), median(direct), goal);
}

// Signs in once and then times only the room-list request against curl run alone.
int benchCycle(int runs) {
    Demo demo;
    Setup setup;
    if (!setup.prepare(demo.port))
        return 2;
    KeepAliveOnce once(setup.ctx.runner);
    if (!setup.signIn(once))
        return 2;
    Runner &runner = setup.ctx.runner;
    const Request request =
        Request::of(RequestId::reqRoomList, QStringLiteral("Termek listája..."));
    const QString curl = Runner::FindCurl();
    const int result = compareInTurn(
        runs, 3, [&] { return runner.run(request).has_value(); },
        [&] {
            // The same arguments, stamp included, straight to curl.
            const QString arguments = runner.userAgentOption() + runner.commandLine() +
                                      (request.stamp ? textstamps::MakeStamp() : QString());
            // The old reply file is removed, so curl alone has to write the reply anew, as the
            // client does.
            QFile::remove(runner.files().replyFile);
            return spawnCurl(curl, SplitCommandLine(arguments), setup.ctx.folders.tempFolder);
        },
        "request cycle", 1.10);
    // The size is that of the last reply written.
    std::printf("%d requests of the room list (%lld bytes of reply)\n", runs,
                QFileInfo(runner.files().replyFile).size());
    // Any message box shown during the run makes the result 2, whatever the ratio.
    return setup.boxes.shown ? 2 : result;
}

// Writes a shell wrapper around curl that keeps each call's arguments (and the sign-in's body
// file, which the client deletes after the call) so they can be replayed.
QString writeRecorder(const QString &folder, const QString &curl) {
    // The script numbers each call by counting the call files already there, so the calls become
    // call-0, call-1 and so on. Each argument is saved with a zero byte after it, a file named by
    // an "@" argument is copied to body-n, and then the real curl runs with the same arguments.
    const QString path = folder + QStringLiteral("record-curl.sh");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write("#!/bin/sh\n"
               "n=$(ls \"$RECORD_DIR\" | grep -c '^call-')\n"
               "for a in \"$@\"; do printf '%s\\0' \"$a\"; case \"$a\" in @*) cp \"${a#@}\" "
               "\"$RECORD_DIR/body-$n\";; esac; done > \"$RECORD_DIR/call-$n\"\n"
               "exec " +
               QFile::encodeName(curl) + " \"$@\"\n");
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

// One recorded sign-in gives the curl calls; after that, whole sign-ins are timed against
// replaying those calls with curl alone.
int benchSignIn(int runs) {
    Demo demo;
    Setup setup;
    if (!setup.prepare(demo.port))
        return 2;
    Runner &runner = setup.ctx.runner;
    const QString curl = Runner::FindCurl();
    KeepAliveOnce view(runner);

    // One unmeasured sign-in through the recorder gives the curl calls to replay.
    const QString records = setup.home.path() + QStringLiteral("/records");
    QDir().mkpath(records);
    // The recorder script finds its folder through this variable, which the curl processes
    // inherit.
    qputenv("RECORD_DIR", QFile::encodeName(records));
    runner.setCurlProgram(writeRecorder(setup.home.path() + QLatin1Char('/'), curl));
    // The recorded sign-in must reach the keep-alive's reply too, or the replay would miss that
    // call.
    if (!setup.signIn(view) || !view.firstReply)
        return 2;
    // The real curl again, so the timed sign-ins do not pay for the wrapper.
    runner.setCurlProgram(curl);
    struct Call {
        QStringList arguments;
        QString bodyFile;
        QByteArray body;
    };
    std::vector<Call> calls;
    // Reads call-0, call-1 and so on, and stops at the first number with no file.
    for (int n = 0;; ++n) {
        QFile file(records + QStringLiteral("/call-%1").arg(n));
        if (!file.open(QIODevice::ReadOnly))
            break;
        Call call;
        for (const QByteArray &a : file.readAll().split('\0'))
            call.arguments.append(QString::fromLocal8Bit(a));
        // Splitting "a\0b\0" gives "a", "b" and "", so the last, empty piece is dropped.
        call.arguments.removeLast(); // after the last terminator
        // If more than one argument starts with "@", the last one wins.
        for (const QString &a : call.arguments)
            if (a.startsWith(QLatin1Char('@')))
                call.bodyFile = a.mid(1);
        QFile body(records + QStringLiteral("/body-%1").arg(n));
        // With no body file for this call the body stays empty.
        if (body.open(QIODevice::ReadOnly))
            call.body = body.readAll();
        calls.push_back(call);
    }
    std::printf("the sign-in runs curl %zu times\n", calls.size());

    const int result = compareInTurn(
        runs, 2,
        [&] {
            // Cleared before each sign-in, so a reply from an earlier round cannot count.
            view.firstReply = false;
            return setup.signIn(view) && view.firstReply;
        },
        [&] {
            for (const Call &call : calls) {
                // The recorded bytes go back to the path the call reads them from before each
                // call.
                if (!call.bodyFile.isEmpty())
                    platform::writePrivateFile(call.bodyFile, call.body);
                if (!spawnCurl(curl, call.arguments, setup.ctx.folders.tempFolder))
                    return false;
            }
            return true;
        },
        "sign-in", 1.15);
    return setup.boxes.shown ? 2 : result;
}

struct Gauge {
    int children = 0;
    int descriptors = 0;
    int tempFiles = 0;
    long rssKiB = 0;
};

// Counts the processes whose parent is this one, the entries in this process's descriptor folder,
// the files in the temporary folder and the resident memory. Directories under /proc without a
// stat file fail to open and are skipped.
Gauge measure(const QString &tempFolder) {
    Gauge g;
    const QString self = QString::number(getpid());
    for (const QString &pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray text = stat.readAll();
        // The command name in stat sits in parentheses and may itself hold spaces or ")", so the
        // fields are taken from after the last ")" and the space that follows it; field 0 is then
        // the state and field 1 the parent's id.
        const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 1 && fields[1] == self.toLatin1())
            ++g.children;
    }
    g.descriptors = int(QDir(QStringLiteral("/proc/self/fd"))
                            .entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System)
                            .size());
    g.tempFiles = int(QDir(tempFolder).entryList(QDir::Files | QDir::Hidden | QDir::System).size());
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly))
        for (const QByteArray &line : status.readAll().split('\n'))
            if (line.startsWith("VmRSS:"))
                g.rssKiB = line.mid(6).trimmed().split(' ').value(0).toLong();
    return g;
}

// Least-squares slope of y over x.
double slope(const std::vector<double> &x, const std::vector<double> &y) {
    const double n = double(x.size());
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (size_t i = 0; i < x.size(); ++i) {
        sx += x[i];
        sy += y[i];
        sxx += x[i] * x[i];
        sxy += x[i] * y[i];
    }
    // d is 0 when all x are equal, one point for example, and the slope is then taken as 0. For x
    // = 200, 300, 400 and y = 10, 10, 13: d = 60000, the numerator is 900 and the slope is 0.015
    // per cycle.
    const double d = n * sxx - sx * sx;
    return d == 0 ? 0 : (n * sxy - sx * sy) / d;
}

// Runs the real main window's keep-alive `cycles` times, takes a gauge every 100 cycles, and
// judges growth from the slopes of those gauges.
int benchSoak(int cycles, int intervalMs) {
    Demo demo;
    Setup setup;
    if (!setup.prepare(demo.port))
        return 2;
    AppContext &ctx = setup.ctx;
    MainWindow main(ctx, {});
    InstallServiceCommands(ctx, main);
    // The main window's own keep-alive, counted; a tick skipped while busy is no cycle.
    const std::function<void()> tick = main.keepAlive();
    int done = 0;
    std::vector<double> at, children, descriptors, files, rss;
    QEventLoop loop;
    main.setKeepAlive([&] {
        if (ctx.runner.busyFlag())
            return;
        tick();
        ++done;
        // Gauges are taken at cycles 100, 200 and so on, each paired with its cycle count.
        if (done % 100 == 0) {
            const Gauge g = measure(ctx.folders.tempFolder);
            std::printf("%5d cycles: %d children, %d descriptors, %d temporary files, %ld KiB\n",
                        done, g.children, g.descriptors, g.tempFiles, g.rssKiB);
            std::fflush(stdout);
            at.push_back(done);
            children.push_back(g.children);
            descriptors.push_back(g.descriptors);
            files.push_back(g.tempFiles);
            rss.push_back(double(g.rssKiB));
        }
        // Leaving the event loop ends the soak once enough cycles are done.
        if (done >= cycles)
            loop.quit();
    });
    // The timer's interval is set before the sign-in.
    main.tmTime.setInterval(intervalMs);
    // The main window itself serves as the sign-in's view.
    if (!setup.signIn(main))
        return 2;
    loop.exec();
    main.tmTime.stop();
    // x runs from cycle 200 on, to match each y with its first gauge dropped.
    const std::vector<double> later(at.begin() + 1, at.end());
    auto slopeAfterFirst = [&](const std::vector<double> &y) {
        // x counts cycles, so the slope per cycle is multiplied by 1000; the example of 0.015
        // becomes 15 per 1,000 cycles.
        return slope(later, std::vector<double>(y.begin() + 1, y.end())) * 1000;
    };
    // The first gauge is taken while caches fill; growth is judged from there on.
    const double s[] = {slopeAfterFirst(children), slopeAfterFirst(descriptors),
                        slopeAfterFirst(files), slopeAfterFirst(rss)};
    std::printf("slope per 1,000 cycles (from cycle 200): children %.2f, descriptors %.2f, "
                "temporary files %.2f, resident memory %.0f KiB\n",
                s[0], s[1], s[2], s[3]);
    // Flat means under half a child, descriptor or file, and under 1024 KiB, per 1,000 cycles.
    const bool flat = s[0] < 0.5 && s[1] < 0.5 && s[2] < 0.5 && s[3] < 1024;
    std::printf("goal: no growth: %s\n", flat ? "met" : "MISSED");
    return setup.boxes.shown ? 2 : (flat ? 0 : 1);
}

} // namespace

int main(int argc, char **argv) {
    // The main window and the event loop in the soak need a QApplication.
    QApplication app(argc, argv);
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    const int count = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 0;
    if (mode == QLatin1String("cycle"))
        return benchCycle(count > 0 ? count : 50);
    if (mode == QLatin1String("signin"))
        return benchSignIn(count > 0 ? count : 20);
    if (mode == QLatin1String("soak"))
        return benchSoak(count > 0 ? count : 1000,
                         argc > 3 ? QString::fromLocal8Bit(argv[3]).toInt() : 20);
    std::fprintf(stderr, "usage: bench_requests cycle|signin|soak [count] [interval ms]\n");
    // Exit status 2, as for a failed setup.
    return 2;
}
