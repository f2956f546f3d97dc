#pragma once

#include "app/AppContext.h"
#include "support/DemoContext.h"
#include "support/DemoService.h"
#include "support/MessageRecorder.h"

#include <QTemporaryDir>

// One run of the client in a folder of its own, pointed at the demo service: "tmp/" is its
// private temporary folder, "data/" its data folder; its messages are recorded.
struct DemoClient {
    QTemporaryDir dir;
    MessageRecorder recorder;
    AppContext context;

    explicit DemoClient(const DemoService &demo) {
        context.messages.setBackend(&recorder);
        UseDemoService(context, dir, demo);
    }

    // The sign-in as the sign-in sequence runs it, the account's name kept.
    bool signIn(const DemoService::Account &account) {
        context.session.userFullName = account.fullName;
        return RunDemoSignIn(context.runner, account);
    }
};
