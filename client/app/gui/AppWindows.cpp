/*
 * Binds five menu commands to closures the main window keeps. The three dialogs are made on the
 * first call with the main window as parent, then reused through function-local static guarded
 * pointers. The two update commands act only when the context holds update data.
 */
#include "app/gui/AppWindows.h"

#include "app/AppContext.h"
#include "app/gui/AboutDialog.h"
#include "app/gui/MainWindow.h"
#include "app/gui/SettingsDialog.h"
#include "app/gui/SystemInfoDialog.h"
#include "base/gui/DialogSeam.h"
#include "base/gui/WidgetColours.h"
#include "update/UpdateCheck.h"

#include <QFrame>
#include <QPointer>

void InstallAppWindows(AppContext &ctx, MainWindow &main, DialogSeam &dialogs) {
    main.setCommand(MenuCommand::Settings, [&ctx, &main, &dialogs] {
        // QPointer turns null if the dialog is deleted, so the next choice builds a new one rather
        // than reaching a dangling pointer.
        static QPointer<SettingsDialog> setup;
        if (!setup)
            setup = new SettingsDialog(ctx, dialogs, &main);
        // The colours are applied again only when execute returns true.
        if (setup->execute()) {
            // The main window takes the new colours at once.
            SetWidgetColours(main.centralWidget(), WinColor(ctx.settings.Color1));
            SetWidgetColours(main.userPanel(), WinColor(ctx.settings.Color2));
        }
    });
    main.setCommand(MenuCommand::About, [&ctx, &main, &dialogs] {
        static QPointer<AboutDialog> about;
        if (!about)
            about = new AboutDialog(ctx, &main);
        dialogs.showModal(*about);
    });
    main.setCommand(MenuCommand::SystemInfo, [&ctx, &main, &dialogs] {
        static QPointer<SystemInfoDialog> software;
        if (!software)
            software = new SystemInfoDialog(ctx, &main);
        dialogs.showModal(*software);
    });
    main.setCommand(MenuCommand::UpdateSite, [&ctx] {
        if (ctx.updates)
            OpenUpdatePage(ctx.site.updateHost, *ctx.updates);
    });
    main.setCommand(MenuCommand::UpdateInfo, [&ctx] {
        if (ctx.updates)
            ShowUpdateInfo(ctx.site.updateHost, *ctx.updates, ctx.messages);
    });
}
