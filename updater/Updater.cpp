/*
 * Drives one update session. run() parses the client's parameters, reads freshet1.txt, and asks
 * the user when a newer release is offered. It then visits the download counter and lets
 * runDownloadList stage and install the listed files. selfUpdateCheck fetches this program's own
 * newer copy as the pending copy. finish() starts that copy with the self-replace parameter, and
 * its selfReplace puts it over the program file. receive() and install() are shared by both paths,
 * and every temporary file carries partialPrefix() so that removeLeftovers can clear them.
 */
#include "Updater.h"

#include "DownloadList.h"
#include "InstalledVersion.h"
#include "Parameters.h"
#include "SafePath.h"
#include "Signature.h"
#include "VersionOrder.h"
#include "platform/UpdaterPlatform.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QTimer>

namespace freshet {

Updater::Updater(FreshetView &view, UpdaterSetup setup)
    : m_view(view), m_setup(std::move(setup)), m_texts(TextsFor(m_setup.language)),
      m_http(m_setup.idleTimeoutMs, m_setup.maxFileSize) {
    // The HTTP status goes to the status line, and announced sizes and pieces go to the progress
    // bar.
    m_http.setEvents({
        [this](bool connected) {
            m_view.setStatus(connected ? m_texts.connected : m_texts.disconnected);
        },
        [this](qint64 expected) {
            m_view.setProgress(0, expected, ProgressText(0, expected, m_texts));
        },
        [this](qint64 done, qint64 expected) {
            m_view.setProgress(done, expected, ProgressText(done, expected, m_texts));
        },
    });
}

QString Updater::installedRecordName() {
    return QStringLiteral(".freshet-installed");
}

QString Updater::partialPrefix() {
    return QStringLiteral(".freshet-part-");
}

void Updater::wait(int ms) {
    // A wait given in the setup replaces the pause; otherwise a local event loop keeps the window
    // painting.
    if (m_setup.wait) {
        m_setup.wait(ms);
        return;
    }
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

void Updater::prepare() {
    QFile::remove(m_setup.ownFolder + platform::pendingCopyName());
}

void Updater::removeLeftovers() {
    const QDir folder(m_targetFolder);
    // Hidden is needed because the prefix begins with a dot.
    for (const QString &name :
         folder.entryList({partialPrefix() + QLatin1Char('*')}, QDir::Files | QDir::Hidden))
        QFile::remove(folder.filePath(name));
}

void Updater::run(const QStringList &arguments) {
    const auto parameters = ParseUpdateParameters(arguments);
    if (!parameters) {
        m_usageError = true;
        m_view.showMessage(FreshetView::Icon::Error, Caption, m_texts.usageError);
        return;
    }
    m_usedVersion = parameters->usedVersion;
    m_updateFolderUrl = parameters->updateFolderUrl;
    m_targetFolder = parameters->targetFolder;
    m_view.setVersionLine(m_texts.versionFirst + m_usedVersion);
    if (!m_targetFolder.isEmpty())
        removeLeftovers();

    const auto published = m_http.getText(m_updateFolderUrl + QStringLiteral("freshet1.txt"));
    // Even without the published version the self-update check still runs.
    if (!published) {
        m_usageError = true;
        selfUpdateCheck();
        wait(2000);
        return;
    }
    m_newVersion = versionorder::PublishedVersion(QString::fromUtf8(*published));
    m_view.setVersionLine(m_texts.versionFirst + m_usedVersion + m_texts.versionSecond +
                          m_newVersion);
    wait(1000);

    // The question is shown only when the offered release is newer than the used one and not older
    // than the installed one.
    if (versionorder::IsNewerVersion(m_newVersion, m_usedVersion) &&
        !olderThanInstalled(m_newVersion) && m_view.ask(Caption, m_texts.question)) {
        // The counter visit must succeed before any file is fetched; its body is ignored.
        if (m_http.getText(DownloadCounterUrl(m_updateFolderUrl, m_newVersion))) {
            wait(1000);
            m_view.setFileName(QString());
            m_view.setProgress(0, 0, QString());
            m_view.setPanelVisible(true);
            runDownloadList();
        } else {
            m_view.showMessage(FreshetView::Icon::Error, Caption,
                               m_texts.visitFailed +
                                   DownloadCounterUrl(m_updateFolderUrl, m_newVersion));
        }
    }
    selfUpdateCheck();
    wait(2000);
}

void Updater::runDownloadList() {
    // The folder is refused before anything is downloaded.
    if (m_targetFolder.isEmpty() || !platform::canWriteFolder(m_targetFolder)) {
        m_view.showMessage(FreshetView::Icon::Error, Caption,
                           m_texts.folderReadOnly + m_targetFolder);
        return;
    }
    const auto list = m_http.getText(m_updateFolderUrl + QStringLiteral("freshet2.txt"));
    if (!list)
        return;
    // Every file is received and checked first and put in place only when the list is done,
    // so a Cancel leaves the installed release whole.
    std::vector<Staged> staged;
    for (const DownloadEntry &entry : ParseDownloadList(*list)) {
        if (m_http.cancelled())
            break;
        m_view.setProgress(0, 0, QString());
        m_view.setFileName(entry.remoteName);
        m_view.setComment(entry.comment);
        wait(500);
        m_view.setStatus(m_texts.beforeFile);
        // A name that TargetPath refuses counts as not fetched, with no request sent.
        const auto destination = TargetPath(m_targetFolder, entry.localName);
        std::unique_ptr<QTemporaryFile> part;
        const Received received = destination ? receive(m_updateFolderUrl + entry.remoteName,
                                                        entry.localName, m_newVersion, false, part)
                                              : Received::NotFetched;
        if (received == Received::Ok) {
            staged.push_back({std::move(part), *destination, entry.localName});
            m_view.setStatus(m_texts.afterFile);
        } else if (!m_http.cancelled()) {
            part.reset(); // no part stays behind while the box waits for the user
            showFileFailed(received, entry.localName);
        }
        wait(500);
    }
    m_view.setPanelVisible(false);
    if (m_http.cancelled())
        return; // the received files go with their temporary names
    bool installed = false;
    // Files are installed in list order and one failure does not stop the rest. The record is
    // written only if at least one file was installed.
    for (Staged &file : staged) {
        if (install(*file.part, file.destination, false))
            installed = true;
        else
            showFileFailed(Received::NotFetched, file.localName);
    }
    if (installed)
        recordInstalled(m_newVersion);
}

void Updater::showFileFailed(Received how, const QString &name) {
    m_view.showMessage(FreshetView::Icon::Warning, Caption,
                       (how == Received::CheckFailed ? m_texts.checkFailed : m_texts.fileFailed) +
                           QLatin1Char('\r') + name);
}

void Updater::selfUpdateCheck() {
    if (m_http.cancelled())
        return;
    const QString parent = ParentFolderUrl(m_updateFolderUrl);
    // Without a parent URL or a target folder there is nowhere to fetch from or write to.
    if (parent.isEmpty() || m_targetFolder.isEmpty())
        return;
    // The new copy is written beside this program, which must be the program folder: nothing
    // is ever written outside it.
    const QString own = QFileInfo(m_setup.ownFolder).canonicalFilePath();
    if (own.isEmpty() || own != QFileInfo(m_targetFolder).canonicalFilePath())
        return;
    const auto text = m_http.getText(parent + QStringLiteral("freshet.txt"));
    if (!text)
        return;
    const QString version = versionorder::PublishedVersion(QString::fromUtf8(*text));
    if (!versionorder::IsNewerVersion(version, m_setup.ownVersion))
        return;
    std::unique_ptr<QTemporaryFile> part;
    // An empty signed name is passed because program=true signs with ProgramSignedMessage.
    Received received =
        receive(parent + platform::programFileName(), QString(), version, true, part);
    // A failed install is reported like a failed fetch.
    if (received == Received::Ok &&
        !install(*part, m_setup.ownFolder + platform::pendingCopyName(), true))
        received = Received::NotFetched;
    // Destroying the temporary file removes it unless install turned auto-removal off.
    part.reset();
    if (received == Received::Ok)
        m_replaceOnExit = true;
    else if (!m_http.cancelled())
        showFileFailed(received, platform::programFileName());
}

Updater::Received Updater::receive(const QString &url, const QString &signedName,
                                   const QString &version, bool program,
                                   std::unique_ptr<QTemporaryFile> &part) {
    // The signature comes first, so no body is fetched without one. A missing signature is
    // NotFetched, and one that is not 128 hex digits is CheckFailed.
    const auto signatureText = m_http.getText(url + QStringLiteral(".sig"));
    const auto signature = signatureText ? ParseSignatureText(*signatureText) : std::nullopt;
    if (!signature)
        return signatureText ? Received::CheckFailed : Received::NotFetched;

    // The temporary file is created in the target folder under the prefix that removeLeftovers
    // clears; m_targetFolder already ends with "/".
    part = std::make_unique<QTemporaryFile>(m_targetFolder + partialPrefix() +
                                            QStringLiteral("XXXXXX"));
    if (!part->open())
        return Received::NotFetched;
    ContentHash hash;
    if (!m_http.getFile(url, *part, hash) || !platform::syncFile(*part))
        return Received::NotFetched;
    const QByteArray digest = hash.finish();
    // The message is rebuilt from the release being installed, the local name and the digest of
    // the bytes actually written.
    const QByteArray message = program ? ProgramSignedMessage(version, digest)
                                       : SignedMessage(version, signedName, digest);
    if (!VerifySignature(m_setup.publicKey, message, *signature))
        return Received::CheckFailed;
    part->close();
    return Received::Ok;
}

bool Updater::install(QTemporaryFile &part, const QString &destination, bool program) {
    // Auto-removal is turned off only after the replace succeeds, so a failed install leaves no
    // temporary file once the part is destroyed.
    if (!QDir().mkpath(QFileInfo(destination).absolutePath()) ||
        !platform::setFileMode(part.fileName(), destination, program) ||
        !platform::replaceFile(part.fileName(), destination))
        return false;
    part.setAutoRemove(false);
    return true;
}

bool Updater::olderThanInstalled(const QString &version) const {
    if (m_targetFolder.isEmpty())
        return false;
    QFile record(m_targetFolder + installedRecordName());
    // The record file is read (its first 256 bytes) and then the version tag in the client's
    // program file; either being newer than the given version makes it true.
    if (record.open(QIODevice::ReadOnly) &&
        versionorder::IsNewerVersion(
            versionorder::PublishedVersion(QString::fromUtf8(record.read(256))), version))
        return true;
    return versionorder::IsNewerVersion(
        InstalledClientVersion(m_targetFolder + platform::clientProgramFileName()), version);
}

void Updater::recordInstalled(const QString &version) {
    // The record never moves to an older release.
    if (olderThanInstalled(version))
        return;
    QTemporaryFile part(m_targetFolder + partialPrefix() + QStringLiteral("XXXXXX"));
    // The record is written to a temporary file and synced, then put in place by replaceFile.
    if (!part.open() || part.write(version.toUtf8() + '\n') < 0 || !platform::syncFile(part))
        return;
    part.close();
    if (platform::setFileMode(part.fileName(), QString(), false) &&
        platform::replaceFile(part.fileName(), m_targetFolder + installedRecordName()))
        part.setAutoRemove(false);
}

void Updater::finish() {
    // The pending copy is started detached with the self-replace parameter only after a successful
    // self-update.
    if (m_replaceOnExit)
        platform::startDetached(m_setup.ownFolder + platform::pendingCopyName(),
                                {SelfReplaceParameter});
}

bool Updater::selfReplace(const QString &ownFolder, const std::function<void(int)> &wait) {
    // Give the copy that started this one time to end.
    if (wait)
        wait(1000);
    QFile copy(ownFolder + platform::pendingCopyName());
    if (!copy.open(QIODevice::ReadOnly))
        return false;
    QTemporaryFile part(ownFolder + partialPrefix() + QStringLiteral("XXXXXX"));
    if (!part.open())
        return false;
    // The pending copy is copied in 64 KiB pieces. An empty read before the end, or a short write,
    // fails the whole step and the temporary file is then removed.
    while (!copy.atEnd()) {
        const QByteArray piece = copy.read(1 << 16);
        if (piece.isEmpty() || part.write(piece) != piece.size())
            return false;
    }
    if (!platform::syncFile(part))
        return false;
    part.close();
    const QString target = ownFolder + platform::programFileName();
    // The temporary file takes the program file's place only after it is synced and its mode is
    // set.
    if (!platform::setFileMode(part.fileName(), target, true) ||
        !platform::replaceFile(part.fileName(), target))
        return false;
    part.setAutoRemove(false);
    return true;
}

} // namespace freshet
