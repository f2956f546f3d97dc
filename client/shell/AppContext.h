#pragma once

#include "shell/Messages.h"
#include "shell/Settings.h"

// The shared state of one run, owned by the application and handed to the windows.
// Tests build their own. Subsystems add their objects here.
struct AppContext {
    Folders folders;
    Settings settings;
    Messages messages;
};
