#include "app/gui/ServiceCommands.h"

#include "app/AppContext.h"
#include "app/gui/MainWindow.h"
#include "platform/Platform.h"
#include "service/catalogue/Request.h"
#include "service/gui/LoginDialog.h"
#include "service/signin/KeepAlive.h"
#include "service/signin/KretaPages.h"
#include "service/signin/SignIn.h"

#include <QEventLoop>
#include <QPointer>
#include <QTimer>

#include <memory>

namespace {

const QString NoBrowserText =
    QStringLiteral("A Kréta oldalát nem sikerült megnyitni: nem található webböngésző.\r"
                   "Állítson be alapértelmezett böngészőt, vagy nyissa meg az oldalt kézzel, "
                   "és jelentkezzen be ott:\r\r");

void pause(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

void openKreta(AppContext &ctx, MainWindow &main) {
    // The pages are served once from the loopback address, so the password is never
    // written to disk; a new command replaces the previous server.
    static QPointer<OneShotPageServer> server;
    delete server;
    server = new OneShotPageServer(&main);
    const QString address = ctx.site.instituteAddress(ctx.session.instituteCode);
    const QUrl signInPage =
        server->addPage(AutoSignInPage(address, ctx.session.loginName, ctx.session.loginPassword));
    const QUrl forwardPage = server->addPage(ForwardingPage(address));
    // The pages' addresses hold a one-time secret: they go to the browser and nowhere else,
    // through launcher files only this user can read.
    const auto open = [&ctx](const QUrl &page, const QString &name) {
        const QString launcher = ctx.folders.tempFolder + name;
        return !page.isEmpty() && !ctx.folders.tempFolder.isEmpty() &&
               platform::writePrivateFile(launcher, LauncherPage(page).toUtf8()) &&
               platform::shellOpen(launcher);
    };
    if (!open(signInPage, QStringLiteral("zenobit_kreta1.html"))) {
        delete server;
        ctx.messages.ShowError(QString(), NoBrowserText + address);
        return;
    }
    pause(200);
    open(forwardPage, QStringLiteral("zenobit_kreta2.html"));
}

} // namespace

void InstallServiceCommands(AppContext &ctx, MainWindow &main) {
    main.setCommand(MenuCommand::SignIn, [&ctx, &main] {
        static QPointer<LoginDialog> login;
        if (!login)
            login = new LoginDialog(ctx, &main);
        login->setPresets(main.commandLine().loginName, main.commandLine().password);
        SignIn signIn(ctx.runner, ctx.session, ctx.settings.namesList, ctx.messages, main);
        signIn.run(*login);
    });
    main.setCommand(MenuCommand::OpenKreta, [&ctx, &main] { openKreta(ctx, main); });
    main.setKeepAlive([keepAlive = std::make_shared<KeepAlive>(ctx.runner), &main] {
        const KeepAlive::Tick tick = keepAlive->tick();
        // The service is gone or out of its mind: a frozen countdown would not say so.
        if (tick.outcome == KeepAlive::Outcome::Lost)
            main.showConnectionLost();
        else if (tick.outcome == KeepAlive::Outcome::Time)
            main.setRemainingTime(tick.text);
    });
}
