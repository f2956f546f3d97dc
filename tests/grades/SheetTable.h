#pragma once

#include "grades/SheetCells.h"

#include <QHash>
#include <QPair>
#include <QString>

// A worksheet as a test writes it: cells by column and row, every other cell empty.
struct SheetTable {
    QHash<QPair<int, int>, QString> cells;

    void set(int column, int row, const QString &text) { cells.insert({column, row}, text); }
    // Writes `texts` into row `row` from column `firstColumn` on.
    void row(int row, int firstColumn, const QStringList &texts) {
        for (int i = 0; i < texts.size(); ++i)
            set(firstColumn + i, row, texts[i]);
    }
    CellReader reader() const {
        return [this](int column, int row) { return cells.value({column, row}); };
    }
};
