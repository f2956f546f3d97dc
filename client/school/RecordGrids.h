#pragma once

#include <QJsonArray>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>

// Turning the grid replies of the school windows into the rows their grids show.

// A date of the service cut at its "T": "2021-03-15T00:00:00" gives "2021-03-15"; a text
// without "T" gives an empty text.
QString CutAtT(const QString &value);

// The rows of a grid, and the total the service reported, or why the reply could not be read
// (in Hungarian); then `rows` is empty.
struct GridTable {
    QString total;
    QList<QStringList> rows;
    QString error;
    bool ok() const { return error.isEmpty(); }
};

// The column 0 texts and the members of one kind of grid.
struct GridColumn {
    enum class Form { AsIs, CutAtT, WithDot };
    QString member;
    Form form = Form::AsIs;
};
struct GridLayout {
    bool numberWithDot = true; // column 0: "1." or "1"
    QList<GridColumn> columns; // columns 1 onwards
};

// A grid reply checked wrapped in "[" and "]": "Total" and one row per element of "Data".
GridTable ReadWrappedGrid(const QJsonValue &root, const GridLayout &layout);
// The rows of a "Data" array alone (no total).
GridTable ReadGridRows(const QJsonArray &data, const GridLayout &layout);

const GridLayout &HomeworkLayout();
const GridLayout &TestsLayout();
const GridLayout &LessonsToLogLayout();
const GridLayout &ClassOverviewLayout();

// What the labels under the homework grid say about a selected row.
struct HomeworkSelection {
    QString title; // Label3
    QString text;  // Label2
};
HomeworkSelection HomeworkSelectionTexts(const QStringList &row);
QString TestSelectionText(const QStringList &row);
