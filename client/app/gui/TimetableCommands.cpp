#include "app/gui/TimetableCommands.h"

#include "app/AppContext.h"
#include "app/gui/MainWindow.h"
#include "base/gui/QtDialogs.h"
#include "export/gui/TimetableExportDialog.h"
#include "timetable/gui/TimetableWindowSet.h"

TimetableWindowSet &InstallTimetableCommands(AppContext &ctx, MainWindow &main,
                                             PrinterSeam &printers) {
    static QtDialogs dialogs;
    // Owned by the main window, so the timetable windows live as long as the run.
    auto *windows = new TimetableWindowSet(
        ctx, ctx.timetable, dialogs, [&main](bool enabled) { main.setRoleMenusEnabled(enabled); },
        &main);
    // Owned by the main window as well: the export dialog, made when first asked for, lives as
    // long as the windows.
    windows->setExporterFactory([&ctx, &printers, windows, &main]() -> TimetableExporter * {
        return new TimetableExportDialog(ctx, printers, *windows, &main);
    });
    for (MenuCommand own : {MenuCommand::TeacherOwnTimetable, MenuCommand::StudentTimetable,
                            MenuCommand::GuardianTimetable})
        main.setCommand(own, [windows] { windows->openOwnTimetable(); });
    main.setCommand(MenuCommand::TeacherTimetable,
                    [windows] { windows->openTeacherTimetable(false); });
    main.setCommand(MenuCommand::BulkTeacherTimetables,
                    [windows] { windows->openTeacherTimetable(true); });
    main.setCommand(MenuCommand::ClassTimetable, [windows] { windows->openClassTimetable(false); });
    main.setCommand(MenuCommand::BulkClassTimetables,
                    [windows] { windows->openClassTimetable(true); });
    main.setCommand(MenuCommand::RoomTimetable, [windows] { windows->openRoomTimetable(false); });
    main.setCommand(MenuCommand::BulkRoomTimetables,
                    [windows] { windows->openRoomTimetable(true); });
    return *windows;
}
