#include "app/gui/SchoolCommands.h"

#include "app/AppContext.h"
#include "app/gui/MainWindow.h"
#include "app/gui/SchoolExportDialogs.h"
#include "base/gui/QtDialogs.h"
#include "school/gui/SchoolWindowSet.h"
#include "service/gui/RunWhenIdle.h"

SchoolWindowSet &InstallSchoolCommands(AppContext &ctx, MainWindow &main, PrinterSeam &printers) {
    static QtDialogs dialogs;
    // Owned by the main window, so the school windows live as long as the run.
    auto *windows = new SchoolWindowSet(
        ctx, dialogs, [&main](bool enabled) { main.setRoleMenusEnabled(enabled); }, &main);
    windows->setExportSink(new SchoolExportDialogs(ctx, printers, dialogs, windows));
    // A command chosen while the keep-alive runs starts as soon as it has ended.
    const auto install = [&main, &ctx, windows](MenuCommand command, std::function<void()> open) {
        main.setCommand(command, [&ctx, windows, open] { RunWhenIdle(windows, ctx.runner, open); });
    };
    const auto window = [install, windows](MenuCommand command, void (SchoolWindowSet::*open)()) {
        install(command, [windows, open] { (windows->*open)(); });
    };
    using C = MenuCommand;
    install(C::RoomList, [windows] { windows->openCheckList(CheckListKind::Rooms); });
    install(C::TeacherList, [windows] { windows->openCheckList(CheckListKind::Teachers); });
    install(C::ClassList, [windows] { windows->openCheckList(CheckListKind::ClassesAndGroups); });
    install(C::StudentAbsences, [windows] { windows->openAbsences(false); });
    install(C::GuardianAbsences, [windows] { windows->openAbsences(true); });
    window(C::NameLists, &SchoolWindowSet::openNameList);
    window(C::StudentHomework, &SchoolWindowSet::openHomework);
    window(C::GuardianHomework, &SchoolWindowSet::openHomework);
    window(C::StudentTests, &SchoolWindowSet::openTests);
    window(C::GuardianTests, &SchoolWindowSet::openTests);
    window(C::ProgressLogs, &SchoolWindowSet::openProgressLog);
    window(C::LessonsToLog, &SchoolWindowSet::openLessonsToLog);
    window(C::ClassOverview, &SchoolWindowSet::openClassOverview);
    window(C::StudentCards, &SchoolWindowSet::openStudentCards);
    return *windows;
}
