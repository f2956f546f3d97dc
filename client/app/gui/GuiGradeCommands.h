#pragma once

struct AppContext;
class TfrmMain;
class GradeWindows;

// Connects the main window's grade commands (the teacher's group grades, statistics and
// students at risk, the own grades of the student and the guardian, the class teacher's
// per-student grades and class averages) to the grade windows. Returns the windows, owned by
// the main window, for the grade export dialogs to read.
GradeWindows &InstallGradeCommands(AppContext &ctx, TfrmMain &main);
