/*
 * Chooses an export dialog by the dynamic type of the window passed in. Each of the five dialogs
 * is created the first time its kind of window asks and is kept in its own unique_ptr member.
 * Before each showing the dialog is refilled from the window's current lines, table, student or
 * statistics sheet. Any other window type gets the not-ready message.
 */
#include "app/gui/GuiGradeExports.h"

#include "base/gui/GuiDialogSeam.h"
#include "export/gui/GuiGradeSources.h"
#include "export/gui/unExportBukasraAllok.h"
#include "export/gui/unExportDiakJegyek.h"
#include "export/gui/unExportJegyStat.h"
#include "export/gui/unExportJegyek.h"
#include "export/gui/unExportOfDiakJegyek.h"
#include "grades/gui/GuiStudentGradesView.h"
#include "grades/gui/unBukasok.h"
#include "grades/gui/unDiakJegyek.h"
#include "grades/gui/unJegyStat.h"
#include "grades/gui/unJegyek.h"
#include "grades/gui/unOfDiakJegyek.h"
#include "service/loaders/ServiceContext.h"

GradeExportDialogs::GradeExportDialogs(ServiceContext &ctx, PrinterSeam &printers,
                                       DialogSeam &dialogs, QObject *parent)
    : QObject(parent), m_ctx(ctx), m_printers(printers), m_dialogs(dialogs) {}

GradeExportDialogs::~GradeExportDialogs() = default;

void GradeExportDialogs::Open(GradeWindow &window) {
    if (auto *grades = dynamic_cast<TfrmJegyek *>(&window)) {
        // The group source and its dialog are made together from the first grade window and never
        // rebuilt, so the dialog keeps reading that window through the source; unlike the other
        // branches, nothing is copied in before showing.
        if (!m_grades) {
            m_groupSource = std::make_unique<JegyekGroupSource>(*grades, m_ctx.tables);
            m_grades = std::make_unique<TfrmExportJegyek>(m_ctx, m_printers, *m_groupSource);
        }
        m_dialogs.showModal(*m_grades);
    } else if (auto *atRisk = dynamic_cast<TfrmBukasok *>(&window)) {
        if (!m_atRisk)
            m_atRisk = std::make_unique<TfrmExportBukasraAllok>(m_ctx, m_printers);
        // The lines are copied in on every call, so the kept dialog shows the window as it is at
        // the moment of export.
        m_atRisk->setSourceLines(atRisk->lines());
        m_dialogs.showModal(*m_atRisk);
    } else if (auto *own = dynamic_cast<TfrmDiakJegyek *>(&window)) {
        if (!m_ownGrades)
            m_ownGrades = std::make_unique<TfrmExportDiakJegyek>(m_ctx, m_printers);
        m_ownGrades->setLines(own->textLines());
        m_ownGrades->setTable(own->view().table());
        m_dialogs.showModal(*m_ownGrades);
    } else if (auto *student = dynamic_cast<TfrmOfDiakJegyek *>(&window)) {
        if (!m_studentGrades)
            m_studentGrades = std::make_unique<TfrmExportOfDiakJegyek>(m_ctx, m_printers);
        m_studentGrades->setLines(student->textLines());
        m_studentGrades->setTable(student->view().table());
        m_studentGrades->setStudentName(student->shownStudent());
        m_dialogs.showModal(*m_studentGrades);
    } else if (auto *statistics = dynamic_cast<TfrmJegyStat *>(&window)) {
        if (!m_statistics)
            m_statistics = std::make_unique<TfrmExportJegyStat>(m_ctx, m_printers);
        m_statistics->setSheet(StatisticsSheetOf(*statistics));
        m_dialogs.showModal(*m_statistics);
    } else {
        m_ctx.messages.ShowNotReady();
    }
}
