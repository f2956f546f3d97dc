/*
 * Runs one service request at a time as a curl process and waits for it in local event loops,
 * keeping the wait window, its countdown and a progress bar moving. run builds the command line
 * from the catalogue template and the request's tokens, writes the sign-in body when needed, calls
 * RunCurl, lets FinishWait wait for the reply file and passes that file to CheckReply. The size
 * watch kills curl once a written file passes its limit, and the countdown first stops waiting for
 * curl, then ends the program through emergencyStop. Files curl may still hold are removed only
 * once it has ended.
 */
#include "service/runner/Runner.h"

#include "base/Messages.h"
#include "base/Settings.h"
#include "platform/Platform.h"
#include "service/catalogue/CommandLineSplitter.h"
#include "service/catalogue/RequestValues.h"
#include "service/catalogue/Session.h"
#include "service/runner/ErrorCodes.h"
#include "service/runner/ReplyFailure.h"
#include "service/runner/ReplyReader.h"
#include "service/runner/TextStamps.h"
#include "service/runner/UserAgent.h"
#include "service/runner/WaitViews.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>
#include <cstdlib>
#include <sys/stat.h>

namespace {
const QString PleaseWait = QStringLiteral("Kérem, várjon...");
const QString AlmostDone = QStringLiteral("Mindjárt kész!");
// The placeholder in command templates that stands for the session's institute code.
const QString InstituteToken = QStringLiteral("aaaa");

// After the reply file has appeared, how long curl may still take to let go of it.
constexpr int ReleaseWaitMs = 48;
} // namespace

// The program end defaults to std::_Exit(0), which leaves at once without running destructors or
// exit handlers; emergencyStop calls it last.
Runner::Runner(const Messages &messages, const Session &session, std::function<int()> emergencyTime,
               QObject *parent)
    : QObject(parent), m_messages(messages), m_session(session),
      m_emergencyTime(std::move(emergencyTime)), m_programEnd([] { std::_Exit(0); }) {
    // The countdown counts in half seconds: an emergency time of 60 gives 30 seconds before the
    // emergency stop.
    m_countdownTimer.setInterval(500);
    connect(&m_countdownTimer, &QTimer::timeout, this, &Runner::countdownTick);
    m_barTimer.setInterval(50);
    connect(&m_barTimer, &QTimer::timeout, this, &Runner::barTick);
    // At the loopback's rate a reply overshoots its limit by a few MB at most before curl
    // is stopped.
    m_sizeTimer.setInterval(20);
    connect(&m_sizeTimer, &QTimer::timeout, this, &Runner::watchSizes);
}

Runner::~Runner() {
    endPreviousCurl();
}

void Runner::InitPathsAndTemplates(const Folders &folders, const ServiceSite &site) {
    m_tempFolder = folders.tempFolder;
    m_files = RequestFiles::in(folders.tempFolder);
    m_catalogue.complete(m_files, site);
    // The user agent option is drawn once here and then reused by every request that asks for one.
    m_userAgentOption = useragent::DrawOption();
}

QString Runner::FindCurl() {
    return QStandardPaths::findExecutable(QStringLiteral("curl"));
}

// ---- the request cycle ------------------------------------------------------------

void Runner::showValueRefused(const Request &request, const QString &text) {
    m_messages.ShowError(request.errorCode.isEmpty() ? QString() : ErrorCaption(request.errorCode),
                         text);
}

std::optional<QString> Runner::BuildCommandLine(const Request &request) {
    CommandTemplate command = m_catalogue.completed(request.id);
    if (command.containsToken(InstituteToken)) {
        // The institute code is checked before it can reach the command line; an invalid code
        // stops the request with a box.
        if (!requestvalues::IsValidInstituteCode(m_session.instituteCode)) {
            showValueRefused(request,
                             requestvalues::InvalidInstituteCodeText(m_session.instituteCode));
            return std::nullopt;
        }
        command = command.replaced(InstituteToken, m_session.instituteCode);
    }
    // The sign-in's name and password go into the body file, never on the command line.
    const bool signIn = request.id == RequestId::reqLoginCheck;
    for (const auto &[token, value] : request.tokens) {
        // A request's own value for the institute token is skipped, so only the session's code
        // ever fills it.
        if (token == InstituteToken ||
            (signIn && (token == QLatin1String("bbbb") || token == QLatin1String("cccc"))))
            continue;
        if (!requestvalues::IsPlainValue(value)) {
            showValueRefused(request, requestvalues::InvalidValueText(value));
            return std::nullopt;
        }
        command = command.replaced(token, value);
    }
    m_commandLine = command.text();
    return m_commandLine;
}

std::optional<Reply> Runner::run(const Request &request) {
    // Nothing runs while busyFlag() is set or before InitPathsAndTemplates has completed the
    // catalogue.
    if (busyFlag() || !m_catalogue.isComplete())
        return std::nullopt;
    BusyHold hold(*this);
    m_abandoned = false;
    m_oversized = false;
    // Before the body file is written again: a curl left running may still hold the last one.
    endPreviousCurl();

    if (!BuildCommandLine(request))
        return std::nullopt;

    const bool signIn = request.id == RequestId::reqLoginCheck;
    if (signIn) {
        CommandTemplate body = RequestCatalogue::loginBody();
        // Name and password are JSON-escaped into the sign-in body template.
        for (const auto &[token, value] : request.tokens)
            if (token == QLatin1String("bbbb") || token == QLatin1String("cccc"))
                body = body.replaced(token, requestvalues::JsonEscape(value));
        if (!platform::writePrivateFile(m_files.loginBodyFile, body.text().toUtf8())) {
            m_messages.ShowError(QString(),
                                 QStringLiteral("Nem sikerült írni az ideiglenes mappába:\r") +
                                     m_files.loginBodyFile);
            return std::nullopt;
        }
    }

    const bool withWindow = !request.waitCaption.isEmpty();
    if (withWindow)
        ShowWait(request.waitCaption);

    // The user agent option goes first and the stamp last, around the command line stored by
    // BuildCommandLine.
    const QString arguments = (request.userAgent ? m_userAgentOption : QString()) + m_commandLine +
                              (request.stamp ? textstamps::MakeStamp() : QString());
    const RequestRow &row = RequestCatalogue::row(request.id);
    const QString output =
        row.output == RequestRow::Output::KeepAlive ? m_files.keepAliveFile : m_files.replyFile;
    QStringList alsoWritten;
    if (request.id == RequestId::reqRoleChooser) {
        // An old headers file is removed first so it cannot pass for this request's, and listing
        // it in alsoWritten puts it under the same size limit.
        QFile::remove(m_files.roleHeadersFile);
        alsoWritten.append(m_files.roleHeadersFile);
    }
    // The limit follows the reply kind of the catalogue row; RunCurl uses it both as curl's
    // --max-filesize and as the size watch's bound.
    const qint64 limit = m_limits.of(row.reply);
    const bool ran = RunCurl(arguments, output, limit, alsoWritten);
    // Curl reads the body whenever it gets round to it, even after the runner stopped waiting.
    if (signIn)
        removeWhenCurlEnds(m_files.loginBodyFile);
    // RunCurl fails only when curl is missing, could not start or the wait was abandoned; in each
    // case no reply is read.
    if (!ran) {
        m_countdownTimer.stop();
        if (withWindow)
            HideWait();
        return std::nullopt;
    }
    const auto refuseOversized = [&] {
        m_countdownTimer.stop();
        if (withWindow)
            HideWait();
        if (request.reportOversize)
            m_messages.ShowError(request.errorCode.isEmpty() ? QString()
                                                             : ErrorCaption(request.errorCode),
                                 ReplyTooLargeText(row.reply, limit));
        return std::nullopt;
    };
    if (m_oversized)
        return refuseOversized();

    if (withWindow)
        FinishWait(request.finishCaption.isEmpty() ? request.waitCaption : request.finishCaption);
    else
        m_countdownTimer.stop();
    if (m_abandoned)
        return std::nullopt;
    // A curl the runner had stopped waiting for may have passed the limit since.
    if (m_oversized)
        return refuseOversized();
    if (withWindow && !request.keepWaitWindow)
        HideWait();
    if (!request.checkReply)
        return Reply{};
    return CheckReply(request.errorCode, request.prefix, request.suffix);
}

// ---- curl -----------------------------------------------------------------------------

bool Runner::curlRunning() const {
    return m_curl && m_curl->state() != QProcess::NotRunning;
}

void Runner::reportCurlFailure(const QString &detail) {
    // The command is over: the wait window must not cover the box, nor its countdown end the
    // program while the user reads it.
    m_countdownTimer.stop();
    m_barTimer.stop();
    HideWait();
    m_messages.ShowError(QString(), QStringLiteral("A curl program nem indítható el.\r") + detail);
}

void Runner::endPreviousCurl() {
    m_sizeTimer.stop();
    if (curlRunning()) {
        m_curl->kill();
        // Waits up to a second so the killed curl has let go of its files before they are removed
        // or written again.
        m_curl->waitForFinished(1000);
    }
    removeFilesOfEndedCurl();
}

void Runner::removeWhenCurlEnds(const QString &path) {
    // curl may still be reading or writing the file, so removal waits for the finished handler or
    // the next endPreviousCurl.
    if (curlRunning())
        m_filesOfCurl.append(path);
    else
        QFile::remove(path);
}

void Runner::removeFilesOfEndedCurl() {
    for (const QString &path : std::as_const(m_filesOfCurl))
        QFile::remove(path);
    m_filesOfCurl.clear();
}

void Runner::watchSizes() {
    // The watch stops itself once curl has ended; RunCurl checks the sizes one last time
    // afterwards.
    if (!curlRunning()) {
        m_sizeTimer.stop();
        return;
    }
    if (!m_oversized && anyWrittenOverLimit())
        dropOversized();
}

void Runner::dropOversized() {
    m_oversized = true;
    if (curlRunning())
        m_curl->kill();
    // Every file of the request is dropped, the headers file as well as the reply, each removed
    // once the killed curl has ended.
    for (const QString &path : std::as_const(m_writtenFiles))
        removeWhenCurlEnds(path);
}

bool Runner::anyWrittenOverLimit() const {
    // A file not yet written has size 0 and never counts as over the limit.
    return std::any_of(m_writtenFiles.cbegin(), m_writtenFiles.cend(),
                       [this](const QString &path) { return QFileInfo(path).size() > m_maxBytes; });
}

bool Runner::RunCurl(const QString &arguments) {
    return RunCurl(arguments, m_files.replyFile);
}

bool Runner::RunCurl(const QString &arguments, const QString &outputFile) {
    return RunCurl(arguments, outputFile, m_limits.json);
}

bool Runner::RunCurl(const QString &arguments, const QString &outputFile, qint64 maxBytes,
                     const QStringList &alsoWritten) {
    BusyHold hold(*this);
    m_abandoned = false;
    // The previous curl must be gone before the output file is deleted, or it could write that
    // file again.
    endPreviousCurl();
    m_outputFile = outputFile;
    m_writtenFiles = QStringList{outputFile} + alsoWritten;
    m_maxBytes = maxBytes;
    m_oversized = false;
    // Stays -1 unless curl exits on its own, so a killed or unfinished curl is taken neither as
    // unreachable nor as over its limit.
    m_lastExitCode = -1;
    m_lastReason.clear();
    m_curlErrors.clear();
    // Its existence afterwards means that this request has answered.
    QFile::remove(outputFile);

    const QString program = m_curlProgram.isEmpty() ? FindCurl() : m_curlProgram;
    if (program.isEmpty()) {
        reportCurlFailure(QStringLiteral("curl: nem található a keresési útvonalon."));
        return false;
    }

    m_curl = std::make_unique<QProcess>();
    m_curl->setProgram(program);
    // curl itself refuses a reply whose announced length is over the limit.
    m_curl->setArguments(QStringList{QStringLiteral("--max-filesize"), QString::number(maxBytes)} +
                         SplitCommandLine(arguments));
    if (!m_tempFolder.isEmpty())
        m_curl->setWorkingDirectory(m_tempFolder);
    // No input and no standard output: the reply is looked for only in the written files.
    m_curl->setStandardInputFile(QProcess::nullDevice());
    m_curl->setStandardOutputFile(QProcess::nullDevice());
    // Read as it comes (the progress meter shares it), keeping the end for curl's reason.
    connect(m_curl.get(), &QProcess::readyReadStandardError, this, [this] {
        m_curlErrors += m_curl->readAllStandardError();
        // Past 8192 bytes only the last 4096 are kept; curl's reason is printed last, so the end
        // is what matters.
        if (m_curlErrors.size() > 8192)
            m_curlErrors = m_curlErrors.right(4096);
    });
    QProcess *curl = m_curl.get();
    connect(curl, &QProcess::finished, this,
            [this, curl](int exitCode, QProcess::ExitStatus status) {
                m_curlErrors += curl->readAllStandardError();
                m_lastExitCode = status == QProcess::NormalExit ? exitCode : -1;
                m_lastReason = replyfailure::CurlReason(m_curlErrors);
                // Files queued by removeWhenCurlEnds can go now that curl has let them go.
                removeFilesOfEndedCurl();
            });
    // Replies and cookie jars hold session data: readable by the user only.
    m_curl->setChildProcessModifier([] { ::umask(077); });

    QEventLoop loop;
    // Published so that countdownTick and emergencyStop can quit this wait from their timers.
    m_curlLoop = &loop;
    connect(m_curl.get(), &QProcess::finished, &loop, &QEventLoop::quit);
    // Only a failed start ends the wait here; other errors, such as a crash, are followed by
    // finished.
    connect(m_curl.get(), &QProcess::errorOccurred, &loop, [&loop](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            loop.quit();
    });

    // Without a running countdown (the keep-alive) nothing else would end a hung curl.
    QTimer deadline;
    deadline.setSingleShot(true);
    if (!m_countdownTimer.isActive()) {
        // Matches the point where the countdown gives up on curl: an emergency time of 60 gives 57
        // ticks of 500 ms, 28.5 seconds.
        const int ticks = std::max(1, (m_emergencyTime ? m_emergencyTime() : 60) - 3);
        deadline.setInterval(ticks * 500);
        connect(&deadline, &QTimer::timeout, &loop, [this, &loop] {
            if (curlRunning())
                m_curl->kill();
            loop.quit();
        });
        deadline.start();
    }

    m_step = 0;
    m_barTimer.start();
    m_sizeTimer.start();
    m_curl->start();
    // A start that fails at once has already quit the loop before it ran, which has no effect, so
    // the loop is skipped rather than left to a timer.
    const bool failedAtOnce =
        m_curl->state() == QProcess::NotRunning && m_curl->error() == QProcess::FailedToStart;
    // The loop is also skipped after an emergency stop or once the countdown is below 4, where the
    // runner no longer waits for curl.
    if (!failedAtOnce && !m_abandoned && !(m_countdownTimer.isActive() && m_countdown < 4))
        loop.exec();
    // Cleared before the loop leaves scope, so a later tick never quits a destroyed loop.
    m_curlLoop = nullptr;
    m_barTimer.stop();
    deadline.stop();

    if (m_curl->error() == QProcess::FailedToStart && m_curl->state() == QProcess::NotRunning) {
        const QString detail = m_curl->errorString();
        m_curl.reset();
        reportCurlFailure(detail);
        return false;
    }
    // Lets queued notifications from curl reach their handlers before the exit code and file sizes
    // are judged.
    QCoreApplication::processEvents();
    // 63: curl's own "maximum file size exceeded".
    constexpr int FileTooLarge = 63;
    // Three signs of an oversized reply: the size watch fired, curl's own exit code, or a file
    // that grew past the limit after the last watch.
    if (!m_abandoned && (m_oversized || m_lastExitCode == FileTooLarge || anyWrittenOverLimit()))
        dropOversized();
    // True also while curl still runs because the countdown cut the wait short; FinishWait then
    // waits for the reply file.
    return !m_abandoned;
}

// ---- reply ----------------------------------------------------------------------------

std::optional<Reply> Runner::CheckReply(const QString &code, const QString &prefix,
                                        const QString &suffix) {
    // Checked by size first, so an oversized reply is deleted unread and reported as too large,
    // not as unparsable.
    if (QFileInfo(m_files.replyFile).size() > m_limits.json) {
        QFile::remove(m_files.replyFile);
        m_messages.ShowError(ErrorCaption(code), ReplyTooLargeText(ReplyKind::Json, m_limits.json));
        return std::nullopt;
    }
    const std::optional<QStringList> lines =
        replyreader::LoadLines(m_files.replyFile, m_limits.json);
    if (lines) {
        if (std::optional<QJsonValue> root = replyreader::Parse(prefix, *lines, suffix))
            return Reply{std::move(*root), *lines};
    }
    // No answer at all because the server was never reached: say that, with curl's reason.
    if (replyfailure::IsUnreachable(m_lastExitCode))
        m_messages.ShowError(ErrorCaption(code),
                             replyfailure::UnreachableText(m_lastReason, m_lastExitCode));
    else
        m_messages.ShowError(ErrorCaption(code),
                             replyreader::CheckFailureText(lines.value_or(QStringList())));
    return std::nullopt;
}

// ---- wait windows ---------------------------------------------------------------------

void Runner::startCountdown() {
    m_countdown = m_emergencyTime ? m_emergencyTime() : 60;
    m_countdownTimer.start();
}

void Runner::ShowWait(const QString &task) {
    m_abandoned = false;
    if (m_waitView)
        m_waitView->showWait(task, PleaseWait);
    startCountdown();
    QCoreApplication::processEvents();
}

void Runner::FinishWait(const QString &task) {
    if (m_abandoned)
        return;
    if (m_waitView)
        m_waitView->showWait(task, PleaseWait);
    // A countdown stopped earlier is restarted, so waiting for the reply file is still bounded by
    // emergencyStop.
    if (!m_countdownTimer.isActive())
        startCountdown();
    m_step = 0;

    // Normally curl has ended and its reply is complete. If the runner gave up on curl,
    // wait for the reply to appear; a curl that ends without one never writes it.
    if (!QFile::exists(m_outputFile) && curlRunning()) {
        // The countdown keeps running here, and emergencyStop quits this loop through m_fileLoop.
        QEventLoop loop;
        m_fileLoop = &loop;
        connect(m_curl.get(), &QProcess::finished, &loop, &QEventLoop::quit);
        QTimer look;
        look.setInterval(50);
        // Every 50 ms the bar moves and the file is looked for; curl ending also ends the wait,
        // with or without a file.
        connect(&look, &QTimer::timeout, &loop, [this, &loop] {
            animationStep();
            if (QFile::exists(m_outputFile))
                loop.quit();
        });
        look.start();
        loop.exec();
        m_fileLoop = nullptr;
    }
    if (m_abandoned)
        return;

    if (m_waitView) {
        m_waitView->setNote(AlmostDone);
        m_waitView->setBarLeft(10);
    }
    // A reply that appeared while curl still runs may still be written to.
    if (curlRunning()) {
        QEventLoop loop;
        m_fileLoop = &loop;
        connect(m_curl.get(), &QProcess::finished, &loop, &QEventLoop::quit);
        QTimer::singleShot(ReleaseWaitMs, &loop, &QEventLoop::quit);
        loop.exec();
        m_fileLoop = nullptr;
    }
    if (!m_abandoned)
        m_countdownTimer.stop();
}

void Runner::HideWait() {
    if (m_waitView)
        m_waitView->hideWait();
}

void Runner::ShowBusy(const QString &title, const QString &message) {
    if (m_busyView)
        m_busyView->showBusy(title, message);
}

void Runner::HideBusy() {
    if (m_busyView)
        m_busyView->hideBusy();
}

void Runner::animationStep() {
    if (!m_waitView || !m_waitView->isWaitVisible())
        return;
    // Sixteen steps of 18: the bar's left edge runs from 10 at step 0 to 280 at step 15, then
    // starts over.
    m_step = (m_step + 1) % 16;
    m_waitView->setBarLeft(m_step * 18 + 10);
}

void Runner::barTick() {
    animationStep();
}

void Runner::countdownTick() {
    // The value is shown before the decrement: from 60 the window shows 60, 59 and so on, and the
    // stop comes on the 60th tick, 30 seconds in.
    if (m_waitView)
        m_waitView->setCountdown(m_countdown);
    --m_countdown;
    // Below 4, that is 1.5 seconds before the stop with any emergency time, RunCurl stops waiting
    // and returns with curl still running.
    if (m_countdown < 4 && m_curlLoop)
        m_curlLoop->quit(); // stop waiting for curl; it may still finish on its own
    if (m_countdown < 1)
        emergencyStop();
}

void Runner::emergencyStop() {
    m_countdownTimer.stop();
    m_barTimer.stop();
    // Set before curl is killed, so every loop that returns sees the request as abandoned and
    // reads no reply.
    m_abandoned = true;
    endPreviousCurl();
    QFile::remove(m_files.loginBodyFile);
    if (m_waitView)
        m_waitView->hideWait();
    m_messages.ShowError(errortext::EmergencyCaption, errortext::Emergency);
    if (m_curlLoop)
        m_curlLoop->quit();
    if (m_fileLoop)
        m_fileLoop->quit();
    // Both wait loops have been told to quit first, so if m_programEnd returns, run and FinishWait
    // unwind with m_abandoned set.
    if (m_programEnd)
        m_programEnd();
}
