#pragma once

#include "app/AppContext.h"
#include "app/gui/MainWindow.h"
#include "service/signin/SignIn.h"
#include "support/DemoContext.h"
#include "support/DemoService.h"
#include "support/DemoSuite.h"
#include "support/MessageRecorder.h"
#include "support/ScriptedSignIn.h"

#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>

// A demo suite for the program's windows. Each test gets a context pointed at the demo
// service in a temporary folder, its messages recorded, and the main window whose role menus
// the windows switch; the suite adds its own windows in SetUp and drops them in TearDown
// before calling this one's. Faults are switched off before and after each test.
template <typename Suite> class DemoWindowsSuite : public DemoSuite<Suite> {
protected:
    using DemoSuite<Suite>::service;

    void SetUp() override {
        DemoSuite<Suite>::SetUp();
        service->clearFault();
        ctx.messages.setBackend(&rec);
        UseDemoService(ctx, dir, *service);
        makeMain();
    }
    void TearDown() override {
        main.reset();
        service->clearFault();
    }

    void makeMain() { main = std::make_unique<MainWindow>(ctx, QStringList()); }
    // What the windows call to switch the main window's role menus.
    std::function<void(bool)> roleMenus() {
        return [this](bool enabled) { main->setRoleMenusEnabled(enabled); };
    }

    // Signs in as `account` with the real sign-in sequence, the sign-in window scripted; the
    // notice of unread messages is cleared.
    void signIn(const DemoService::Account &account) {
        ScriptedSignIn dialog(ctx.session);
        dialog.entry = {account.login, account.password};
        QStringList names;
        SignIn sequence(ctx.runner, ctx.session, names, ctx.messages, *main);
        ASSERT_EQ(sequence.run(dialog), SignIn::Outcome::SignedIn);
        rec.boxes.clear();
    }

    QTemporaryDir dir;
    MessageRecorder rec;
    AppContext ctx;
    std::unique_ptr<MainWindow> main;
};
