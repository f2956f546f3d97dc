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
        ctx, ctx.grades, dialogs, [&main](bool enabled) { main.SetRoleMenus(enabled); }, &main);
    auto *exports = new GradeExportDialogs(ctx, printers, dialogs, &main);
    windows->setExporter([exports](GradeWindow &window) { exports->Open(window); });
    main.setCommand(QStringLiteral("mnTanarJegyek"), [windows] { windows->openGroupGrades(); });
    main.setCommand(QStringLiteral("mnTanarJegyStat"), [windows] { windows->openStatistics(); });
    main.setCommand(QStringLiteral("mnTanarBukasra"), [windows] { windows->openAtRisk(); });
    for (const char *name : {"mnDiakJegyek", "mnSzuloJegyek"})
        main.setCommand(QString::fromLatin1(name), [windows] { windows->openOwnGrades(); });
    main.setCommand(QStringLiteral("mnOfDiakJegyEgyed"),
                    [windows] { windows->openStudentGrades(); });
    main.setCommand(QStringLiteral("MenuItem3"), [windows] { windows->openClassAverages(); });
    return *windows;
}
