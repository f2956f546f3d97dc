#pragma once

struct AppContext;
class PrinterSeam;
class MainWindow;
class TimetableWindowSet;

// Connects the main window's timetable commands (own timetable of each role, the teacher,
// class and room timetables and their bulk forms) to the timetable windows, with the timetable
// export dialog on `printers`. Returns the windows, owned by the main window.
TimetableWindowSet &InstallTimetableCommands(AppContext &ctx, MainWindow &main,
                                             PrinterSeam &printers);
