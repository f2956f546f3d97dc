#pragma once

struct AppContext;
class DialogSeam;
class MainWindow;
class PrinterSeam;

// Hangs the work of every main menu command on the main window, as the program runs it: the
// printer set-up on `printers`, the sign-in and keep-alive, the timetable, grade and school
// windows and the program's own dialogs.
void InstallProgramCommands(AppContext &ctx, MainWindow &main, PrinterSeam &printers,
                            DialogSeam &dialogs);
