/*
 * Turns each grade window's export request into an ExportKind and shows it in a dialog kept per
 * kind name. The dialogs and the group-grades source are owned through unique_ptrs and live as
 * long as this object.
 */
#include "app/gui/GradeExportDialogs.h"

#include "base/gui/DialogSeam.h"
#include "export/gui/ExportDialog.h"
#include "export/gui/GroupGradesSource.h"
#include "export/kinds/ExportKinds.h"
#include "service/loaders/ServiceContext.h"

GradeExportDialogs::GradeExportDialogs(ServiceContext &ctx, PrinterSeam &printers,
                                       DialogSeam &dialogs, QObject *parent)
    : QObject(parent), m_ctx(ctx), m_printers(printers), m_dialogs(dialogs) {}

GradeExportDialogs::~GradeExportDialogs() = default;

void GradeExportDialogs::groupGrades(GroupGradesWindow &window) {
    // The source is built from the first group-grades window passed in and kept; a later call with
    // another window reuses it.
    if (!m_groupSource)
        m_groupSource = std::make_unique<GroupGradesSource>(window, m_ctx.tables);
    open(kinds::GroupGrades(*m_groupSource));
}

void GradeExportDialogs::atRisk(const QStringList &lines) {
    open(kinds::AtRisk(lines));
}

void GradeExportDialogs::ownGrades(const QStringList &lines, const QList<QStringList> &table) {
    open(kinds::OwnGrades(lines, table));
}

void GradeExportDialogs::classStudentGrades(const QStringList &lines,
                                            const QList<QStringList> &table,
                                            const QString &studentName) {
    open(kinds::ClassStudentGrades(lines, table, studentName));
}

void GradeExportDialogs::gradeStatistics(GradeStatisticsWindow &window) {
    open(kinds::GradeStatistics(StatisticsSheetOf(window)));
}

void GradeExportDialogs::open(ExportKind kind) {
    // operator[] inserts an empty pointer for a new name, so this reference either holds the kept
    // dialog or is filled just below; the new kind replaces the old one in a kept dialog.
    std::unique_ptr<ExportDialog> &dialog = m_made[kind.objectName];
    if (dialog)
        dialog->setKind(std::move(kind));
    else {
        dialog = std::make_unique<ExportDialog>(m_ctx, m_printers, std::move(kind));
        dialog->setDialogs(m_dialogs);
    }
    m_dialogs.showModal(*dialog);
}
