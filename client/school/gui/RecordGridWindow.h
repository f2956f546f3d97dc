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
    virtual void Fill(const GridTable &table);
    QList<QStringList> gridRows() const;
    // The selected data row, or nothing when no row is selected.
    std::optional<QStringList> selectedRow() const;
    QString total() const { return m_total; }

    QLabel *Label1 = nullptr;       // the line above the grid
    QTableWidget *grid = nullptr;   // sgHF, StringGrid1, sgBeirandok
    QPushButton *BitBtn2 = nullptr; // "Exportálás"; none in the class overview
    QPushButton *BitBtn1 = nullptr; // "&Ablak bezárása"

protected:
    struct Design {
        QString objectName;
        QString caption;
        QString gridName;
        QStringList titles;
        QList<int> widths; // of the first columns; the others share the rest
        QString counterLead;
        bool exportButton = true;
    };
    RecordGridWindow(SchoolHost &host, const Design &design);

    // The layout below the grid, for the selection labels.
    QVBoxLayout *belowGrid() const { return m_below; }
    void applyFont(const QFont &font) override;
    void fitColumns();

    Design m_design;

private:
    QVBoxLayout *m_below = nullptr;
    QString m_total;
};
