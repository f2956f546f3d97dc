#include "app/gui/GradeExportDialogs.h"

#include "base/gui/DialogSeam.h"
#include "export/gui/ExportDialog.h"
#include "export/gui/GroupGradesSource.h"
#include "export/kinds/ExportKinds.h"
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

std::optional<ExportKind> GradeExportDialogs::kindOf(GradeWindow &window) {
    if (auto *grades = dynamic_cast<GroupGradesWindow *>(&window)) {
        if (!m_groupSource)
            m_groupSource = std::make_unique<GroupGradesSource>(*grades, m_ctx.tables);
        return kinds::GroupGrades(*m_groupSource);
    }
    if (auto *atRisk = dynamic_cast<AtRiskStudentsWindow *>(&window))
        return kinds::AtRisk(atRisk->lines());
    if (auto *own = dynamic_cast<OwnGradesWindow *>(&window))
        return kinds::OwnGrades(own->textLines(), own->view().table());
    if (auto *student = dynamic_cast<ClassStudentGradesWindow *>(&window))
        return kinds::ClassStudentGrades(student->textLines(), student->view().table(),
                                         student->shownStudent());
    if (auto *statistics = dynamic_cast<GradeStatisticsWindow *>(&window))
        return kinds::GradeStatistics(StatisticsSheetOf(*statistics));
    return std::nullopt;
}

void GradeExportDialogs::Open(GradeWindow &window) {
    std::optional<ExportKind> kind = kindOf(window);
    if (!kind) {
        m_ctx.messages.ShowNotReady();
        return;
    }
    std::unique_ptr<ExportDialog> &dialog = m_made[kind->objectName];
    if (dialog)
        dialog->setKind(std::move(*kind));
    else
        dialog = std::make_unique<ExportDialog>(m_ctx, m_printers, std::move(*kind));
    m_dialogs.showModal(*dialog);
}
