/*
 * Creates the grade window set and its export dialogs, both parented to the main window, hands the
 * dialogs to the set as its export sink, and binds the grade menu commands to the set. The
 * QtDialogs instance is a function-local static, so it outlives every closure and window that
 * holds a reference to it.
 */
#include "app/gui/GradeCommands.h"

#include "app/AppContext.h"
#include "app/gui/GradeExportDialogs.h"
#include "app/gui/MainWindow.h"
#include "base/gui/QtDialogs.h"
#include "grades/gui/GradeWindowSet.h"

GradeWindowSet &InstallGradeCommands(AppContext &ctx, MainWindow &main, PrinterSeam &printers) {
    static QtDialogs dialogs;
    // Owned by the main window, so the grade windows live as long as the run.
    auto *windows = new GradeWindowSet(
        ctx, ctx.grades, dialogs, [&main](bool enabled) { main.setRoleMenusEnabled(enabled); },
        &main);
    auto *exports = new GradeExportDialogs(ctx, printers, dialogs, &main);
    // The sink is set before any command is bound, so no grade window opened through these
    // commands lacks it.
    windows->setExportSink(exports);
    main.setCommand(MenuCommand::GroupGrades, [windows] { windows->openGroupGrades(); });
    main.setCommand(MenuCommand::GradeStatistics, [windows] { windows->openStatistics(); });
    main.setCommand(MenuCommand::AtRiskStudents, [windows] { windows->openAtRisk(); });
    for (MenuCommand own : {MenuCommand::StudentGrades, MenuCommand::GuardianGrades})
        main.setCommand(own, [windows] { windows->openOwnGrades(); });
    main.setCommand(MenuCommand::GradesPerStudent, [windows] { windows->openStudentGrades(); });
    main.setCommand(MenuCommand::ClassAverages, [windows] { windows->openClassAverages(); });
    return *windows;
}
