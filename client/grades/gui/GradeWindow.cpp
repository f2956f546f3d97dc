#include "grades/gui/GradeWindow.h"

#include "grades/gui/GradeWidgets.h"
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
    gradegui::CentreOnce(this, m_placed);
    gradegui::ApplyColours(this, m_ctx.settings);
}

void GradeWindow::ExportClick() {
    if (m_exporter)
        m_exporter(*this);
    else
        m_ctx.messages.ShowNotReady();
}

void GradeWindow::closeEvent(QCloseEvent *event) {
    if (m_setRoleMenus)
        m_setRoleMenus(true);
    event->accept();
}
