/*
 * Shows the class teacher's averages table. fill reads the class statistics workbook, builds
 * m_grid through BuildClassAverages over CellsOf(reader), reports the read limit, and copies the
 * rows into the widget. It then marks the last row (the class row) bold on the button colour and
 * centres every cell outside the header row and the name column. The first column is 150 pixels
 * wide, and the others share the remaining width equally; this is recomputed on fill, resize and
 * show. rowCount, columnCount and cellText read from the widget, not from m_grid.
 */
#include "grades/gui/ClassAveragesWindow.h"

#include "base/gui/StringGrid.h"
#include "base/gui/WidgetColours.h"
#include "grades/SheetCells.h"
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
    QFrame *top = MakePanel(this, QStringLiteral("Panel1"));
    auto *topRow = new QHBoxLayout(top);
    m_classLabel = new QLabel(top);
    m_classLabel->setObjectName(QStringLiteral("Label1"));
    QFont bold = m_classLabel->font();
    bold.setBold(true);
    m_classLabel->setFont(bold);
    topRow->addWidget(m_classLabel);
    layout->addWidget(top);
    m_averagesGrid = MakeGrid(this, QStringLiteral("sgJegyek"));
    layout->addWidget(m_averagesGrid, 1);
    QFrame *bottom = MakePanel(this, QStringLiteral("Panel2"));
    auto *buttons = new QHBoxLayout(bottom);
    m_closeButton = new QPushButton(QStringLiteral("&Ablak bezárása"), bottom);
    m_closeButton->setObjectName(QStringLiteral("BitBtn1"));
    buttons->addStretch(1);
    buttons->addWidget(m_closeButton);
    layout->addWidget(bottom);
    connect(m_closeButton, &QPushButton::clicked, this, &QWidget::close);
}

void ClassAveragesWindow::fill() {
    // The reader lives only until fill returns, and CellsOf captures it by reference, so the
    // CellReader must not be kept beyond this call.
    const TMibReadXlsx reader(m_ctx.runner.files().classStatsWorkbook);
    m_grid = BuildClassAverages(CellsOf(reader));
    TellReadLimit(reader, m_ctx.messages);
    FillGrid(m_averagesGrid, m_grid.Rows, {.boldFirstColumn = true});
    // The class's own row stands apart from the students.
    const int last = m_averagesGrid->rowCount() - 1;
    QFont bold = m_averagesGrid->font();
    bold.setBold(true);
    const QColor fixed = m_averagesGrid->palette().color(QPalette::Button);
    // The last > 0 check keeps the header row from being styled as the class row when there are no
    // data rows.
    for (int c = 0; c < m_averagesGrid->columnCount() && last > 0; ++c)
        if (QTableWidgetItem *item = m_averagesGrid->item(last, c)) {
            item->setFont(bold);
            item->setBackground(fixed);
        }
    // Starting at 1 leaves the header row and the name column with their own alignment.
    for (int r = 1; r < m_averagesGrid->rowCount(); ++r)
        for (int c = 1; c < m_averagesGrid->columnCount(); ++c)
            if (QTableWidgetItem *item = m_averagesGrid->item(r, c))
                item->setTextAlignment(Qt::AlignCenter);
    m_classLabel->setText(m_ctx.session.userFullName + QStringLiteral(": ") +
                          m_ctx.tables.OwnClass.Name);
    resizeColumns();
}

int ClassAveragesWindow::rowCount() const {
    return m_averagesGrid->rowCount();
}

int ClassAveragesWindow::columnCount() const {
    return m_averagesGrid->columnCount();
}

QString ClassAveragesWindow::cellText(int column, int row) const {
    return CellText(m_averagesGrid, column, row);
}

void ClassAveragesWindow::resizeColumns() {
    const int columns = m_averagesGrid->columnCount();
    m_averagesGrid->setColumnWidth(0, 150);
    // With fewer than two columns only the name column is sized, which also avoids dividing by
    // zero below.
    if (columns < 2)
        return;
    // For example, a grid 956 wide with 16 columns gives (956 - 176) / 15 = 52 per column; a
    // narrow grid never goes below 8.
    const int share = std::max(8, (m_averagesGrid->width() - 176) / (columns - 1));
    for (int c = 1; c < columns; ++c)
        m_averagesGrid->setColumnWidth(c, share);
}

void ClassAveragesWindow::resizeEvent(QResizeEvent *event) {
    GradeWindow::resizeEvent(event);
    // The shares depend on the grid's current width, so they are recomputed whenever the window is
    // resized.
    resizeColumns();
}

void ClassAveragesWindow::showEvent(QShowEvent *event) {
    GradeWindow::showEvent(event);
    resizeColumns();
}
