/*
 * Helpers for driving a Runner in tests. WaitRecorder logs each wait-window call as a string
 * event. FakeCurl writes an executable shell script into its own temporary folder; the script logs
 * its runs, arguments and sign-in body there and copies out a prepared reply. RunnerFixture wires
 * a Runner to a temporary folder, recorded message boxes, the WaitRecorder and a counter of
 * program ends. Tests point the runner at FakeCurl.path with setCurlProgram and steer the script
 * by dropping control files into its folder before running.
 */
#pragma once

#include "base/Messages.h"
#include "base/Settings.h"
#include "service/catalogue/ServiceSite.h"
#include "service/catalogue/Session.h"
#include "service/runner/Runner.h"
#include "service/runner/WaitViews.h"
#include "support/MessageRecorder.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

// Records what the runner shows, in order: "show:<task>|<note>", "note:<text>",
// "count:<n>", "hide". Bar moves are only counted.
class WaitRecorder : public WaitView {
public:
    // The visible flag follows show and hide, so the runner's isWaitVisible and a test's check at
    // any moment both see the window's current state.
    void showWait(const QString &task, const QString &note) override {
        events.append(QStringLiteral("show:") + task + QLatin1Char('|') + note);
        visible = true;
    }
    void setNote(const QString &note) override { events.append(QStringLiteral("note:") + note); }
    void setCountdown(int value) override {
        events.append(QStringLiteral("count:") + QString::number(value));
    }
    // Bar moves can come many times a second, so only their count and the last position are kept,
    // not events.
    void setBarLeft(int left) override {
        ++barMoves;
        lastBarLeft = left;
    }
    void hideWait() override {
        events.append(QStringLiteral("hide"));
        visible = false;
    }
    bool isWaitVisible() const override { return visible; }

    QStringList events;
    int barMoves = 0;
    int lastBarLeft = -1;
    bool visible = false;
};

// A curl stand-in: a shell script that records its arguments (NUL-separated), copies a
// sign-in body it is given with "@", and writes the prepared reply to its "-o" file.
class FakeCurl {
public:
    // Each run writes the script's PID, appends a line to calls and empties args, then may sleep
    // before reading its arguments. Every argument is appended to args ending in NUL, and the
    // value after -o becomes the output path. A --data-binary value starting with @ has its file
    // copied to body and its octal mode written to bodymode. After an optional delay the reply is
    // copied out. The script then either execs a 30 s sleep under the same PID or exits with 7.
    FakeCurl() {
        const QString d = dir.path();
        const QString script =
            QStringLiteral(
                "#!/bin/sh\n"
                "D='%1'\n"
                "echo $$ > \"$D/pid\"\n"
                "echo run >> \"$D/calls\"\n"
                ": > \"$D/args\"\n"
                "if [ -f \"$D/bodydelay\" ]; then sleep \"$(cat \"$D/bodydelay\")\"; fi\n"
                "out=''; prev=''\n"
                "for a in \"$@\"; do\n"
                "  printf '%s\\0' \"$a\" >> \"$D/args\"\n"
                "  if [ \"$prev\" = '-o' ]; then out=\"$a\"; fi\n"
                "  if [ \"$prev\" = '--data-binary' ]; then\n"
                "    case \"$a\" in @*) f=\"${a#@}\"; cp \"$f\" \"$D/body\";"
                " stat -c %a \"$f\" > \"$D/bodymode\";; esac\n"
                "  fi\n"
                "  prev=\"$a\"\n"
                "done\n"
                "if [ -f \"$D/delay\" ]; then sleep \"$(cat \"$D/delay\")\"; fi\n"
                "if [ -f \"$D/reply\" ] && [ -n \"$out\" ]; then cp \"$D/reply\""
                " \"$out\"; fi\n"
                "if [ -f \"$D/hang\" ]; then exec sleep 30; fi\n"
                "exit 7\n")
                .arg(d);
        path = d + QStringLiteral("/curl");
        QFile file(path);
        if (file.open(QIODevice::WriteOnly)) {
            file.write(script.toUtf8());
            file.close();
        }
        // Owner-only read, write and execute lets the runner start the script directly as its curl
        // program.
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                        QFileDevice::ExeOwner);
    }

    void setReply(const QByteArray &reply) { write(QStringLiteral("reply"), reply); }
    void setDelay(const QString &seconds) { write(QStringLiteral("delay"), seconds.toUtf8()); }
    // Only the file's existence matters to the script, so an empty payload is enough.
    void setHang() { write(QStringLiteral("hang"), QByteArray()); }
    // Reads its arguments (and so the sign-in body) only after this many seconds.
    void setBodyDelay(const QString &seconds) {
        write(QStringLiteral("bodydelay"), seconds.toUtf8());
    }

    QStringList arguments() const {
        // Arguments are NUL-terminated, so the split always leaves one empty last item, removed
        // below.
        QStringList args = QString::fromUtf8(read(QStringLiteral("args"))).split(QChar(0));
        if (!args.isEmpty() && args.last().isEmpty())
            args.removeLast();
        return args;
    }
    // args is emptied at the start of every run, so its existence shows the script ran, even
    // before any argument was written.
    bool ran() const { return QFile::exists(dir.path() + QStringLiteral("/args")); }
    // Each run appends one line to calls, so the newline count is the number of runs. A missing
    // file counts as zero.
    int calls() const { return int(read(QStringLiteral("calls")).count('\n')); }
    QByteArray body() const { return read(QStringLiteral("body")); }
    QByteArray bodyMode() const { return read(QStringLiteral("bodymode")).trimmed(); }
    // With hang set, exec keeps this PID for the sleep, so tests can probe the process that is
    // still running.
    qint64 pid() const { return read(QStringLiteral("pid")).trimmed().toLongLong(); }

    QTemporaryDir dir;
    QString path;

private:
    // Opening WriteOnly creates or truncates the control file; a failed open is ignored.
    void write(const QString &name, const QByteArray &data) {
        QFile file(dir.path() + QLatin1Char('/') + name);
        if (file.open(QIODevice::WriteOnly))
            file.write(data);
    }
    QByteArray read(const QString &name) const {
        QFile file(dir.path() + QLatin1Char('/') + name);
        // A missing or unreadable file reads as empty bytes.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

// A runner on a private temporary folder with recorded boxes and wait window.
struct RunnerFixture {
    // Members are built in declaration order. recorder, messages, session and the counters come
    // before runner, which takes references to them in its initializer.
    QTemporaryDir temp;
    MessageRecorder recorder;
    Messages messages{&recorder};
    Session session;
    ServiceSite site;
    // Read through the runner's callback each time it asks, so a test can change it after
    // construction and before run. The tests' traces show 6 counting down over about three
    // seconds.
    int emExit = 60;
    int programEnds = 0;
    WaitRecorder wait;
    Runner runner{messages, session, [this] { return emExit; }};

    RunnerFixture() {
        session.instituteCode = QStringLiteral("demo");
        Folders folders;
        folders.tempFolder = temp.path() + QLatin1Char('/');
        runner.InitPathsAndTemplates(folders, site);
        runner.setWaitView(&wait);
        // Ending the program only bumps a counter, so tests can tell whether the emergency path
        // fired without the process exiting.
        runner.setProgramEnd([this] { ++programEnds; });
    }

    // Writes a file as a reply left by an earlier request.
    static void writeFile(const QString &path, const QByteArray &data) {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(data);
    }
    static QByteArray readFile(const QString &path) {
        // A missing file gives empty bytes, which tests compare as "nothing left".
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};
