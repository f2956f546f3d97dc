#pragma once

#include <QWidget>
#include <functional>

class DialogSeam;
class GradeExportSink;
struct GradesState;
struct ServiceContext;

// What every grade window opened from the main menu shares: the contexts it works on, the
// colours on showing, and the main menus enabled again when it closes (it is hidden, not
// destroyed, and keeps its state for the next opening).
class GradeWindow : public QWidget {
    Q_OBJECT
public:
    // `setRoleMenus` enables or disables the main window's role menus.
    void setRoleMenus(std::function<void(bool)> setRoleMenus) {
        m_setRoleMenus = std::move(setRoleMenus);
    }
    // What takes the window's export, installed by the application (the export sits above the
    // grades); without it "Exportálás" says that the part is not ready.
    void setExportSink(GradeExportSink *sink) { m_exportSink = sink; }
    // "Exportálás": opens the export dialog with what the window shows.
    void openExport();
    // Hands what the window shows to the sink's call of its kind; a window without an export
    // says that the part is not ready.
    virtual void handExportTo(GradeExportSink &sink);

protected:
    GradeWindow(ServiceContext &ctx, GradesState &grades, DialogSeam &dialogs,
                const QString &objectName, const QString &caption);

    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

    ServiceContext &m_ctx;
    GradesState &m_grades;
    DialogSeam &m_dialogs;

private:
    std::function<void(bool)> m_setRoleMenus;
    GradeExportSink *m_exportSink = nullptr;
    bool m_placed = false;
};
