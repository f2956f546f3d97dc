/*
 * Forms the update site's addresses and runs the update steps through UpdateEnvironment, so tests
 * can replace the keyboard, browser, web and program start. SystemUpdateEnvironment performs them
 * for real. CloseTimeUpdate decides at close whether to open the page and whether to start
 * Freshet. ShowUpdateInfo downloads the published version and turns it into a message text.
 */
#include "update/UpdateCheck.h"

#include "base/Messages.h"
#include "base/Settings.h"
#include "platform/Platform.h"
#include "service/runner/DownloadText.h"
#include "update/VersionOrder.h"

#include <QFileInfo>
#include <QProcess>

UpdateSite::UpdateSite(const QString &updateHost) : host(updateHost.trimmed()) {
    while (host.endsWith(QLatin1Char('/')))
        host.chop(1);
}

QString UpdateSite::pageUrl(const QString &version) const {
    return pageFolder() + QStringLiteral("index.php?v=") + version;
}

QString UpdateSite::pageFolder() const {
    return host + QStringLiteral("/update/zenobit/");
}

QString UpdateSite::updateFolderUrl() const {
    return host + QStringLiteral("/update/zenobit_update/");
}

QString UpdateSite::publishedVersionUrl() const {
    return updateFolderUrl() + QStringLiteral("freshet1.txt");
}

QString UpdateSite::counterUrl() const {
    return pageFolder() + QStringLiteral("szamlalo.txt");
}

QString FreshetParameter(const QString &version, const QString &updateFolderUrl,
                         const QString &exeFolder) {
    return version + QLatin1Char('*') + updateFolderUrl + QLatin1Char('*') + exeFolder;
}

QString FreshetProgram(const QString &exeFolder) {
    // Joined with no separator, so exeFolder must already end with one.
    return exeFolder + QStringLiteral("freshet");
}

// A published text whose first line is not a version gives false, so no update is started.
bool PublishesNewerVersion(const QString &publishedText) {
    return versionorder::IsNewerVersion(versionorder::PublishedVersion(publishedText),
                                        QString::fromLatin1(programVersion));
}

QString UpdateInfoText(const std::optional<QString> &publishedText) {
    // No text means the download failed, and the message then reports no connection. Lines in both
    // texts are broken with carriage returns.
    if (!publishedText)
        return QStringLiteral("A frissítés keresésekor hiba lépett fel! Nincs kapcsolat a "
                              "szerverrel!\rPróbálkozzon egy későbbi időpontban ismét! ( Van "
                              "hálózat egyáltalán? :) )");
    QString text = QStringLiteral("   A használt verzió: ") + QString::fromLatin1(programVersion) +
                   QStringLiteral("\r   A frissítési verzió: ") +
                   versionorder::PublishedVersion(*publishedText) + QStringLiteral("\r\r");
    if (PublishesNewerVersion(*publishedText))
        text += QStringLiteral("   A program új verziója tölthető le!\r"
                               "   A frissítést a program felajánlja a befejezés után!");
    else
        text += QStringLiteral("   Nincs frissítés a Zenobit programhoz pillanatnyilag!\r"
                               "   A legfrissebb verziót használja!");
    return text;
}

bool SystemUpdateEnvironment::shiftDown() {
    return platform::isShiftDown();
}

void SystemUpdateEnvironment::openPage(const QString &url) {
    platform::shellOpen(url);
}

std::optional<QString> SystemUpdateEnvironment::download(const QString &url) {
    const DownloadResult result = DownloadText(url, 15000);
    if (!result.ok)
        return std::nullopt;
    return result.text;
}

void SystemUpdateEnvironment::startProgram(const QString &program, const QString &parameter) {
    // A path that is not an executable file is skipped without a report, as the interface allows.
    if (!QFileInfo(program).isExecutable())
        return;
    // Freshet outlives the client: it gets no streams that close when the client ends.
    QProcess process;
    process.setProgram(program);
    process.setArguments({parameter});
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    // The child is started detached with the program, argument and null-device streams set above,
    // so leaving this function does not end it.
    process.startDetached();
}

void CloseTimeUpdate(const Settings &settings, const QString &updateHost, const QString &exeFolder,
                     UpdateEnvironment &environment) {
    const UpdateSite site(updateHost);
    // The page is opened before the Shift check, so it opens even when the update is forced.
    if (settings.UpdateView)
        environment.openPage(site.pageUrl(ClosePageVersion));
    // Shift is checked before the Update setting, so a forced install works even with updates
    // switched off and needs no download.
    if (environment.shiftDown()) {
        environment.startProgram(
            FreshetProgram(exeFolder),
            FreshetParameter(ForcedUpdateVersion, site.updateFolderUrl(), exeFolder));
        return;
    }
    if (!settings.Update)
        return;
    const std::optional<QString> published = environment.download(site.publishedVersionUrl());
    if (published && PublishesNewerVersion(*published))
        environment.startProgram(FreshetProgram(exeFolder),
                                 FreshetParameter(QString::fromLatin1(programVersion),
                                                  site.updateFolderUrl(), exeFolder));
}

void OpenUpdatePage(const QString &updateHost, UpdateEnvironment &environment) {
    // The page's query carries the running program's version.
    environment.openPage(UpdateSite(updateHost).pageUrl(QString::fromLatin1(programVersion)));
}

void ShowUpdateInfo(const QString &updateHost, UpdateEnvironment &environment,
                    const Messages &messages) {
    const auto published = environment.download(UpdateSite(updateHost).publishedVersionUrl());
    // A failed download reaches UpdateInfoText as nothing and becomes the connection-failure text.
    messages.ShowInfo(UpdateInfoCaption, UpdateInfoText(published));
}
