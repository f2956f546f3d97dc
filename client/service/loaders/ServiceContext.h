#pragma once

#include "base/Messages.h"
#include "base/Settings.h"
#include "service/catalogue/ServiceSite.h"
#include "service/catalogue/Session.h"
#include "service/loaders/SharedTables.h"
#include "service/runner/Runner.h"

// The shared state every request and loader works on: settings, folders, messages, where the
// service lives, who is signed in, the runner and the reference tables the loaders fill.
// The application owns one (as part of its context); tests build their own.
struct ServiceContext {
    Folders folders;
    Settings settings;
    Messages messages;
    ServiceSite site; // where the service lives (site file over compiled-in defaults)
    Session session;  // the signed-in user and institute
    Runner runner{messages, session, [this] { return settings.EmExit; }}; // requests
    SharedTables tables; // reference lists filled by the loaders
};
