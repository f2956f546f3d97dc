/*
 * Hangs the printer set-up on the main window itself, then lets the service, timetable, grade and
 * school installers and the app windows connect their own commands.
 */
#include "app/gui/ProgramCommands.h"

#include "app/AppContext.h"
#include "app/gui/AppWindows.h"
#include "app/gui/GradeCommands.h"
#include "app/gui/MainWindow.h"
#include "app/gui/SchoolCommands.h"
#include "app/gui/ServiceCommands.h"
#include "app/gui/TimetableCommands.h"
#include "export/gui/PrinterSeam.h"

void InstallProgramCommands(AppContext &ctx, MainWindow &main, PrinterSeam &printers,
                            DialogSeam &dialogs) {
    main.setCommand(MenuCommand::PrinterSetup, [&ctx, &main, &printers] {
        // A failed or abandoned set-up stays silent unless the printers reported a load error,
        // which is then shown.
        if (!printers.runSetup(&main) && !printers.loadError().isEmpty())
            ctx.messages.ShowError(QString(), printers.loadError());
    });
    InstallServiceCommands(ctx, main);
    InstallTimetableCommands(ctx, main, printers);
    InstallGradeCommands(ctx, main, printers);
    InstallSchoolCommands(ctx, main, printers);
    InstallAppWindows(ctx, main, dialogs);
}
