#include "app/gui/WindowedStartup.h"

#include "app/AppContext.h"
#include "app/Startup.h"
#include "app/gui/AppStyle.h"
#include "app/gui/MainWindow.h"
#include "app/gui/ProgramCommands.h"
#include "base/gui/QtDialogs.h"
#include "base/gui/QtMessageBackend.h"
#include "base/gui/QtTranslations.h"
#include "export/gui/SharedPrinter.h"
#include "platform/Platform.h"
#include "service/gui/WaitWindows.h"
#include "update/UpdateCheck.h"

#include <QApplication>
#include <QDir>
#include <QStyle>
#include <QTimer>

#include <cstdio>

int RunZenobit(int argc, char **argv) {
    platform::SingleInstanceLock dataLock;
    platform::SingleInstanceLock tempLock;
    QApplication app(argc, argv);
    InstallQtHungarian(app);
    QtMessageBackend boxes;
    // Also said on the terminal, for scripts that start the program.
    const auto toTerminal = [](const QString &text) {
        std::fprintf(stderr, "%s\n",
                     qPrintable(QString(text).replace(QLatin1Char('\r'), QLatin1Char(' '))));
    };
    // Without its private folder the cookie jars and replies would land in the current folder.
    const QString tempFolder = platform::privateTempFolder();
    if (tempFolder.isEmpty()) {
        const QString text = TempFolderUnusableText(platform::privateTempFolderPath());
        toTerminal(text);
        Messages(&boxes).ShowError(QString(), text);
        return 1;
    }
    // Held while the program runs, so a later start never takes the folder for a left one.
    tempLock.acquire(SingleInstanceName, tempFolder);
    KeepToolkitSettingsIn(tempFolder);
    // One copy per data folder: two would share the settings and downloads.
    AppContext ctx;
    ctx.folders = ProgramFolders();
    ctx.folders.tempFolder = tempFolder;
    QDir().mkpath(ctx.folders.dataFolder);
    if (!dataLock.acquire(SingleInstanceName, ctx.folders.dataFolder)) {
        platform::removePrivateTempFolder(tempFolder);
        toTerminal(SecondCopyText);
        Messages(&boxes).ShowPlain(SecondCopyCaption, SecondCopyText);
        return 0;
    }

    // Wraps the style Qt chose (desktop default, QT_STYLE_OVERRIDE or -style).
    QApplication::setStyle(new AppStyle(QApplication::style()->name()));

    QStringList arguments = app.arguments().mid(1);
    // Used by the start-up benchmark: close as soon as the start-up steps have run, leaving
    // out the first activation's fixed pause.
    const bool exitAfterStart = arguments.removeAll(QStringLiteral("--exit-after-start")) > 0;

    ctx.messages.setBackend(&boxes);
    ctx.site = LoadServiceSite(ctx.folders.dataFolder, ctx.folders.exeFolder);
    ctx.runner.InitPathsAndTemplates(ctx.folders, ctx.site);
    WaitWindows waitWindows;
    ctx.runner.setWaitView(&waitWindows);
    ctx.runner.setBusyView(&waitWindows);
    LoadSettings(ctx.folders, ctx.settings);
    QtDialogs dialogs;

    // A measuring run never reaches out to the update site.
    SystemUpdateEnvironment updates;
    if (!exitAfterStart)
        ctx.updates = &updates;

    // One printer for the main menu's set-up and every export dialog, so a choice made in one
    // place holds everywhere.
    SharedPrinter printers;
    MainWindow main(ctx, arguments);
    InstallProgramCommands(ctx, main, printers, dialogs);
    if (exitAfterStart) {
        main.setActivationPause(0);
        QObject::connect(&main, &MainWindow::firstActivationDone, &main, &MainWindow::close,
                         Qt::QueuedConnection);
    }
    main.show();
    const int result = app.exec();
    // The session's cookie jars and replies do not outlive it.
    platform::removePrivateTempFolder(tempFolder);
    return result;
}
