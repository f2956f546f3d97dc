#pragma once

struct AppContext;
class MainWindow;

// Connects the main window's sign-in, "Kréta megnyitás" and keep-alive to the service.
void InstallServiceCommands(AppContext &ctx, MainWindow &main);
