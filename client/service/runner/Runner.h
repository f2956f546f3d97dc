#pragma once

#include "service/catalogue/Request.h"
#include "service/catalogue/RequestCatalogue.h"
#include "service/catalogue/RequestFiles.h"
#include "service/runner/Reply.h"

#include <QObject>
#include <QPointer>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

class BusyView;
class Messages;
class QEventLoop;
class WaitView;
struct Folders;
struct ServiceSite;
struct Session;

// Runs the catalogue's requests with curl, one at a time, and keeps the request state:
// the temporary files and the last command line. Each reply goes back to whoever asked.
//
// The usual way in is `run`:
//
//     Request r = Request::of(RequestId::reqClassStudents, "Diákok adatainak letöltése 2 ...",
//                             {{"dddd", classId}});
//     const std::optional<Reply> reply = runner.run(r);
//     if (!reply)
//         return false;                 // the runner has shown its message
//     const QJsonArray rows = reply->root.toArray()...
//
// `run` does the whole cycle: wait window, command line from the completed template with
// the tokens replaced, curl, wait for the reply, hide the wait window, reply check. While
// it runs (and while a `BusyHold` lives), `busyFlag` is set and a second `run` is refused
// at once, so a request can never overwrite reply files that have not been read yet.
//
// Waiting is event-driven: a local event loop wakes on curl's own signals; the wait
// window's bar and the emergency countdown run on timers. When the countdown falls below 4
// the runner stops waiting for curl; when it reaches 0 curl is stopped, the "Hiba" box is
// shown and the program ends (exit code 0, settings not saved) through `setProgramEnd`.
class Runner : public QObject {
    Q_OBJECT
public:
    // `emergencyTime` gives the countdown start (EmExit) each time a wait begins.
    Runner(const Messages &messages, const Session &session, std::function<int()> emergencyTime,
           QObject *parent = nullptr);
    ~Runner() override;

    // The file names in the private temporary folder, the completed templates and the
    // user-agent option. Runs once at start, before any request.
    void InitPathsAndTemplates(const Folders &folders, const ServiceSite &site);

    void setWaitView(WaitView *view) { m_waitView = view; }
    void setBusyView(BusyView *view) { m_busyView = view; }
    // How the program ends after the emergency box; by default the process ends at once
    // with exit code 0. Tests observe it instead.
    void setProgramEnd(std::function<void()> end) { m_programEnd = std::move(end); }
    // The most taken of each kind of reply (see ReplyLimits); tests set small ones.
    void setReplyLimits(const ReplyLimits &limits) { m_limits = limits; }
    const ReplyLimits &replyLimits() const { return m_limits; }
    // The curl program to run; by default "curl" found on the search path.
    void setCurlProgram(const QString &path) { m_curlProgram = path; }
    static QString FindCurl();

    // The whole request cycle. The reply when curl ran and, for a checked request, the
    // reply parsed; an empty reply for a request without a check. Nothing after a message:
    // busy, a value refused, curl not startable, reply check failed.
    std::optional<Reply> run(const Request &request);

    // The command line of a request: the completed template with "aaaa" replaced by the
    // institute code and then the request's tokens, each value inserted once and never
    // searched again. Shows a message and returns nothing when a value is refused (an
    // institute code that is not letters, digits and hyphens; an id with other characters).
    std::optional<QString> BuildCommandLine(const Request &request);

    // Runs curl with the argument text, split by the Windows command-line rules; the
    // output file (by default `replyFile`) is deleted first. Returns when curl has ended
    // or the wait is given up; false when curl could not be started (after a message)
    // or the emergency stop ended the wait.
    //
    // No file curl writes (the output file and `alsoWritten`) may pass `maxBytes`: curl is
    // told so, and since it cannot know the size of a reply sent in chunks, the runner
    // watches the files and stops curl itself once one passes. A reply stopped so is
    // deleted at once and `lastReplyOversized` says so.
    bool RunCurl(const QString &arguments);
    bool RunCurl(const QString &arguments, const QString &outputFile);
    bool RunCurl(const QString &arguments, const QString &outputFile, qint64 maxBytes,
                 const QStringList &alsoWritten = {});

    // Reads `replyFile` and parses prefix + its text + suffix. On failure shows
    // "Hibakód: " + code with the start of the reply and gives nothing.
    std::optional<Reply> CheckReply(const QString &code, const QString &prefix = QString(),
                                    const QString &suffix = QString());

    // The wait window and the processing window.
    void ShowWait(const QString &task);
    // Keeps the wait window until the reply is complete, then stops the countdown.
    void FinishWait(const QString &task);
    void HideWait();
    void ShowBusy(const QString &title = QString(), const QString &message = QString());
    void HideBusy();

    // Keeps the busy state set while it lives, for callers that read the reply files
    // after `run` (the state is a count, so holds nest).
    class BusyHold {
    public:
        explicit BusyHold(Runner &runner) : m_runner(&runner) { ++m_runner->m_busyCount; }
        ~BusyHold() { --m_runner->m_busyCount; }
        BusyHold(const BusyHold &) = delete;
        BusyHold &operator=(const BusyHold &) = delete;

    private:
        Runner *m_runner;
    };
    bool busyFlag() const { return m_busyCount > 0; }

    const RequestFiles &files() const { return m_files; }
    const RequestCatalogue &catalogue() const { return m_catalogue; }
    const QString &commandLine() const { return m_commandLine; }
    const QString &userAgentOption() const { return m_userAgentOption; }
    void setUserAgentOption(const QString &option) { m_userAgentOption = option; }
    // The countdown as it stands (for tests and the window).
    int countdown() const { return m_countdown; }
    bool countdownRunning() const { return m_countdownTimer.isActive(); }
    // How the last curl ended: its exit code (-1 while it runs or when it was stopped) and
    // its own reason for a failure ("curl: (7) ..."), empty when it gave none.
    int lastCurlExitCode() const { return m_lastExitCode; }
    // Whether the last reply passed its limit (and was deleted).
    bool lastReplyOversized() const { return m_oversized; }
    const QString &lastCurlReason() const { return m_lastReason; }

private:
    void countdownTick();
    void barTick();
    void animationStep();
    void startCountdown();
    void emergencyStop();
    bool curlRunning() const;
    void reportCurlFailure(const QString &detail);
    // Stops a curl the runner gave up on before the next one starts, and deletes the files
    // that had to outlive it.
    void endPreviousCurl();
    // Deletes a file of the running request now, or when its curl ends if it still runs.
    void removeWhenCurlEnds(const QString &path);
    void removeFilesOfEndedCurl();
    void showValueRefused(const Request &request, const QString &text);
    // Stops curl when a file it writes has passed the limit.
    void watchSizes();
    bool anyWrittenOverLimit() const;
    // Stops curl and deletes what it wrote, now or as soon as it has ended.
    void dropOversized();

    const Messages &m_messages;
    const Session &m_session;
    std::function<int()> m_emergencyTime;
    std::function<void()> m_programEnd;
    WaitView *m_waitView = nullptr;
    BusyView *m_busyView = nullptr;
    QString m_curlProgram;

    RequestFiles m_files;
    RequestCatalogue m_catalogue;
    QString m_tempFolder;
    QString m_commandLine;
    QString m_userAgentOption;
    QString m_outputFile;
    ReplyLimits m_limits;
    QStringList m_writtenFiles; // every file the running curl writes
    qint64 m_maxBytes = 0;
    bool m_oversized = false;

    int m_busyCount = 0;
    int m_countdown = 0;
    int m_step = 0;
    bool m_abandoned = false; // the emergency stop ended the current cycle
    QTimer m_countdownTimer;  // 500 ms
    QTimer m_barTimer;        // 50 ms, the bar's steps
    QTimer m_sizeTimer;       // 20 ms, the sizes of the files curl writes
    std::unique_ptr<QProcess> m_curl;
    QStringList m_filesOfCurl; // deleted when the running curl has ended
    QByteArray m_curlErrors;   // the end of curl's error output
    int m_lastExitCode = -1;
    QString m_lastReason;
    QPointer<QEventLoop> m_curlLoop; // waiting for curl
    QPointer<QEventLoop> m_fileLoop; // waiting for the reply file
};
