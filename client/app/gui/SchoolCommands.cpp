/*
 * Connects the school menu commands to one SchoolWindowSet held by the main window, and gives that
 * set an exporter that builds an export kind from the open window's contents and shows the export
 * dialog. Each command's opener runs through RunWhenIdle with the context's runner. The commands
 * and the exporter keep references to the context and the printers, so both must outlive every
 * command and window.
 */
#include "app/gui/SchoolCommands.h"

#include "app/AppContext.h"
#include "app/gui/MainWindow.h"
#include "base/gui/PreviousNextChooser.h"
#include "base/gui/QtDialogs.h"
#include "export/gui/ExportDialog.h"
#include "export/gui/NameListGroups.h"
#include "export/kinds/ExportKinds.h"
#include "school/gui/AbsencesWindow.h"
#include "school/gui/CheckListWindow.h"
#include "school/gui/HomeworkWindow.h"
#include "school/gui/LessonsToLogWindow.h"
#include "school/gui/NameListWindow.h"
#include "school/gui/ProgressLogWindow.h"
#include "school/gui/SchoolWindow.h"
#include "school/gui/SchoolWindowSet.h"
#include "service/gui/RunWhenIdle.h"

#include <optional>

namespace {

// The export kind of a school window, made of what the window shows; the announced tests have
// none yet.
std::optional<ExportKind> KindOf(SchoolWindow &window) {
    // The first cast that succeeds decides the kind. A window of none of these types gets no kind,
    // and OpenExport then shows the not-ready message instead of a dialog.
    if (auto *lessons = dynamic_cast<LessonsToLogWindow *>(&window))
        return kinds::LessonsToLog(lessons->gridRows());
    if (auto *list = dynamic_cast<CheckListWindow *>(&window))
        return kinds::CheckList(kinds::ListKind(list->variant().exportListKind),
                                list->checkedEntries());
    if (auto *homework = dynamic_cast<HomeworkWindow *>(&window))
        return kinds::Homework(homework->gridRows());
    if (auto *absences = dynamic_cast<AbsencesWindow *>(&window))
        return kinds::Absences(absences->gridRows());
    if (auto *names = dynamic_cast<NameListWindow *>(&window))
        return kinds::NameList(NameListGroups(*names));
    // The progress log exports only the sheet named by the text its chooser currently shows.
    if (auto *log = dynamic_cast<ProgressLogWindow *>(&window))
        return kinds::ProgressLog(log->sheets()->currentText());
    return std::nullopt;
}

// The export dialog of a school window, made for each opening.
void OpenExport(AppContext &ctx, DialogSeam &dialogs, PrinterSeam &printer, SchoolWindow &window) {
    std::optional<ExportKind> kind = KindOf(window);
    if (!kind) {
        ctx.messages.ShowNotReady();
        return;
    }
    // The dialog is a local, so it is destroyed when this function returns; the kind is moved into
    // it.
    ExportDialog dialog(ctx, printer, std::move(*kind));
    dialogs.showModal(dialog);
}

} // namespace

SchoolWindowSet &InstallSchoolCommands(AppContext &ctx, MainWindow &main, PrinterSeam &printers) {
    // One chooser serves the whole run and is shared by every export; being static, the exporter
    // lambda reaches it without capturing it.
    static QtDialogs dialogs;
    // Owned by the main window, so the school windows live as long as the run.
    auto *windows = new SchoolWindowSet(
        ctx, dialogs, [&main](bool enabled) { main.setRoleMenusEnabled(enabled); }, &main);
    windows->setExporter(
        [&ctx, &printers](SchoolWindow &window) { OpenExport(ctx, dialogs, printers, window); });
    // A command chosen while the keep-alive runs starts as soon as it has ended.
    const auto install = [&main, &ctx, windows](MenuCommand command, std::function<void()> open) {
        main.setCommand(command, [&ctx, windows, open] { RunWhenIdle(windows, ctx.runner, open); });
    };
    // Adapts a member opener of the set to install, so each command whose window needs no argument
    // takes one line.
    const auto window = [install, windows](MenuCommand command, void (SchoolWindowSet::*open)()) {
        install(command, [windows, open] { (windows->*open)(); });
    };
    using C = MenuCommand;
    install(C::RoomList, [windows] { windows->openCheckList(CheckListKind::Rooms); });
    install(C::TeacherList, [windows] { windows->openCheckList(CheckListKind::Teachers); });
    install(C::ClassList, [windows] { windows->openCheckList(CheckListKind::ClassesAndGroups); });
    // Absences tell the student and guardian views apart by the flag; homework and tests below
    // give both commands the same opener.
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
