/*
 * Builds and fills QTableWidget grids that act as read-only string tables. MakeGrid sets up a
 * headerless, non-editable grid with single-row selection. FillGrid rebuilds its cells from a list
 * of rows, drawing row 0 (and, if asked, column 0) as fixed cells in the palette's button colour.
 * SetGridFont then re-fonts the cells and keeps the bold ones bold.
 */
#include "base/gui/StringGrid.h"

#include <QHeaderView>
#include <QTableWidget>
#include <algorithm>

QTableWidget *MakeGrid(QWidget *parent, const QString &name) {
    auto *grid = new QTableWidget(parent);
    grid->setObjectName(name);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    grid->horizontalHeader()->setMinimumSectionSize(8);
    grid->setWordWrap(false);
    grid->setTextElideMode(Qt::ElideNone); // narrow columns clip their text, as a grid does
    return grid;
}

void FillGrid(QTableWidget *grid, const QList<QStringList> &rows, const GridLook &look) {
    const QColor fixed = grid->palette().color(QPalette::Button);
    QFont bold = grid->font();
    bold.setBold(true);
    int columns = 0;
    for (const QStringList &row : rows)
        columns = std::max(columns, int(row.size()));
    // Holds off repaints until every item is set.
    grid->setUpdatesEnabled(false);
    grid->clearContents();
    grid->setRowCount(int(rows.size()));
    grid->setColumnCount(columns);
    for (int r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < rows[r].size(); ++c) {
            auto *item = new QTableWidgetItem(rows[r][c]);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            if (look.alignment)
                item->setTextAlignment(*look.alignment);
            if (r == 0 || (c == 0 && look.fixedFirstColumn)) {
                item->setBackground(fixed);
                // Fixed cells lose ItemIsSelectable, so a row selection highlights only the data
                // cells.
                item->setFlags(Qt::ItemIsEnabled);
            }
            if (r > 0 && c == 0 && look.boldFirstColumn)
                item->setFont(bold);
            grid->setItem(r, c, item);
        }
    }
    grid->setUpdatesEnabled(true);
}

void SetGridFont(QTableWidget *grid, const QFont &font, std::optional<int> rowHeight) {
    grid->setFont(font);
    QFont bold = font;
    bold.setBold(true);
    for (int r = 0; r < grid->rowCount(); ++r)
        for (int c = 0; c < grid->columnCount(); ++c)
            if (QTableWidgetItem *item = grid->item(r, c))
                item->setFont(item->font().bold() ? bold : font);
    // Without a given height, a font 16 pixels high gives rows 22 pixels high.
    const int height = rowHeight.value_or(QFontMetrics(font).height() + 6);
    grid->verticalHeader()->setDefaultSectionSize(height);
    for (int r = 0; r < grid->rowCount(); ++r)
        grid->setRowHeight(r, height);
}

QString CellText(const QTableWidget *grid, int column, int row) {
    const QTableWidgetItem *item = grid->item(row, column);
    return item ? item->text() : QString();
}
