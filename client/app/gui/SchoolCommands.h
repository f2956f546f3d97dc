#pragma once

struct AppContext;
class MainWindow;
class PrinterSeam;
class SchoolWindowSet;

// Connects the main window's school commands (lists, name lists, absences, homework, tests,
// progress log, lessons to log, the class teacher's student data) to the school windows.
// Returns the windows, owned by the main window, for the export to install itself.
SchoolWindowSet &InstallSchoolCommands(AppContext &ctx, MainWindow &main, PrinterSeam &printers);
