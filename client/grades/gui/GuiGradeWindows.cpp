/*
 * Creates each grade window on first use and runs the main window's grade commands. Each command
 * first loads what it needs through the loaders and returns without opening anything if a checked
 * load fails; it then gets or creates its window and presents it, and the teacher windows fill
 * their sheet choosers and load the chosen sheet only after presenting. Presenting turns the role
 * menus off through the callback. The exporter set here reaches the windows already made, and
 * created() hands it to later ones.
 */
#include "grades/gui/GuiGradeWindows.h"

#include "grades/gui/unBukasok.h"
#include "grades/gui/unDiakJegyek.h"
#include "grades/gui/unJegyStat.h"
#include "grades/gui/unJegyek.h"
#include "grades/gui/unOfDiakAtlagok.h"
#include "grades/gui/unOfDiakJegyek.h"
#include "service/loaders/GradeLoaders.h"
#include "service/loaders/ReferenceLoaders.h"
#include "service/loaders/ServiceContext.h"

GradeWindows::GradeWindows(ServiceContext &ctx, GradesState &grades, DialogSeam &dialogs,
                           std::function<void(bool)> setRoleMenus, QObject *parent)
    : QObject(parent), m_ctx(ctx), m_grades(grades), m_dialogs(dialogs),
      m_setRoleMenus(std::move(setRoleMenus)) {}

GradeWindows::~GradeWindows() = default;

// A window is built once with the shared context, state and dialogs. At that point it takes the
// current role-menu callback and exporter; later calls return the same window untouched.
template <typename Window> Window &GradeWindows::created(std::unique_ptr<Window> &window) {
    if (!window) {
        window = std::make_unique<Window>(m_ctx, m_grades, m_dialogs);
        window->setRoleMenus(m_setRoleMenus);
        window->setExporter(m_exporter);
    }
    return *window;
}

void GradeWindows::setExporter(std::function<void(GradeWindow &)> exporter) {
    m_exporter = std::move(exporter);
    // Windows not yet created are skipped here; they get m_exporter in created().
    for (GradeWindow *window : std::initializer_list<GradeWindow *>{
             m_groupGrades.get(), m_statistics.get(), m_atRisk.get(), m_ownGrades.get(),
             m_studentGrades.get(), m_classAverages.get()})
        if (window)
            window->setExporter(m_exporter);
}

TfrmJegyek &GradeWindows::groupGrades() {
    return created(m_groupGrades);
}

TfrmJegyStat &GradeWindows::statistics() {
    return created(m_statistics);
}

TfrmBukasok &GradeWindows::atRisk() {
    return created(m_atRisk);
}

TfrmDiakJegyek &GradeWindows::ownGrades() {
    return created(m_ownGrades);
}

TfrmOfDiakJegyek &GradeWindows::studentGrades() {
    return created(m_studentGrades);
}

TfrmOfDiakAtlagok &GradeWindows::classAverages() {
    return created(m_classAverages);
}

void GradeWindows::present(GradeWindow &window) {
    // The callback may be empty, in which case only the window is shown.
    if (m_setRoleMenus)
        m_setRoleMenus(false);
    window.show();
    window.raise();
    window.activateWindow();
}

bool GradeWindows::loadGradeBook(const QString &caption) {
    GradeLoaders loaders(m_ctx);
    // The teacher id is loaded first. If it fails, && short-circuits and the workbook is not
    // loaded.
    return loaders.LoadInternalTeacherId() && loaders.LoadTeacherGradeWorkbook(caption);
}

void GradeWindows::OpenGroupGrades() {
    if (!ReferenceLoaders(m_ctx).LoadGroups())
        return;
    // The window is created before the workbook is loaded, so it exists even when that load fails
    // and nothing is shown.
    TfrmJegyek &window = groupGrades();
    if (!loadGradeBook(QStringLiteral("Jegyek")))
        return;
    present(window);
    // The selector is filled once; its group is shown again from the workbook just loaded.
    window.FillGroups();
    window.ComboBox1Change();
}

void GradeWindows::OpenStatistics() {
    // Unlike the other teacher commands, the teacher id is checked before the groups, and the
    // workbook is loaded under the "Névsorok" caption.
    if (!GradeLoaders(m_ctx).LoadInternalTeacherId() || !ReferenceLoaders(m_ctx).LoadGroups())
        return;
    TfrmJegyStat &window = statistics();
    if (!GradeLoaders(m_ctx).LoadTeacherGradeWorkbook(QStringLiteral("Névsorok")))
        return;
    present(window);
    window.FillSheets();
    window.ComboBox1Change();
}

void GradeWindows::OpenAtRisk() {
    if (!ReferenceLoaders(m_ctx).LoadGroups())
        return;
    TfrmBukasok &window = atRisk();
    if (!loadGradeBook(QStringLiteral("Jegyek")))
        return;
    present(window);
    // The busy indicator covers only Evaluate, which runs after the window is already shown.
    m_ctx.runner.ShowBusy(QString(), QStringLiteral("Adatok feldolgozása..."));
    window.Evaluate();
    m_ctx.runner.HideBusy();
}

void GradeWindows::OpenOwnGrades() {
    // If the request fails, nothing is read and no window is created.
    if (!m_ctx.runner.run(
            Request::of(RequestId::reqOwnGrades, QStringLiteral("Diák jegyek lekérése..."))))
        return;
    const auto rows = GradeLoaders(m_ctx).ReadGradeGrid();
    // An empty result from ReadGradeGrid stops before the window is created.
    if (!rows)
        return;
    TfrmDiakJegyek &window = ownGrades();
    // This window is filled before it is presented; the teacher windows are presented first and
    // then load the chosen sheet.
    window.Fill(*rows);
    present(window);
}

void GradeWindows::OpenStudentGrades() {
    if (!ReferenceLoaders(m_ctx).LoadOwnClassStudents())
        return;
    TfrmOfDiakJegyek &window = studentGrades();
    window.FillStudents();
    present(window);
    window.ComboBox1Change();
}

void GradeWindows::OpenClassAverages() {
    ReferenceLoaders references(m_ctx);
    // The own class is loaded only while its id is empty. Neither this load nor the stats workbook
    // load is checked: the window is filled and shown in every case.
    if (m_ctx.tables.OwnClass.Id.isEmpty())
        references.LoadOwnClass();
    GradeLoaders(m_ctx).LoadClassStatsWorkbook();
    TfrmOfDiakAtlagok &window = classAverages();
    window.Fill();
    present(window);
}
