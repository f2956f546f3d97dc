#include "app/gui/GuiSchoolCommands.h"

#include "app/AppContext.h"
#include "app/gui/unMain.h"
#include "base/gui/GuiQtDialogs.h"
#include "school/gui/GuiSchoolWindows.h"

SchoolWindows &InstallSchoolCommands(AppContext &ctx, TfrmMain &main) {
    static QtDialogs dialogs;
    // Owned by the main window, so the school windows live as long as the run.
    auto *windows = new SchoolWindows(
        ctx, dialogs, [&main](bool enabled) { main.SetRoleMenus(enabled); }, &main);
    const auto command = [&main, windows](const char *name, void (SchoolWindows::*open)()) {
        main.setCommand(QString::fromLatin1(name), [windows, open] { (windows->*open)(); });
    };
    main.setCommand(QStringLiteral("mnTermek"),
                    [windows] { windows->OpenCheckList(CheckListKind::Rooms); });
    main.setCommand(QStringLiteral("mnPedagogugok"),
                    [windows] { windows->OpenCheckList(CheckListKind::Teachers); });
    main.setCommand(QStringLiteral("mnOsztalyok"),
                    [windows] { windows->OpenCheckList(CheckListKind::ClassesAndGroups); });
    main.setCommand(QStringLiteral("mnDiakHianyzas"), [windows] { windows->OpenAbsences(false); });
    main.setCommand(QStringLiteral("mnSzuloHianyzas"), [windows] { windows->OpenAbsences(true); });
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
