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
        ctx, ctx.timetable, dialogs, [&main](bool enabled) { main.SetRoleMenus(enabled); }, &main);
    // Owned by the main window as well: the export dialog, made when first asked for, lives as
    // long as the windows.
    windows->setExporterFactory([&ctx, &printers, windows, &main]() -> TimetableExporter * {
        return new TimetableExportDialog(ctx, printers, *windows, &main);
    });
    for (const char *name : {"mnTanarOrarend", "mnDiakOrarend", "mnSzuloOrarend"})
        main.setCommand(QString::fromLatin1(name), [windows] { windows->openOwnTimetable(); });
    main.setCommand(QStringLiteral("mnOrarendPedagogusok"),
                    [windows] { windows->openTeacherTimetable(false); });
    main.setCommand(QStringLiteral("MenuItem6"),
                    [windows] { windows->openTeacherTimetable(true); });
    main.setCommand(QStringLiteral("mnOrarendOsztalyok"),
                    [windows] { windows->openClassTimetable(false); });
    main.setCommand(QStringLiteral("MenuItem5"), [windows] { windows->openClassTimetable(true); });
    main.setCommand(QStringLiteral("mnOrarendTermek"),
                    [windows] { windows->openRoomTimetable(false); });
    main.setCommand(QStringLiteral("MenuItem7"), [windows] { windows->openRoomTimetable(true); });
    return *windows;
}
