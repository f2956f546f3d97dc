#pragma once

#include <QObject>

#include <memory>

class DialogSeam;
class GradeWindow;
class JegyekGroupSource;
class PrinterSeam;
class TfrmExportBukasraAllok;
class TfrmExportDiakJegyek;
class TfrmExportJegyStat;
class TfrmExportJegyek;
class TfrmExportOfDiakJegyek;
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
    std::unique_ptr<JegyekGroupSource> m_groupSource;
    std::unique_ptr<TfrmExportJegyek> m_grades;
    std::unique_ptr<TfrmExportBukasraAllok> m_atRisk;
    std::unique_ptr<TfrmExportDiakJegyek> m_ownGrades;
    std::unique_ptr<TfrmExportOfDiakJegyek> m_studentGrades;
    std::unique_ptr<TfrmExportJegyStat> m_statistics;
};
