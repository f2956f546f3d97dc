/*
 * Owns one instance of each school window, created on first use and kept for the rest of the set's
 * life, and opens each window from the main window's commands. Each opener first runs the service
 * loads the window needs and stops as soon as one fails, hiding a window it had already shown.
 * Grid replies are read into a GridTable, and a shape error is reported with the request it came
 * from. Only then is the window filled and presented, which disables the role menus except for a
 * guardian's absences.
 */
#include "school/gui/SchoolWindowSet.h"

#include "school/RecordGrids.h"
#include "school/gui/AbsencesWindow.h"
#include "school/gui/AnnouncedTestsWindow.h"
#include "school/gui/ClassListWindow.h"
#include "school/gui/ClassOverviewWindow.h"
#include "school/gui/HomeworkWindow.h"
#include "school/gui/LessonsToLogWindow.h"
#include "school/gui/NameListWindow.h"
#include "school/gui/ProgressLogWindow.h"
#include "school/gui/RoomListWindow.h"
#include "school/gui/StudentCardsWindow.h"
#include "school/gui/TeacherListWindow.h"
#include "service/loaders/GradeLoaders.h"
#include "service/loaders/LoaderSteps.h"
#include "service/loaders/ReferenceLoaders.h"
#include "service/loaders/ServiceContext.h"

#include <QFileInfo>

namespace {

template <typename Window>
Window &CreatedOnFirstUse(std::unique_ptr<Window> &window, SchoolHost &host) {
    // The window lives as long as the unique_ptr in the set; later calls return the same instance
    // with its state.
    if (!window)
        window = std::make_unique<Window>(host);
    return *window;
}

// The grid a loader read, or nothing after a message when it is not one.
std::optional<GridTable> ReplyGrid(ServiceContext &ctx, const QJsonValue &reply, RequestId id,
                                   const GridLayout &layout) {
    // The request id serves only to name the request in the shape message.
    const GridTable table = ReadWrappedGrid(reply, layout);
    if (!table.ok()) {
        loadersteps::ReportShape(ctx.messages, Request::of(id), table.error);
        return std::nullopt;
    }
    return table;
}

} // namespace

SchoolWindowSet::SchoolWindowSet(ServiceContext &ctx, DialogSeam &dialogs,
                                 std::function<void(bool)> setRoleMenus, QObject *parent)
    : QObject(parent), m_host(ctx, dialogs, std::move(setRoleMenus)) {}

SchoolWindowSet::~SchoolWindowSet() = default;

RoomListWindow &SchoolWindowSet::rooms() {
    return CreatedOnFirstUse(m_rooms, m_host);
}
TeacherListWindow &SchoolWindowSet::teachers() {
    return CreatedOnFirstUse(m_teachers, m_host);
}
ClassListWindow &SchoolWindowSet::classes() {
    return CreatedOnFirstUse(m_classes, m_host);
}
NameListWindow &SchoolWindowSet::nameList() {
    return CreatedOnFirstUse(m_nameList, m_host);
}
AbsencesWindow &SchoolWindowSet::absences() {
    return CreatedOnFirstUse(m_absences, m_host);
}
HomeworkWindow &SchoolWindowSet::homework() {
    return CreatedOnFirstUse(m_homework, m_host);
}
AnnouncedTestsWindow &SchoolWindowSet::tests() {
    return CreatedOnFirstUse(m_tests, m_host);
}
ProgressLogWindow &SchoolWindowSet::progressLog() {
    return CreatedOnFirstUse(m_progressLog, m_host);
}
LessonsToLogWindow &SchoolWindowSet::lessonsToLog() {
    return CreatedOnFirstUse(m_lessonsToLog, m_host);
}
ClassOverviewWindow &SchoolWindowSet::classOverview() {
    return CreatedOnFirstUse(m_classOverview, m_host);
}
StudentCardsWindow &SchoolWindowSet::studentCards() {
    return CreatedOnFirstUse(m_studentCards, m_host);
}

CheckListWindow &SchoolWindowSet::checkList(CheckListKind kind) {
    switch (kind) {
    case CheckListKind::Rooms:
        return rooms();
    case CheckListKind::Teachers:
        return teachers();
    // Classes and groups fall through to the end, as does any value outside the enum.
    case CheckListKind::ClassesAndGroups:
        break;
    }
    return classes();
}

void SchoolWindowSet::openCheckList(CheckListKind kind) {
    CheckListWindow &window = checkList(kind);
    // The menus are disabled before load, so they stay off while the list is loaded.
    m_host.setRoleMenus(false);
    window.load();
    window.present();
}

void SchoolWindowSet::openNameList() {
    ServiceContext &ctx = m_host.context();
    // Both loads must succeed before the window is created or shown; the || stops at the first
    // failure.
    if (!GradeLoaders(ctx).LoadInternalTeacherId() || !ReferenceLoaders(ctx).LoadGroups())
        return;
    NameListWindow &window = nameList();
    // Shown before the workbook is fetched, and hidden again if that fetch fails.
    window.show();
    if (!GradeLoaders(ctx).LoadTeacherGradeWorkbook(QStringLiteral("Névsorok"))) {
        window.hide();
        return;
    }
    window.fillSheets();
    // showChosenSheet runs here whether or not fillSheets changed the chooser.
    window.showChosenSheet();
    window.present();
}

void SchoolWindowSet::openAbsences(bool guardian) {
    AbsencesWindow &window = absences();
    window.load();
    // A guardian's window is opened with show(), so the role menus stay enabled.
    if (guardian)
        window.show();
    else
        window.present();
}

void SchoolWindowSet::openHomework() {
    ServiceContext &ctx = m_host.context();
    const std::optional<QJsonValue> grid = ReferenceLoaders(ctx).LoadHomework();
    if (!grid)
        return;
    const std::optional<GridTable> table =
        ReplyGrid(ctx, *grid, RequestId::reqHomework, HomeworkLayout());
    if (!table)
        return;
    // Filled only after both the load and the reading succeed, so a failure leaves the window
    // closed instead of showing an earlier reply.
    homework().fill(*table);
    homework().present();
}

void SchoolWindowSet::openTests() {
    ServiceContext &ctx = m_host.context();
    const std::optional<QJsonValue> grid = ReferenceLoaders(ctx).LoadTests();
    if (!grid)
        return;
    const std::optional<GridTable> table =
        ReplyGrid(ctx, *grid, RequestId::reqAnnouncedTests, TestsLayout());
    if (!table)
        return;
    tests().fill(*table);
    tests().present();
}

void SchoolWindowSet::openProgressLog() {
    ServiceContext &ctx = m_host.context();
    if (!GradeLoaders(ctx).LoadInternalTeacherId())
        return;
    ProgressLogWindow &window = progressLog();
    window.show();
    ReferenceLoaders loaders(ctx);
    loaders.LoadGroups();
    // The document is fetched only when no progress-log workbook file exists yet; an existing file
    // is used as it is.
    if (!QFileInfo::exists(ctx.runner.files().progressLogWorkbook) &&
        !loaders.LoadProgressLogDocument()) {
        window.hide();
        return;
    }
    window.prepare();
    window.present();
}

void SchoolWindowSet::openLessonsToLog() {
    ServiceContext &ctx = m_host.context();
    // Opened only on success: a failed load would show an earlier reply.
    const std::optional<QJsonValue> grid = ReferenceLoaders(ctx).LoadLessonsToLog();
    if (!grid)
        return;
    const std::optional<GridTable> table =
        ReplyGrid(ctx, *grid, RequestId::reqLessonsToLog, LessonsToLogLayout());
    if (!table)
        return;
    lessonsToLog().fill(*table);
    lessonsToLog().present();
}

void SchoolWindowSet::openClassOverview() {
    ServiceContext &ctx = m_host.context();
    const std::optional<QJsonArray> students = ReferenceLoaders(ctx).LoadOwnClassStudentGrid();
    if (!students)
        return;
    // This reply is an array of rows, read with ReadGridRows instead of ReplyGrid.
    const GridTable table = ReadGridRows(*students, ClassOverviewLayout());
    if (!table.ok()) {
        loadersteps::ReportShape(ctx.messages, Request::of(RequestId::reqClassStudents),
                                 table.error);
        return;
    }
    // fillClass gets the class name from the shared tables along with the rows.
    classOverview().fillClass(ctx.tables.OwnClass.Name, table);
    classOverview().present();
}

void SchoolWindowSet::openStudentCards() {
    ServiceContext &ctx = m_host.context();
    ReferenceLoaders loaders(ctx);
    // Without the class there are no students to ask for; the loader has said why.
    if (ctx.tables.OwnClass.Id.isEmpty() && !loaders.LoadOwnClass())
        return;
    if (!loaders.LoadOwnClassStudents())
        return;
    // The menus are disabled before the window is shown, and fillStudents runs between show and
    // present.
    m_host.setRoleMenus(false);
    StudentCardsWindow &window = studentCards();
    window.show();
    window.fillStudents();
    window.present();
}
