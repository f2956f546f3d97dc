#pragma once

struct AppContext;
class MainWindow;
class GradeWindowSet;
class PrinterSeam;

// Connects the main window's grade commands (the teacher's group grades, statistics and
// students at risk, the own grades of the student and the guardian, the class teacher's
// per-student grades and class averages) to the grade windows, and their "Exportálás" to the
// export dialogs, which print on `printers`. Returns the windows, owned by the main window.
GradeWindowSet &InstallGradeCommands(AppContext &ctx, MainWindow &main, PrinterSeam &printers);
