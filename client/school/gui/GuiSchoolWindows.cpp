/*
 * Owns the school windows and the commands that open them. Each window is created on first use,
 * kept in a unique_ptr and destroyed with this object. A typical command runs a loader that writes
 * into the shared ServiceContext. It then reads the reply left in replyRoot into a GridTable
 * through ReplyGrid, which reports a bad shape, and finally fills and presents the window. The
 * check-list and student-card commands switch the role menus off through the host before their
 * window opens.
 */
#include "school/gui/GuiSchoolWindows.h"

#include "school/RecordGrids.h"
#include "school/gui/unBeirando.h"
#include "school/gui/unDiakHazifeladat.h"
#include "school/gui/unDiakHianyzas.h"
#include "school/gui/unDiakSzamonKeres.h"
#include "school/gui/unHaladasi.h"
#include "school/gui/unListTanar.h"
#include "school/gui/unListTerem.h"
#include "school/gui/unNevsor.h"
#include "school/gui/unOfDiakadatEgyszeru.h"
#include "school/gui/unOfDiakadatOsszes.h"
#include "school/gui/unlistOsztaly.h"
#include "service/loaders/GradeLoaders.h"
#include "service/loaders/LoaderSteps.h"
#include "service/loaders/ReferenceLoaders.h"
#include "service/loaders/ServiceContext.h"

#include <QFileInfo>

namespace {

template <typename Window>
Window &CreatedOnFirstUse(std::unique_ptr<Window> &window, SchoolHost &host) {
    if (!window)
        window = std::make_unique<Window>(host);
    return *window;
}

// The grid a loader left in replyRoot, or nothing after a message when it is not one.
std::optional<GridTable> ReplyGrid(ServiceContext &ctx, RequestId id, const GridLayout &layout) {
    // This reads whatever the last loader left in replyRoot, so it must run right after that
    // loader.
    const GridTable table = ReadWrappedGrid(ctx.runner.replyRoot, layout);
    if (!table.ok()) {
        loadersteps::ReportShape(ctx.messages, Request::of(id), table.error);
        return std::nullopt;
    }
    return table;
}

} // namespace

SchoolWindows::SchoolWindows(ServiceContext &ctx, DialogSeam &dialogs,
                             std::function<void(bool)> setRoleMenus, QObject *parent)
    : QObject(parent), m_host(ctx, dialogs, std::move(setRoleMenus)) {}

// Defined here, where the window types are complete, as unique_ptr needs for destroying
// forward-declared types.
SchoolWindows::~SchoolWindows() = default;

TfrmListTerem &SchoolWindows::rooms() {
    return CreatedOnFirstUse(m_rooms, m_host);
}
TfrmListTanar &SchoolWindows::teachers() {
    return CreatedOnFirstUse(m_teachers, m_host);
}
TfrmListOsztaly &SchoolWindows::classes() {
    return CreatedOnFirstUse(m_classes, m_host);
}
TfrmNevsor &SchoolWindows::nameList() {
    return CreatedOnFirstUse(m_nameList, m_host);
}
TfrmDiakHianyzas &SchoolWindows::absences() {
    return CreatedOnFirstUse(m_absences, m_host);
}
TfrmDiakHaziFeladat &SchoolWindows::homework() {
    return CreatedOnFirstUse(m_homework, m_host);
}
TfrmDiakSzamonkeres &SchoolWindows::tests() {
    return CreatedOnFirstUse(m_tests, m_host);
}
TfrmHaladasi &SchoolWindows::progressLog() {
    return CreatedOnFirstUse(m_progressLog, m_host);
}
TfrmBeirando &SchoolWindows::lessonsToLog() {
    return CreatedOnFirstUse(m_lessonsToLog, m_host);
}
TfrmOfDiakadatEgyszeru &SchoolWindows::classOverview() {
    return CreatedOnFirstUse(m_classOverview, m_host);
}
TfrmOfDiakadatOsszes &SchoolWindows::studentCards() {
    return CreatedOnFirstUse(m_studentCards, m_host);
}

CheckListWindow &SchoolWindows::checkList(CheckListKind kind) {
    // ClassesAndGroups, and any value outside the enum, falls through to classes(), so every path
    // returns a window.
    switch (kind) {
    case CheckListKind::Rooms:
        return rooms();
    case CheckListKind::Teachers:
        return teachers();
    case CheckListKind::ClassesAndGroups:
        break;
    }
    return classes();
}

void SchoolWindows::OpenCheckList(CheckListKind kind) {
    CheckListWindow &window = checkList(kind);
    // Load's result is ignored, so the window is presented even when the fetch failed.
    m_host.SetRoleMenus(false);
    window.Load();
    window.Present();
}

void SchoolWindows::OpenNameList() {
    ServiceContext &ctx = m_host.context();
    // Short-circuit evaluation means the groups are fetched only after the teacher id loaded.
    if (!GradeLoaders(ctx).LoadInternalTeacherId() || !ReferenceLoaders(ctx).LoadGroups())
        return;
    TfrmNevsor &window = nameList();
    window.show();
    if (!GradeLoaders(ctx).LoadTeacherGradeWorkbook(QStringLiteral("Névsorok"))) {
        window.hide();
        return;
    }
    window.FillSheets();
    window.ShowChosenSheet();
    window.Present();
}

void SchoolWindows::OpenAbsences(bool guardian) {
    TfrmDiakHianyzas &window = absences();
    // Load's result is ignored, so the window opens in both cases.
    window.Load();
    if (guardian)
        window.show();
    else
        window.Present();
}

void SchoolWindows::OpenHomework() {
    ServiceContext &ctx = m_host.context();
    if (!ReferenceLoaders(ctx).LoadHomework())
        return;
    const std::optional<GridTable> table = ReplyGrid(ctx, RequestId::reqHomework, HomeworkLayout());
    if (!table)
        return;
    // homework() returns the same window on its second call, so Fill and Present act on one
    // window.
    homework().Fill(*table);
    homework().Present();
}

void SchoolWindows::OpenTests() {
    ServiceContext &ctx = m_host.context();
    if (!ReferenceLoaders(ctx).LoadTests())
        return;
    const std::optional<GridTable> table =
        ReplyGrid(ctx, RequestId::reqAnnouncedTests, TestsLayout());
    if (!table)
        return;
    tests().Fill(*table);
    tests().Present();
}

void SchoolWindows::OpenProgressLog() {
    ServiceContext &ctx = m_host.context();
    if (!GradeLoaders(ctx).LoadInternalTeacherId())
        return;
    TfrmHaladasi &window = progressLog();
    window.show();
    ReferenceLoaders loaders(ctx);
    // The groups' load result is ignored. Because of &&, the workbook is fetched only when its
    // file is missing, and its failure alone hides the window.
    loaders.LoadGroups();
    if (!QFileInfo::exists(ctx.runner.files().progressLogWorkbook) &&
        !loaders.LoadProgressLogDocument()) {
        window.hide();
        return;
    }
    window.Prepare();
    window.Present();
}

void SchoolWindows::OpenLessonsToLog() {
    ServiceContext &ctx = m_host.context();
    // Opened only on success: a failed load would show an earlier reply.
    if (!ReferenceLoaders(ctx).LoadLessonsToLog())
        return;
    const std::optional<GridTable> table =
        ReplyGrid(ctx, RequestId::reqLessonsToLog, LessonsToLogLayout());
    if (!table)
        return;
    lessonsToLog().Fill(*table);
    lessonsToLog().Present();
}

void SchoolWindows::OpenClassOverview() {
    ServiceContext &ctx = m_host.context();
    if (!ReferenceLoaders(ctx).LoadOwnClassStudentGrid())
        return;
    // This reply is read directly as an array of rows rather than through ReplyGrid.
    const GridTable table = ReadGridRows(ctx.runner.replyRoot.toArray(), ClassOverviewLayout());
    if (!table.ok()) {
        loadersteps::ReportShape(ctx.messages, Request::of(RequestId::reqClassStudents),
                                 table.error);
        return;
    }
    classOverview().FillClass(ctx.tables.OwnClass.Name, table);
    classOverview().Present();
}

void SchoolWindows::OpenStudentCards() {
    ServiceContext &ctx = m_host.context();
    ReferenceLoaders loaders(ctx);
    // Without the class there are no students to ask for; the loader has said why.
    if (ctx.tables.OwnClass.Id.isEmpty() && !loaders.LoadOwnClass())
        return;
    if (!loaders.LoadOwnClassStudents())
        return;
    // The menus are switched off only after both loads have succeeded.
    m_host.SetRoleMenus(false);
    TfrmOfDiakadatOsszes &window = studentCards();
    window.show();
    window.Open();
    window.Present();
}
