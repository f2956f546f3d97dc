/*
 * Builds the school window set under the main window and gives it an exporter that maps a window
 * to a newly built export dialog. It binds the school menu items by object name, and every command
 * passes through RunWhenIdle with the context's runner. The student and guardian items for
 * homework and tests share one opener, and the two absence items differ only by a flag.
 */
#include "app/gui/GuiSchoolCommands.h"

#include "app/AppContext.h"
#include "app/gui/unMain.h"
#include "base/gui/GuiQtDialogs.h"
#include "export/gui/unExportBeirando.h"
#include "export/gui/unExportDiakHazifeladat.h"
#include "export/gui/unExportDiakHianyzas.h"
#include "export/gui/unExportHaladasi.h"
#include "export/gui/unExportListak.h"
#include "export/gui/unExportNevsor.h"
#include "school/gui/GuiCheckListWindow.h"
#include "school/gui/GuiSchoolWindow.h"
#include "school/gui/GuiSchoolWindows.h"
#include "school/gui/GuiSheetChooser.h"
#include "school/gui/unBeirando.h"
#include "school/gui/unDiakHazifeladat.h"
#include "school/gui/unDiakHianyzas.h"
#include "school/gui/unHaladasi.h"
#include "school/gui/unNevsor.h"
#include "service/gui/GuiRunWhenIdle.h"

namespace {

// The export dialog of a school window, filled from what the window shows. The announced
// tests have none yet.
void OpenExport(AppContext &ctx, DialogSeam &dialogs, PrinterSeam &printer, SchoolWindow &window) {
    // Each dialog is a local object destroyed when its branch ends, so no target or option chosen
    // in it carries over to the next export.
    if (auto *lessons = dynamic_cast<TfrmBeirando *>(&window)) {
        TfrmExportBeirando dialog(ctx, printer);
        dialog.setRows(lessons->gridRows());
        dialogs.showModal(dialog);
    } else if (auto *list = dynamic_cast<CheckListWindow *>(&window)) {
        TfrmExportListak dialog(ctx, printer);
        // The check list's variant supplies the list kind as a plain value, which is converted to
        // the dialog's own enum.
        dialog.setListKind(TfrmExportListak::ListKind(list->variant().exportListKind));
        dialog.setCheckedEntries(list->checkedEntries());
        dialogs.showModal(dialog);
    } else if (auto *homework = dynamic_cast<TfrmDiakHaziFeladat *>(&window)) {
        TfrmExportDiakHazifeladat dialog(ctx, printer);
        dialog.setRows(homework->gridRows());
        dialogs.showModal(dialog);
    } else if (auto *absences = dynamic_cast<TfrmDiakHianyzas *>(&window)) {
        TfrmExportDiakHianyzas dialog(ctx, printer);
        dialog.setRows(absences->gridRows());
        dialogs.showModal(dialog);
    } else if (auto *names = dynamic_cast<TfrmNevsor *>(&window)) {
        TfrmExportNevsor dialog(ctx, printer);
        dialog.setGroups(NameListGroups(*names));
        dialogs.showModal(dialog);
    } else if (auto *log = dynamic_cast<TfrmHaladasi *>(&window)) {
        TfrmExportHaladasi dialog(ctx, printer);
        // Only the title of the sheet now chosen is passed on; this dialog is given no rows.
        dialog.setChosenSheet(log->sheets->currentTitle());
        dialogs.showModal(dialog);
    } else {
        ctx.messages.ShowNotReady();
    }
}

} // namespace

SchoolWindows &InstallSchoolCommands(AppContext &ctx, TfrmMain &main, PrinterSeam &printers) {
    static QtDialogs dialogs;
    // Owned by the main window, so the school windows live as long as the run.
    auto *windows = new SchoolWindows(
        ctx, dialogs, [&main](bool enabled) { main.SetRoleMenus(enabled); }, &main);
    windows->setExporter(
        [&ctx, &printers](SchoolWindow &window) { OpenExport(ctx, dialogs, printers, window); });
    // A command chosen while the keep-alive runs starts as soon as it has ended.
    const auto install = [&main, &ctx, windows](const char *name, std::function<void()> open) {
        main.setCommand(QString::fromLatin1(name),
                        [&ctx, windows, open] { RunWhenIdle(windows, ctx.runner, open); });
    };
    // command adapts a parameterless SchoolWindows member function for install:
    // command("mnTanarHaladasi", &SchoolWindows::OpenProgressLog) ends up calling
    // windows->OpenProgressLog() through RunWhenIdle.
    const auto command = [install, windows](const char *name, void (SchoolWindows::*open)()) {
        install(name, [windows, open] { (windows->*open)(); });
    };
    install("mnTermek", [windows] { windows->OpenCheckList(CheckListKind::Rooms); });
    install("mnPedagogugok", [windows] { windows->OpenCheckList(CheckListKind::Teachers); });
    install("mnOsztalyok", [windows] { windows->OpenCheckList(CheckListKind::ClassesAndGroups); });
    // Both absence items use the same opener; the student item passes false and the guardian item
    // passes true.
    install("mnDiakHianyzas", [windows] { windows->OpenAbsences(false); });
    install("mnSzuloHianyzas", [windows] { windows->OpenAbsences(true); });
    command("mnTanarNevsorok", &SchoolWindows::OpenNameList);
    command("mnDiakHaziFeladat", &SchoolWindows::OpenHomework);
    command("mnSzuloHaziFeladat", &SchoolWindows::OpenHomework);
    command("mnDiakSzamonkeres", &SchoolWindows::OpenTests);
    command("mnSzuloSzamonkeres", &SchoolWindows::OpenTests);
    command("mnTanarHaladasi", &SchoolWindows::OpenProgressLog);
    command("MenuItem2", &SchoolWindows::OpenLessonsToLog);
    command("mnOfDiakEgysz", &SchoolWindows::OpenClassOverview);
    command("mnOfDiakOssz", &SchoolWindows::OpenStudentCards);
    return *windows;
}
