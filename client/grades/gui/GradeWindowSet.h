#pragma once

#include <QObject>
#include <functional>
#include <memory>

class DialogSeam;
class AtRiskStudentsWindow;
class OwnGradesWindow;
class GradeStatisticsWindow;
class GroupGradesWindow;
class ClassAveragesWindow;
class ClassStudentGradesWindow;
class GradeExportSink;
class GradeWindow;
struct GradesState;
struct ServiceContext;

// The grade windows of one run, each created on first use and kept (hidden when closed)
// until the run ends, and the main window's grade commands that load their data and open them.
class GradeWindowSet : public QObject {
    Q_OBJECT
public:
    // `setRoleMenus` enables or disables the main window's role menus.
    GradeWindowSet(ServiceContext &ctx, GradesState &grades, DialogSeam &dialogs,
                   std::function<void(bool)> setRoleMenus, QObject *parent = nullptr);
    ~GradeWindowSet() override;

    // Teacher: "Csoport jegyei", "Statisztika", "Bukásra állók".
    void openGroupGrades();
    void openStatistics();
    void openAtRisk();
    // Student and guardian: "Jegyek".
    void openOwnGrades();
    // Class teacher: "Diákonként" and "Osztály".
    void openStudentGrades();
    void openClassAverages();

    // What takes the windows' exports, for the windows made so far and those made later.
    void setExportSink(GradeExportSink *sink);

    GroupGradesWindow &groupGrades();
    GradeStatisticsWindow &statistics();
    AtRiskStudentsWindow &atRisk();
    OwnGradesWindow &ownGrades();
    ClassStudentGradesWindow &studentGrades();
    ClassAveragesWindow &classAverages();

private:
    template <typename Window> Window &created(std::unique_ptr<Window> &window);
    void present(GradeWindow &window);
    // The own teacher id and the teacher's grade workbook; false after a message.
    bool loadGradeBook(const QString &caption);

    ServiceContext &m_ctx;
    GradesState &m_grades;
    DialogSeam &m_dialogs;
    std::function<void(bool)> m_setRoleMenus;
    GradeExportSink *m_exportSink = nullptr;
    std::unique_ptr<GroupGradesWindow> m_groupGrades;
    std::unique_ptr<GradeStatisticsWindow> m_statistics;
    std::unique_ptr<AtRiskStudentsWindow> m_atRisk;
    std::unique_ptr<OwnGradesWindow> m_ownGrades;
    std::unique_ptr<ClassStudentGradesWindow> m_studentGrades;
    std::unique_ptr<ClassAveragesWindow> m_classAverages;
};
