#pragma once

struct AppContext;
class DialogSeam;
class MainWindow;

// Hangs the settings dialog, the about and system information windows and the two update
// items of the help menu on the main menu. Each window is made on first use and kept.
void InstallAppWindows(AppContext &ctx, MainWindow &main, DialogSeam &dialogs);
