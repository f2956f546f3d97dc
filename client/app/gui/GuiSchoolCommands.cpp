#include "app/gui/GuiSchoolCommands.h"

#include "app/AppContext.h"
#include "app/gui/unMain.h"
#include "base/gui/GuiQtDialogs.h"
#include "school/gui/GuiSchoolWindow.h"
#include "school/gui/GuiSchoolWindows.h"

SchoolWindows &InstallSchoolCommands(AppContext &ctx, TfrmMain &main) {
    static QtDialogs dialogs;
    // Owned by the main window, so the school windows live as long as the run.
    auto *windows = new SchoolWindows(
        ctx, dialogs, [&main](bool enabled) { main.SetRoleMenus(enabled); }, &main);
    // A command chosen while the keep-alive runs starts as soon as it has ended.
    const auto install = [&main, &ctx, windows](const char *name, std::function<void()> open) {
        main.setCommand(QString::fromLatin1(name),
                        [&ctx, windows, open] { RunWhenIdle(windows, ctx.runner, open); });
    };
    const auto command = [install, windows](const char *name, void (SchoolWindows::*open)()) {
        install(name, [windows, open] { (windows->*open)(); });
    };
    install("mnTermek", [windows] { windows->OpenCheckList(CheckListKind::Rooms); });
    install("mnPedagogugok", [windows] { windows->OpenCheckList(CheckListKind::Teachers); });
    install("mnOsztalyok", [windows] { windows->OpenCheckList(CheckListKind::ClassesAndGroups); });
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
