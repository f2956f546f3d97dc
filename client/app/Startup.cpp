/*
 * Start-up helpers: the help, second-copy and temporary-folder message texts, command-line
 * parsing, dialog placement near the main window, removal of an earlier run's temporary files and
 * the choice of folders. Each function stands alone and keeps no state.
 */
#include "app/Startup.h"

#include "base/Settings.h"
#include "base/TextCut.h"
#include "platform/Platform.h"

#include <QDir>
#include <QFile>
#include <QSettings>

const QString HelpCaption = QStringLiteral("Zenobit (v") + QString::fromLatin1(programVersion) +
                            QStringLiteral(") parancssor");
const QString HelpText =
    QStringLiteral("Használat: zenobit[.exe]  [/u:benév]  [/p:bejelszó]  [/?]\r\r"
                   "     /u:benév\tBejelentkezési név beállítása\r"
                   "     /p:bejelszó\tBejelentkezési jelszó beállítása\r"
                   "     /?\t\tEz az információ\r\r");
const QString SecondCopyCaption = QStringLiteral("Figyelem");
const QString SecondCopyText = QStringLiteral(
    "A Zenobit program már fut ezen a számítógépen!\rDupla indítás nem megengedett.");
QString TempFolderUnusableText(const QString &path) {
    return QStringLiteral("A program ideiglenes mappája nem használható:\r") + path +
           QStringLiteral("\rA mappa nem hozható létre, vagy nem csak ennek a felhasználónak "
                          "a mappája.\rA program nem indul el.");
}
const QString SingleInstanceName = QStringLiteral("ZenobitMutexOrvan");

CommandLineOptions ParseCommandLine(const QStringList &arguments) {
    constexpr int kMaxValue = 100;
    CommandLineOptions options;
    for (const QString &arg : arguments) {
        // Only the first three characters are lower-cased, so "/U:Name" matches while the value
        // keeps its case; any other argument is ignored.
        const QString prefix = arg.left(3).toLower();
        if (arg.left(2) == QLatin1String("/?"))
            options.help = true;
        else if (prefix == QLatin1String("/u:"))
            options.loginName = textcut::MidCharacters(arg, 3, kMaxValue);
        else if (prefix == QLatin1String("/p:"))
            options.password = textcut::MidCharacters(arg, 3, kMaxValue);
    }
    return options;
}

QPoint PlaceNearMainPosition(const QPoint &mainTopLeft, const QRect &screen, int rx, int ry) {
    // E.g. main at (100, 50) on a 1920x1080 screen at the origin, rx 60, ry 10: left 120 and top
    // 20 both fit and are kept; with rx 0 and main x 20, left would be -20 and falls back to 20.
    int left = mainTopLeft.x() + rx - 40;
    if (left < screen.left() || left > screen.left() + screen.width() - 100)
        left = mainTopLeft.x();
    int top = mainTopLeft.y() + ry - 40;
    if (top < screen.top() || top > screen.top() + screen.height() - 100)
        top = mainTopLeft.y();
    return {left, top};
}

void DeleteOldTempFiles(const QString &tempFolder) {
    // An empty path means there is no folder, so nothing is deleted.
    if (tempFolder.isEmpty())
        return;
    // The names are compared here rather than through a name filter: Qt turns a filter into a
    // regular expression, the only one of the start, and loads the matcher's code for it.
    const QDir dir(tempFolder);
    // Hidden and system files are listed too, and the prefix test ignores case, so "ZENOBIT.tmp"
    // is removed; a failed removal is ignored.
    const auto files = dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo &info : files) {
        if (info.fileName().startsWith(QLatin1String("zenobit"), Qt::CaseInsensitive))
            QFile::remove(info.absoluteFilePath());
    }
}

void KeepToolkitSettingsIn(const QString &folder) {
    // Both formats are redirected, because a dialog may store its settings in either of them.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder);
}

// Fills only the program and data folders; the data folder path always ends with a slash.
Folders ProgramFolders() {
    Folders folders;
    folders.exeFolder = platform::executableFolder();
    const QString documents = platform::documentsFolder();
    // Without a Documents folder the data goes into the home folder.
    folders.dataFolder =
        (documents.isEmpty() ? QDir::homePath() : documents) + QStringLiteral("/Zenobit/");
    return folders;
}
