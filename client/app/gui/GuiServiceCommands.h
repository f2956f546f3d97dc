#pragma once

struct AppContext;
class TfrmMain;

// Connects the main window's sign-in, "Kréta megnyitás" and keep-alive to the service.
void InstallServiceCommands(AppContext &ctx, TfrmMain &main);
