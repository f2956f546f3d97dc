#pragma once

#include <QString>
#include <optional>

struct Settings;
class Messages;

// The addresses of the update site, formed from its host ("http://host[:port]", a trailing
// slash allowed) with fixed paths.
struct UpdateSite {
    explicit UpdateSite(const QString &updateHost);
    // The site's page for this program, the query carrying a version text.
    QString pageUrl(const QString &version) const;
    // The folder of the page (shown in the system information window).
    QString pageFolder() const;
    // The update folder handed to Freshet; ends with "/".
    QString updateFolderUrl() const;
    // The newest published version of the client, as plain text.
    QString publishedVersionUrl() const;
    // A visitor count, plain text.
    QString counterUrl() const;

    QString host; // without a trailing slash
};

// The version Freshet is started with when the user forces a new installation (Shift held).
inline const QString ForcedUpdateVersion = QStringLiteral("0.00.00.00");
// What the page opened at close carries instead of a version.
inline const QString ClosePageVersion = QStringLiteral("version.dll");

// The one parameter text Freshet reads: version "*" update folder "*" program folder.
QString FreshetParameter(const QString &version, const QString &updateFolderUrl,
                         const QString &exeFolder);
// Freshet's program file, beside the client's.
QString FreshetProgram(const QString &exeFolder);

// Whether a published text announces a version newer than this program's: its first line,
// trimmed, compared group by group as numbers. A text that is not a version is no update.
bool PublishesNewerVersion(const QString &publishedText);

inline const QString UpdateInfoCaption = QStringLiteral("Frissítési információ");
// The text of "F&rissítési információk": the comparison, or the connection failure when
// nothing could be read.
QString UpdateInfoText(const std::optional<QString> &publishedText);

// What the update steps need from outside: the keyboard, the browser, the web and the
// start of a program. The program uses SystemUpdateEnvironment; tests record.
class UpdateEnvironment {
public:
    virtual ~UpdateEnvironment() = default;
    virtual bool shiftDown() = 0;
    virtual void openPage(const QString &url) = 0;
    // The body of a plain GET, nothing when it failed.
    virtual std::optional<QString> download(const QString &url) = 0;
    // Starts a program without waiting for it; a missing program is not reported.
    virtual void startProgram(const QString &program, const QString &parameter) = 0;
};

class SystemUpdateEnvironment : public UpdateEnvironment {
public:
    bool shiftDown() override;
    void openPage(const QString &url) override;
    std::optional<QString> download(const QString &url) override;
    void startProgram(const QString &program, const QString &parameter) override;
};

// The steps run when the main window closes, after the settings are written: the update page
// when UpdateView is on; Freshet forced with "0.00.00.00" while Shift is held (no download),
// else, when Update is on, Freshet started when the site publishes a newer version.
void CloseTimeUpdate(const Settings &settings, const QString &updateHost, const QString &exeFolder,
                     UpdateEnvironment &environment);

// "&Frissítési szerver" and the about window's version label.
void OpenUpdatePage(const QString &updateHost, UpdateEnvironment &environment);
// "F&rissítési információk".
void ShowUpdateInfo(const QString &updateHost, UpdateEnvironment &environment,
                    const Messages &messages);
