/*
 * Shared test assertion that compares expected texts, given by column and row, with a reader's
 * cells and labels each mismatch with its position.
 */
#pragma once

#include "PrintQString.h"
#include "service/xlsx/MibReadXlsx.h"

#include <gtest/gtest.h>

#include <vector>

struct ExpectedCell {
    int column;
    int row;
    QString text;
};

// Checks each cell's text in the reader's current sheet.
inline void ExpectCells(const TMibReadXlsx &reader, const std::vector<ExpectedCell> &cells) {
    for (const ExpectedCell &cell : cells)
        EXPECT_EQ(reader.CellText(cell.column, cell.row), cell.text)
            << "column " << cell.column << ", row " << cell.row;
}
