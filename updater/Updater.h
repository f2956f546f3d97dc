#pragma once

#include "HttpClient.h"
#include "Texts.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class QTemporaryFile;

namespace freshet {

// What the updater shows. The window implements it; tests record.
class FreshetView {
public:
    enum class Icon { Error, Warning, Information };
    virtual ~FreshetView() = default;
    virtual void setVersionLine(const QString &text) = 0; // the version line
    virtual void setStatus(const QString &text) = 0;      // the status line
    virtual void setPanelVisible(bool visible) = 0;       // the file panel
    virtual void setFileName(const QString &name) = 0;    // in the file panel
    virtual void setComment(const QString &comment) = 0;  // under the file name
    // The gauge and the text after the file name.
    virtual void setProgress(qint64 position, qint64 maximum, const QString &text) = 0;
    virtual void showMessage(Icon icon, const QString &caption, const QString &text) = 0;
    virtual bool ask(const QString &caption, const QString &text) = 0;
};

struct UpdaterSetup {
    Language language = Language::English;
    QString ownFolder;    // where this program file lies, ending with "/"
    QString ownVersion;   // FileVersion of the running program
    QByteArray publicKey; // the update site's signing key
    int idleTimeoutMs = 30000;
    qint64 maxFileSize = HttpClient::DefaultMaxFileSize;
    // The fixed pauses (one second after the version line, half a second around each file,
    // two seconds before the end); the window keeps painting meanwhile.
    std::function<void(int ms)> wait;
};

// The work of Freshet's window, without the window.
class Updater {
public:
    Updater(FreshetView &view, UpdaterSetup setup);

    // Update mode, at creation: removes the copy a self-replacement left behind.
    void prepare();
    // Update mode, at the first activation: reads the parameters, compares the versions,
    // asks, downloads and checks itself for a newer copy. Returns when the program should end.
    void run(const QStringList &arguments);
    // At the end: starts the new copy of Freshet, which replaces this one.
    void finish();
    // The user's Cancel: the transfer under way stops, nothing downloaded so far is installed
    // and nothing more is fetched.
    void cancel() { m_http.cancel(); }
    bool cancelled() const { return m_http.cancelled(); }

    // Self-replace mode: after a pause, the new copy takes the place of the program file.
    static bool selfReplace(const QString &ownFolder, const std::function<void(int)> &wait);

    bool usageError() const { return m_usageError; }
    bool replaceOnExit() const { return m_replaceOnExit; }
    QString usedVersion() const { return m_usedVersion; }
    QString newVersion() const { return m_newVersion; }

    // Name of the file in the program folder that records the release Freshet installed last,
    // so that no older release is installed over it later (even from a forced start).
    static QString installedRecordName();
    // Temporary files of transfers begin with this; leftovers are removed at the next start.
    static QString partialPrefix();

private:
    enum class Received { Ok, NotFetched, CheckFailed };
    // A file received and checked, waiting in the program folder to take its place.
    struct Staged {
        std::unique_ptr<QTemporaryFile> part;
        QString destination;
        QString localName;
    };

    void runDownloadList();
    void selfUpdateCheck();
    // Receives url into a temporary file of the program folder (`part`) and checks its
    // signature for (version, signedName) — for Freshet's own copy (`program`) the signature of
    // its own kind.
    Received receive(const QString &url, const QString &signedName, const QString &version,
                     bool program, std::unique_ptr<QTemporaryFile> &part);
    // Puts a checked file in the place of `destination` in one step.
    bool install(QTemporaryFile &part, const QString &destination, bool program);
    void showFileFailed(Received how, const QString &name);
    // True when `version` is older than the installed client: its recorded release or, without
    // a record, the version its program file carries.
    bool olderThanInstalled(const QString &version) const;
    void recordInstalled(const QString &version);
    void removeLeftovers();
    void wait(int ms);

    FreshetView &m_view;
    UpdaterSetup m_setup;
    const Texts &m_texts;
    HttpClient m_http;
    QString m_usedVersion;
    QString m_newVersion;
    QString m_updateFolderUrl;
    QString m_targetFolder;
    bool m_usageError = false;
    bool m_replaceOnExit = false;
};

} // namespace freshet
