/*
 * Base of the grade windows: each one is a parentless top-level window, centred on its first
 * showing and recoloured on every showing. Its export goes to the installed sink, and its close
 * enables the main window's role menus again.
 */
#include "grades/gui/GradeWindow.h"

#include "base/gui/WidgetColours.h"
#include "base/gui/WindowPlacement.h"
#include "service/loaders/ServiceContext.h"

#include <QCloseEvent>

GradeWindow::GradeWindow(ServiceContext &ctx, GradesState &grades, DialogSeam &dialogs,
                         const QString &objectName, const QString &caption)
    : QWidget(nullptr, Qt::Window), m_ctx(ctx), m_grades(grades), m_dialogs(dialogs) {
    setObjectName(objectName);
    setWindowTitle(caption);
    // The main window's close ends the program even while a grade window is open.
    setAttribute(Qt::WA_QuitOnClose, false);
}

void GradeWindow::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    CentreOnce(this, m_placed);
    ApplyWindowColours(this, m_ctx.settings);
}

void GradeWindow::openExport() {
    if (m_exportSink)
        handExportTo(*m_exportSink);
    else
        m_ctx.messages.ShowNotReady();
}

void GradeWindow::handExportTo(GradeExportSink &) {
    m_ctx.messages.ShowNotReady();
}

void GradeWindow::closeEvent(QCloseEvent *event) {
    if (m_setRoleMenus)
        m_setRoleMenus(true);
    // Accepting only hides the window, which keeps its state, after the role menus that present
    // disabled have been enabled again.
    event->accept();
}
