#pragma once

#include "school/RecordGrids.h"
#include "school/gui/SchoolWindow.h"

#include <optional>

class QLabel;
class QTableWidget;
class QVBoxLayout;

// A window that shows one grid reply: a line above the grid (a counter, or the class), the
// grid, and the buttons. Homework, tests, lessons to log and the class overview are built on it.
class RecordGridWindow : public SchoolWindow {
    Q_OBJECT
public:
    // Shows the rows, and the total after the counter's lead text.
    virtual void fill(const GridTable &table);
    QList<QStringList> gridRows() const;
    // The selected data row, or nothing when no row is selected.
    std::optional<QStringList> selectedRow() const;
    QString total() const { return m_total; }

    // The line above the grid.
    QLabel *counterLabel() const { return m_counterLabel; }
    QTableWidget *grid() const { return m_grid; }
    // "Exportálás"; none in the class overview.
    QPushButton *exportButton() const { return m_exportButton; }

protected:
    struct Design {
        QString objectName;
        QString caption;
        QString gridName;
        QStringList titles;
        QList<int> widths; // of the first columns; the others share the rest
        QString counterLead;
        bool withExport = true;
    };
    RecordGridWindow(SchoolHost &host, const Design &design);

    // The layout below the grid, for the selection labels.
    QVBoxLayout *belowGrid() const { return m_below; }
    void applyFont(const QFont &font) override;
    void fitColumns();

    Design m_design;

private:
    QLabel *m_counterLabel = nullptr;
    QTableWidget *m_grid = nullptr;
    QPushButton *m_exportButton = nullptr;
    QVBoxLayout *m_below = nullptr;
    QString m_total;
};
