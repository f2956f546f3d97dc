#pragma once

struct AppContext;
class TfrmMain;
class TimetableWindows;

// Connects the main window's timetable commands (own timetable of each role, the teacher,
// class and room timetables and their bulk forms) to the timetable windows. Returns the
// windows, owned by the main window, for the timetable export to install itself.
TimetableWindows &InstallTimetableCommands(AppContext &ctx, TfrmMain &main);
