#pragma once

#include "service/Runner.h"
#include "service/ServiceSite.h"
#include "service/Session.h"
#include "service/SharedTables.h"
#include "shell/Messages.h"
#include "shell/Settings.h"
#include "timetable/TimetableData.h"

// The shared state of one run, owned by the application and handed to the windows.
// Tests build their own. Subsystems add their objects here.
struct AppContext {
    Folders folders;
    Settings settings;
    Messages messages;
    ServiceSite site; // where the service lives (site file over compiled-in defaults)
    Session session;  // the signed-in user and institute
    Runner runner{messages, session, [this] { return settings.EmExit; }}; // requests
    SharedTables tables;     // reference lists filled by the loaders
    TimetableData timetable; // school weeks and the lesson grid built last
};
