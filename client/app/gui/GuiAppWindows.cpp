/*
 * Binds five menu items, found by their object names, to closures. The settings, about and system
 * information dialogs are built on first use with the main window as parent and held in
 * function-local static guarded pointers. The two update items act only when the context has
 * update data.
 */
#include "app/gui/GuiAppWindows.h"

#include "app/AppContext.h"
#include "app/gui/unAbout.h"
#include "app/gui/unMain.h"
#include "app/gui/unSetup.h"
#include "app/gui/unSoftware.h"
#include "base/gui/GuiColours.h"
#include "base/gui/GuiDialogSeam.h"
#include "update/UpdateCheck.h"

#include <QFrame>
#include <QPointer>

void InstallAppWindows(AppContext &ctx, TfrmMain &main, DialogSeam &dialogs) {
    main.setCommand(QStringLiteral("mnSetup"), [&ctx, &main, &dialogs] {
        static QPointer<TfrmSetup> setup;
        if (!setup)
            setup = new TfrmSetup(ctx, dialogs, &main);
        // After the settings dialog is accepted, the central widget and the user panel are painted
        // in the two saved colours, so no restart is needed.
        if (setup->execute()) {
            // The main window takes the new colours at once.
            SetWidgetColours(main.centralWidget(), WinColor(ctx.settings.Color1));
            SetWidgetColours(main.Panel1, WinColor(ctx.settings.Color2));
        }
    });
    main.setCommand(QStringLiteral("mnSugoNevjegy"), [&ctx, &main, &dialogs] {
        static QPointer<TfrmAbout> about;
        if (!about)
            about = new TfrmAbout(ctx, &main);
        dialogs.showModal(*about);
    });
    main.setCommand(QStringLiteral("mnOSInfo"), [&ctx, &main, &dialogs] {
        static QPointer<TfrmSoftware> software;
        if (!software)
            software = new TfrmSoftware(ctx, &main);
        dialogs.showModal(*software);
    });
    main.setCommand(QStringLiteral("mnSugoFrissitesSzerver"), [&ctx] {
        if (ctx.updates)
            OpenUpdatePage(ctx.site.updateHost, *ctx.updates);
    });
    main.setCommand(QStringLiteral("mnSugoFrissitesInfo"), [&ctx] {
        if (ctx.updates)
            ShowUpdateInfo(ctx.site.updateHost, *ctx.updates, ctx.messages);
    });
}
