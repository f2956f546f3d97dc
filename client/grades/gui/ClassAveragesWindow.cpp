#include "grades/gui/ClassAveragesWindow.h"

#include "grades/SheetCells.h"
#include "grades/gui/GradeWidgets.h"
#include "service/loaders/ServiceContext.h"
#include "service/xlsx/MibReadXlsx.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

ClassAveragesWindow::ClassAveragesWindow(ServiceContext &ctx, GradesState &grades,
                                         DialogSeam &dialogs)
    : GradeWindow(ctx, grades, dialogs, QStringLiteral("frmOfDiakAtlagok"),
                  QStringLiteral("frmOfDiakAtlagok")) {
    resize(980, 600);
    auto *layout = new QVBoxLayout(this);
    QFrame *top = gradegui::Panel(this, QStringLiteral("Panel1"));
    auto *topRow = new QHBoxLayout(top);
    Label1 = new QLabel(top);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont bold = Label1->font();
    bold.setBold(true);
    Label1->setFont(bold);
    topRow->addWidget(Label1);
    layout->addWidget(top);
    sgJegyek = gradegui::MakeGrid(this, QStringLiteral("sgJegyek"));
    layout->addWidget(sgJegyek, 1);
    QFrame *bottom = gradegui::Panel(this, QStringLiteral("Panel2"));
    auto *buttons = new QHBoxLayout(bottom);
    BitBtn1 = new QPushButton(QStringLiteral("&Ablak bezárása"), bottom);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    buttons->addStretch(1);
    buttons->addWidget(BitBtn1);
    layout->addWidget(bottom);
    connect(BitBtn1, &QPushButton::clicked, this, &QWidget::close);
}

void ClassAveragesWindow::Fill() {
    const TMibReadXlsx reader(m_ctx.runner.files().classStatsWorkbook);
    m_grid = BuildClassAverages(CellsOf(reader));
    gradegui::FillGrid(sgJegyek, m_grid.Rows, true);
    // The class's own row stands apart from the students.
    const int last = sgJegyek->rowCount() - 1;
    QFont bold = sgJegyek->font();
    bold.setBold(true);
    const QColor fixed = sgJegyek->palette().color(QPalette::Button);
    for (int c = 0; c < sgJegyek->columnCount() && last > 0; ++c)
        if (QTableWidgetItem *item = sgJegyek->item(last, c)) {
            item->setFont(bold);
            item->setBackground(fixed);
        }
    for (int r = 1; r < sgJegyek->rowCount(); ++r)
        for (int c = 1; c < sgJegyek->columnCount(); ++c)
            if (QTableWidgetItem *item = sgJegyek->item(r, c))
                item->setTextAlignment(Qt::AlignCenter);
    Label1->setText(m_ctx.session.userFullName + QStringLiteral(": ") + m_ctx.tables.OwnClass.Name);
    resizeColumns();
}

int ClassAveragesWindow::rowCount() const {
    return sgJegyek->rowCount();
}

int ClassAveragesWindow::columnCount() const {
    return sgJegyek->columnCount();
}

QString ClassAveragesWindow::cellText(int column, int row) const {
    return gradegui::CellText(sgJegyek, column, row);
}

void ClassAveragesWindow::resizeColumns() {
    const int columns = sgJegyek->columnCount();
    sgJegyek->setColumnWidth(0, 150);
    if (columns < 2)
        return;
    const int share = std::max(8, (sgJegyek->width() - 176) / (columns - 1));
    for (int c = 1; c < columns; ++c)
        sgJegyek->setColumnWidth(c, share);
}

void ClassAveragesWindow::resizeEvent(QResizeEvent *event) {
    GradeWindow::resizeEvent(event);
    resizeColumns();
}

void ClassAveragesWindow::showEvent(QShowEvent *event) {
    GradeWindow::showEvent(event);
    resizeColumns();
}
