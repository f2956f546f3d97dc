/*
 * A dialog around one string grid. fill stores the rows and redraws them with the current look,
 * row height and column widths. Every font change goes through setGridFont, which re-runs fill on
 * the stored rows. Column widths come from the dialog's width in units and are recomputed on fill,
 * on setColumnShares, on each resize and on showing. Subclasses hook in through rowHeight and
 * fontChanged.
 */
#include "base/gui/TableViewDialog.h"

#include "base/gui/DialogSeam.h"
#include "base/gui/FontSteps.h"
#include "base/gui/PopupCommands.h"
#include "base/gui/StringGrid.h"
#include "base/gui/WindowPlacement.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

TableViewDialog::TableViewDialog(DialogSeam &dialogs, const QString &gridName,
                                 const QString &closeCaption, QWidget *parent)
    : QDialog(parent), m_dialogs(dialogs) {
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    m_grid = MakeGrid(this, gridName);
    auto *layout = new QVBoxLayout(this);
    m_body = new QHBoxLayout;
    m_body->addWidget(m_grid, 1);
    layout->addLayout(m_body, 1);
    if (!closeCaption.isEmpty()) {
        auto *close = new QPushButton(closeCaption, this);
        close->setObjectName(QStringLiteral("BitBtn1"));
        connect(close, &QPushButton::clicked, this, &QDialog::accept);
        layout->addWidget(close, 0, Qt::AlignRight);
    }

    m_popup = new QMenu(this);
    m_fontCommands = AddFontCommands(this, m_popup);
    connect(m_fontCommands.larger, &QAction::triggered, this, &TableViewDialog::increaseFont);
    connect(m_fontCommands.smaller, &QAction::triggered, this, &TableViewDialog::decreaseFont);
    connect(m_fontCommands.choose, &QAction::triggered, this, &TableViewDialog::chooseFont);
    PopupOn(m_popup, {m_grid});
}

void TableViewDialog::addSidePanel(QWidget *panel) {
    m_body->insertWidget(0, panel);
}

void TableViewDialog::fill(const QList<QStringList> &rows) {
    m_rows = rows;
    FillGrid(m_grid, rows, m_look);
    // rowHeight is virtual, so a subclass decides the height used here.
    SetGridFont(m_grid, m_grid->font(), rowHeight(m_grid->font()));
    resizeColumns();
}

void TableViewDialog::setGridFont(const QFont &font) {
    m_grid->setFont(font);
    // Refilling rebuilds every item, so the bold cells come back from the look in the new font.
    fill(m_rows);
}

int TableViewDialog::rowHeight(const QFont &font) const {
    return QFontMetrics(font).height() + 6;
}

void TableViewDialog::updateRowHeights() {
    SetGridFont(m_grid, m_grid->font(), rowHeight(m_grid->font()));
}

void TableViewDialog::changeFont(const QFont &font) {
    setGridFont(font);
    // Called only after the grid already has the new font.
    fontChanged(font);
}

void TableViewDialog::fontChanged(const QFont &) {}

void TableViewDialog::increaseFont() {
    changeFont(StepFont(m_grid->font(), 1));
}

void TableViewDialog::decreaseFont() {
    changeFont(StepFont(m_grid->font(), -1));
}

void TableViewDialog::chooseFont() {
    if (const auto font = m_dialogs.chooseFont(m_grid->font(), this))
        changeFont(m_clampChosenFont ? ClampFont(*font) : *font);
}

int TableViewDialog::rowCount() const {
    return m_grid->rowCount();
}

int TableViewDialog::columnCount() const {
    return m_grid->columnCount();
}

QString TableViewDialog::cellText(int column, int row) const {
    return CellText(m_grid, column, row);
}

void TableViewDialog::setColumnShares(int margin, int units, int firstColumnUnits,
                                      int columnUnits) {
    m_margin = margin;
    m_units = units;
    m_firstColumnUnits = firstColumnUnits;
    m_columnUnits = columnUnits;
    resizeColumns();
}

int TableViewDialog::widthUnit() const {
    // With the defaults (margin 24, 17 units), a dialog 500 pixels wide gives (500 - 24) / 17 =
    // 28. A dialog narrower than the margin gives 0.
    return std::max(0, (width() - m_margin) / m_units);
}

void TableViewDialog::resizeColumns() {
    const int unit = widthUnit();
    // With those 28 pixels, column 0 gets 3 * 28 = 84 and each other column gets 28.
    m_grid->setColumnWidth(0, m_firstColumnUnits * unit);
    for (int c = 1; c < m_grid->columnCount(); ++c)
        m_grid->setColumnWidth(c, m_columnUnits * unit);
}

void TableViewDialog::resizeEvent(QResizeEvent *event) {
    QDialog::resizeEvent(event);
    resizeColumns();
}

void TableViewDialog::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    // m_placed keeps later showings where the user left the dialog.
    CentreOnce(this, m_placed);
    resizeColumns();
}
