#include "base/gui/TableViewDialog.h"

#include "base/gui/DialogSeam.h"
#include "base/gui/FontSteps.h"
#include "base/gui/PopupCommands.h"
#include "base/gui/StringGrid.h"
#include "base/gui/WindowPlacement.h"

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
    auto *close = new QPushButton(closeCaption, this);
    close->setObjectName(QStringLiteral("BitBtn1"));
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_grid, 1);
    layout->addWidget(close, 0, Qt::AlignRight);

    m_popup = new QMenu(this);
    AddFontCommands(this, m_popup, &TableViewDialog::increaseFont, &TableViewDialog::decreaseFont,
                    &TableViewDialog::chooseFont);
    PopupOn(m_popup, {m_grid});
}

void TableViewDialog::fill(const QList<QStringList> &rows) {
    m_rows = rows;
    FillGrid(m_grid, rows, m_boldFirstColumn);
    SetGridFont(m_grid, m_grid->font());
    resizeColumns();
}

void TableViewDialog::setGridFont(const QFont &font) {
    SetGridFont(m_grid, font);
    fill(m_rows);
}

void TableViewDialog::changeFont(const QFont &font) {
    setGridFont(font);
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

void TableViewDialog::setColumnShares(int margin, int units, int firstColumnUnits) {
    m_margin = margin;
    m_units = units;
    m_firstColumnUnits = firstColumnUnits;
    resizeColumns();
}

void TableViewDialog::resizeColumns() {
    const int unit = std::max(0, (width() - m_margin) / m_units);
    m_grid->setColumnWidth(0, m_firstColumnUnits * unit);
    for (int c = 1; c < m_grid->columnCount(); ++c)
        m_grid->setColumnWidth(c, unit);
}

void TableViewDialog::resizeEvent(QResizeEvent *event) {
    QDialog::resizeEvent(event);
    resizeColumns();
}

void TableViewDialog::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    CentreOnce(this, m_placed);
    resizeColumns();
}
