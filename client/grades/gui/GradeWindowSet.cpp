/*
 * Owns the grade windows. Each is created on its first opening, receiving the role-menu callback
 * and the export sink, and is reused after that. Each open method loads the data its window needs
 * and returns without a message of its own when a load fails. Otherwise it presents the window,
 * which disables the role menus until the window's close enables them again. The window's own fill
 * or show calls come before or after presenting, as each window needs.
 */
#include "grades/gui/GradeWindowSet.h"

#include "grades/gui/AtRiskStudentsWindow.h"
#include "grades/gui/ClassAveragesWindow.h"
#include "grades/gui/ClassStudentGradesWindow.h"
#include "grades/gui/GradeStatisticsWindow.h"
#include "grades/gui/GroupGradesWindow.h"
#include "grades/gui/OwnGradesWindow.h"
#include "service/loaders/GradeLoaders.h"
#include "service/loaders/ReferenceLoaders.h"
#include "service/loaders/ServiceContext.h"

GradeWindowSet::GradeWindowSet(ServiceContext &ctx, GradesState &grades, DialogSeam &dialogs,
                               std::function<void(bool)> setRoleMenus, QObject *parent)
    : QObject(parent), m_ctx(ctx), m_grades(grades), m_dialogs(dialogs),
      m_setRoleMenus(std::move(setRoleMenus)) {}

GradeWindowSet::~GradeWindowSet() = default;

template <typename Window> Window &GradeWindowSet::created(std::unique_ptr<Window> &window) {
    // Only the first call constructs the window; later calls return the same window with its
    // state.
    if (!window) {
        window = std::make_unique<Window>(m_ctx, m_grades, m_dialogs);
        window->setRoleMenus(m_setRoleMenus);
        window->setExportSink(m_exportSink);
    }
    return *window;
}

void GradeWindowSet::setExportSink(GradeExportSink *sink) {
    // Windows created later take the sink in created; those already created are updated here.
    m_exportSink = sink;
    for (GradeWindow *window : std::initializer_list<GradeWindow *>{
             m_groupGrades.get(), m_statistics.get(), m_atRisk.get(), m_ownGrades.get(),
             m_studentGrades.get(), m_classAverages.get()})
        if (window)
            window->setExportSink(m_exportSink);
}

GroupGradesWindow &GradeWindowSet::groupGrades() {
    return created(m_groupGrades);
}

GradeStatisticsWindow &GradeWindowSet::statistics() {
    return created(m_statistics);
}

AtRiskStudentsWindow &GradeWindowSet::atRisk() {
    return created(m_atRisk);
}

OwnGradesWindow &GradeWindowSet::ownGrades() {
    return created(m_ownGrades);
}

ClassStudentGradesWindow &GradeWindowSet::studentGrades() {
    return created(m_studentGrades);
}

ClassAveragesWindow &GradeWindowSet::classAverages() {
    return created(m_classAverages);
}

void GradeWindowSet::present(GradeWindow &window) {
    // The role menus are disabled here, and GradeWindow's closeEvent enables them again.
    if (m_setRoleMenus)
        m_setRoleMenus(false);
    window.show();
    window.raise();
    window.activateWindow();
}

bool GradeWindowSet::loadGradeBook(const QString &caption) {
    GradeLoaders loaders(m_ctx);
    // The workbook is not loaded when the teacher id cannot be loaded, since the && stops at the
    // first failure.
    return loaders.LoadInternalTeacherId() && loaders.LoadTeacherGradeWorkbook(caption);
}

void GradeWindowSet::openGroupGrades() {
    if (!ReferenceLoaders(m_ctx).LoadGroups())
        return;
    // The window is created before the workbook load, so a failed load leaves it built but not
    // shown.
    GroupGradesWindow &window = groupGrades();
    if (!loadGradeBook(QStringLiteral("Jegyek")))
        return;
    present(window);
    // The selector is filled once; its group is shown again from the workbook just loaded.
    window.fillGroups();
    window.showSelectedGroup();
}

void GradeWindowSet::openStatistics() {
    if (!GradeLoaders(m_ctx).LoadInternalTeacherId() || !ReferenceLoaders(m_ctx).LoadGroups())
        return;
    GradeStatisticsWindow &window = statistics();
    if (!GradeLoaders(m_ctx).LoadTeacherGradeWorkbook(QStringLiteral("Névsorok")))
        return;
    present(window);
    // fillSheets lists the sheets only on the first opening, with signals blocked, so
    // showSelectedSheet is called explicitly; it rereads the chosen sheet from the workbook just
    // loaded.
    window.fillSheets();
    window.showSelectedSheet();
}

void GradeWindowSet::openAtRisk() {
    if (!ReferenceLoaders(m_ctx).LoadGroups())
        return;
    AtRiskStudentsWindow &window = atRisk();
    if (!loadGradeBook(QStringLiteral("Jegyek")))
        return;
    present(window);
    // The busy indicator is hidden before any error from evaluate is shown; an empty text means
    // there is no error.
    m_ctx.runner.ShowBusy(QString(), QStringLiteral("Adatok feldolgozása..."));
    const QString error = window.evaluate();
    m_ctx.runner.HideBusy();
    if (!error.isEmpty())
        m_ctx.messages.ShowError(QString(), error);
}

void GradeWindowSet::openOwnGrades() {
    const std::optional<Reply> reply = m_ctx.runner.run(
        Request::of(RequestId::reqOwnGrades, QStringLiteral("Diák jegyek lekérése...")));
    if (!reply)
        return;
    // The window is created only after both the request and the reading of the grid succeed, and
    // it is filled before it is shown.
    const auto rows = GradeLoaders(m_ctx).ReadGradeGrid(*reply);
    if (!rows)
        return;
    OwnGradesWindow &window = ownGrades();
    window.fill(*rows);
    present(window);
}

void GradeWindowSet::openStudentGrades() {
    if (!ReferenceLoaders(m_ctx).LoadOwnClassStudents())
        return;
    ClassStudentGradesWindow &window = studentGrades();
    window.fillStudents();
    present(window);
    window.showSelectedStudent();
}

void GradeWindowSet::openClassAverages() {
    ReferenceLoaders references(m_ctx);
    // The own class is loaded only when none is known. The results of this load and of the
    // workbook load are not checked, so the window is filled and shown either way.
    if (m_ctx.tables.OwnClass.Id.isEmpty())
        references.LoadOwnClass();
    GradeLoaders(m_ctx).LoadClassStatsWorkbook();
    ClassAveragesWindow &window = classAverages();
    window.fill();
    present(window);
}
