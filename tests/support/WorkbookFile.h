#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// A sheet of a workbook a test writes: its title and its rows from row 1, each row's cells
// from column A (an empty text leaves the cell blank).
struct WorkbookSheet {
    QString title;
    QList<QStringList> rows;
};

// Writes the sheets in order as an .xlsx file at `path`, replacing what is there; false when
// the file could not be written.
bool WriteWorkbook(const QString &path, const QList<WorkbookSheet> &sheets);
