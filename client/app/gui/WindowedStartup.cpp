#include "app/gui/WindowedStartup.h"

#include "app/AppContext.h"
#include "app/Startup.h"
#include "app/gui/AppStyle.h"
#include "app/gui/MainWindow.h"
#include "app/gui/ProgramCommands.h"
#include "base/gui/QtDialogs.h"
#include "base/gui/QtMessageBackend.h"
#include "export/gui/SharedPrinter.h"
#include "platform/Platform.h"
#include "service/gui/WaitWindows.h"
#include "update/UpdateCheck.h"

#include <QApplication>
#include <QStyle>
#include <QTimer>

#include <cstdio>

int RunZenobit(int argc, char **argv) {
    platform::SingleInstanceLock lock;
    QApplication app(argc, argv);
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
    // One copy per private temporary folder: a second one would delete the first one's
    // cookie jars in its start-up clean-up.
    if (!lock.acquire(SingleInstanceName, tempFolder)) {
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

    AppContext ctx;
    ctx.messages.setBackend(&boxes);
    ctx.folders = ProgramFolders();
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
    return app.exec();
}
