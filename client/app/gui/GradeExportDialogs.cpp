#include "app/gui/GradeExportDialogs.h"

#include "base/gui/DialogSeam.h"
#include "export/gui/AtRiskExportDialog.h"
#include "export/gui/ClassStudentGradesExportDialog.h"
#include "export/gui/GradeStatisticsExportDialog.h"
#include "export/gui/GradeWindowSources.h"
#include "export/gui/GroupGradesExportDialog.h"
#include "export/gui/OwnGradesExportDialog.h"
#include "grades/gui/AtRiskStudentsWindow.h"
#include "grades/gui/ClassStudentGradesWindow.h"
#include "grades/gui/GradeStatisticsWindow.h"
#include "grades/gui/GroupGradesWindow.h"
#include "grades/gui/OwnGradesWindow.h"
#include "grades/gui/StudentGradesView.h"
#include "service/loaders/ServiceContext.h"

GradeExportDialogs::GradeExportDialogs(ServiceContext &ctx, PrinterSeam &printers,
                                       DialogSeam &dialogs, QObject *parent)
    : QObject(parent), m_ctx(ctx), m_printers(printers), m_dialogs(dialogs) {}

GradeExportDialogs::~GradeExportDialogs() = default;

void GradeExportDialogs::Open(GradeWindow &window) {
    if (auto *grades = dynamic_cast<GroupGradesWindow *>(&window)) {
        if (!m_grades) {
            m_groupSource = std::make_unique<GroupGradesSource>(*grades, m_ctx.tables);
            m_grades = std::make_unique<GroupGradesExportDialog>(m_ctx, m_printers, *m_groupSource);
        }
        m_dialogs.showModal(*m_grades);
    } else if (auto *atRisk = dynamic_cast<AtRiskStudentsWindow *>(&window)) {
        if (!m_atRisk)
            m_atRisk = std::make_unique<AtRiskExportDialog>(m_ctx, m_printers);
        m_atRisk->setSourceLines(atRisk->lines());
        m_dialogs.showModal(*m_atRisk);
    } else if (auto *own = dynamic_cast<OwnGradesWindow *>(&window)) {
        if (!m_ownGrades)
            m_ownGrades = std::make_unique<OwnGradesExportDialog>(m_ctx, m_printers);
        m_ownGrades->setLines(own->textLines());
        m_ownGrades->setTable(own->view().table());
        m_dialogs.showModal(*m_ownGrades);
    } else if (auto *student = dynamic_cast<ClassStudentGradesWindow *>(&window)) {
        if (!m_studentGrades)
            m_studentGrades = std::make_unique<ClassStudentGradesExportDialog>(m_ctx, m_printers);
        m_studentGrades->setLines(student->textLines());
        m_studentGrades->setTable(student->view().table());
        m_studentGrades->setStudentName(student->shownStudent());
        m_dialogs.showModal(*m_studentGrades);
    } else if (auto *statistics = dynamic_cast<GradeStatisticsWindow *>(&window)) {
        if (!m_statistics)
            m_statistics = std::make_unique<GradeStatisticsExportDialog>(m_ctx, m_printers);
        m_statistics->setSheet(StatisticsSheetOf(*statistics));
        m_dialogs.showModal(*m_statistics);
    } else {
        m_ctx.messages.ShowNotReady();
    }
}
