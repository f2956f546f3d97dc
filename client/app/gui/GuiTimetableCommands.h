#pragma once

struct AppContext;
class PrinterSeam;
class TfrmMain;
class TimetableWindows;

// Connects the main window's timetable commands (own timetable of each role, the teacher,
// class and room timetables and their bulk forms) to the timetable windows, with the timetable
// export dialog on `printers`. Returns the windows, owned by the main window.
TimetableWindows &InstallTimetableCommands(AppContext &ctx, TfrmMain &main, PrinterSeam &printers);
