#include "app/gui/GuiTimetableCommands.h"

#include "app/AppContext.h"
#include "app/gui/unMain.h"
#include "base/gui/GuiQtDialogs.h"
#include "export/gui/unExportOrarend.h"
#include "timetable/gui/GuiTimetableWindows.h"

TimetableWindows &InstallTimetableCommands(AppContext &ctx, TfrmMain &main, PrinterSeam &printers) {
    static QtDialogs dialogs;
    // Owned by the main window, so the timetable windows live as long as the run.
    auto *windows = new TimetableWindows(
        ctx, ctx.timetable, dialogs, [&main](bool enabled) { main.SetRoleMenus(enabled); }, &main);
    // Owned by the main window as well: the export dialog, made when first asked for, lives as
    // long as the windows.
    windows->setExporterFactory([&ctx, &printers, windows, &main]() -> TimetableExporter * {
        return new TfrmExportOrarend(ctx, printers, *windows, &main);
    });
    for (const char *name : {"mnTanarOrarend", "mnDiakOrarend", "mnSzuloOrarend"})
        main.setCommand(QString::fromLatin1(name), [windows] { windows->OpenOwnTimetable(); });
    main.setCommand(QStringLiteral("mnOrarendPedagogusok"),
                    [windows] { windows->OpenTeacherTimetable(false); });
    main.setCommand(QStringLiteral("MenuItem6"),
                    [windows] { windows->OpenTeacherTimetable(true); });
    main.setCommand(QStringLiteral("mnOrarendOsztalyok"),
                    [windows] { windows->OpenClassTimetable(false); });
    main.setCommand(QStringLiteral("MenuItem5"), [windows] { windows->OpenClassTimetable(true); });
    main.setCommand(QStringLiteral("mnOrarendTermek"),
                    [windows] { windows->OpenRoomTimetable(false); });
    main.setCommand(QStringLiteral("MenuItem7"), [windows] { windows->OpenRoomTimetable(true); });
    return *windows;
}
