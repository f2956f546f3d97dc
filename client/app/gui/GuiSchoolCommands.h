#pragma once

struct AppContext;
class TfrmMain;
class PrinterSeam;
class SchoolWindows;

// Connects the main window's school commands (lists, name lists, absences, homework, tests,
// progress log, lessons to log, the class teacher's student data) to the school windows.
// Returns the windows, owned by the main window, for the export to install itself.
SchoolWindows &InstallSchoolCommands(AppContext &ctx, TfrmMain &main, PrinterSeam &printers);
