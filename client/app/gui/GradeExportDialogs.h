#pragma once

#include "grades/gui/GradeExportSink.h"

#include <QObject>
#include <QString>

#include <map>
#include <memory>

class DialogSeam;
class GroupGradesSource;
class PrinterSeam;
class ExportDialog;
struct ExportKind;
struct ServiceContext;

// The export dialogs of the grade windows, each made on first use and kept for the run, so
// its target and options keep their choices between openings.
class GradeExportDialogs : public QObject, public GradeExportSink {
public:
    GradeExportDialogs(ServiceContext &ctx, PrinterSeam &printers, DialogSeam &dialogs,
                       QObject *parent = nullptr);
    ~GradeExportDialogs() override;

    // Each opens the dialog of its kind, filled with what the window shows, modally.
    void groupGrades(GroupGradesWindow &window) override;
    void atRisk(const QStringList &lines) override;
    void ownGrades(const QStringList &lines, const QList<QStringList> &table) override;
    void classStudentGrades(const QStringList &lines, const QList<QStringList> &table,
                            const QString &studentName) override;
    void gradeStatistics(GradeStatisticsWindow &window) override;

private:
    // The kept dialog of the kind's objectName, given `kind`, or a new one; shown modally.
    void open(ExportKind kind);

    ServiceContext &m_ctx;
    PrinterSeam &m_printers;
    DialogSeam &m_dialogs;
    std::unique_ptr<GroupGradesSource> m_groupSource;
    // One dialog per export kind, by its objectName.
    std::map<QString, std::unique_ptr<ExportDialog>> m_made;
};
