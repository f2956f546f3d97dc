#pragma once

#include <QObject>
#include <QString>

#include <map>
#include <memory>
#include <optional>

class DialogSeam;
class GradeWindow;
class GroupGradesSource;
class PrinterSeam;
class ExportDialog;
struct ExportKind;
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
    // The export kind of `window`, made of what the window shows now.
    std::optional<ExportKind> kindOf(GradeWindow &window);

    ServiceContext &m_ctx;
    PrinterSeam &m_printers;
    DialogSeam &m_dialogs;
    std::unique_ptr<GroupGradesSource> m_groupSource;
    // One dialog per export kind, by its objectName.
    std::map<QString, std::unique_ptr<ExportDialog>> m_made;
};
