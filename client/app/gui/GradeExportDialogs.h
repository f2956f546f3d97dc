#pragma once

#include <QObject>

#include <memory>

class DialogSeam;
class GradeWindow;
class GroupGradesSource;
class PrinterSeam;
class AtRiskExportDialog;
class OwnGradesExportDialog;
class GradeStatisticsExportDialog;
class GroupGradesExportDialog;
class ClassStudentGradesExportDialog;
struct ServiceContext;

// The export dialogs of the grade windows, each made on first use and kept for the run, so
// its target and options keep their choices between openings.
class GradeExportDialogs : public QObject {
public:
    GradeExportDialogs(ServiceContext &ctx, PrinterSeam &printers, DialogSeam &dialogs,
                       QObject *parent = nullptr);
    ~GradeExportDialogs() override;

    // The export dialog of `window`, filled with what the window shows, modally.
    void Open(GradeWindow &window);

private:
    ServiceContext &m_ctx;
    PrinterSeam &m_printers;
    DialogSeam &m_dialogs;
    std::unique_ptr<GroupGradesSource> m_groupSource;
    std::unique_ptr<GroupGradesExportDialog> m_grades;
    std::unique_ptr<AtRiskExportDialog> m_atRisk;
    std::unique_ptr<OwnGradesExportDialog> m_ownGrades;
    std::unique_ptr<ClassStudentGradesExportDialog> m_studentGrades;
    std::unique_ptr<GradeStatisticsExportDialog> m_statistics;
};
