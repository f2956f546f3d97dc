/*
 * Builds the common record window from a Design: a counter line, a read-only grid with the
 * design's titles and starting widths, an empty layout for extra widgets, and the button row. The
 * row has an export button only when the design asks for one. fill stores the total and writes it
 * after the counter's lead, then refills the grid, refits its columns and clears the selection.
 */
#include "school/gui/RecordGridWindow.h"

#include "service/loaders/ServiceContext.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

RecordGridWindow::RecordGridWindow(SchoolHost &host, const Design &design)
    : SchoolWindow(host, design.objectName, design.caption), m_design(design) {
    resize(760, 520);
    auto *layout = new QVBoxLayout(this);
    m_counterLabel = new QLabel(design.counterLead, this);
    m_counterLabel->setObjectName(QStringLiteral("Label1"));
    layout->addWidget(m_counterLabel);
    m_grid = schoolgrid::Create(this, design.gridName, design.titles);
    for (int c = 0; c < design.widths.size(); ++c)
        m_grid->setColumnWidth(c, design.widths.at(c));
    m_grid->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(m_grid, 1);
    m_below = new QVBoxLayout();
    layout->addLayout(m_below);
    if (design.withExport)
        m_exportButton = button(QStringLiteral("Exportálás"), QStringLiteral("BitBtn2"));
    QPushButton *closeButton = button(QStringLiteral("&Ablak bezárása"), QStringLiteral("BitBtn1"));
    layout->addLayout(buttonRow(m_exportButton, closeButton));
    addFontCommands({m_grid});
}

void RecordGridWindow::fill(const GridTable &table) {
    m_total = table.total;
    m_counterLabel->setText(m_design.counterLead + table.total);
    schoolgrid::Fill(m_grid, table.rows);
    fitColumns();
    m_grid->clearSelection();
}

QList<QStringList> RecordGridWindow::gridRows() const {
    return schoolgrid::Rows(m_grid);
}

std::optional<QStringList> RecordGridWindow::selectedRow() const {
    const QList<QTableWidgetItem *> selected = m_grid->selectedItems();
    if (selected.isEmpty())
        return std::nullopt;
    // Rebuilds every row of the grid to return one. The first selected item gives the row, which
    // with whole-row single selection is the only selected row.
    return gridRows().at(selected.first()->row());
}

void RecordGridWindow::fitColumns() {
    // The short columns are made as wide as their texts in the font in use, never narrower
    // than their design width; the last one takes the rest.
    for (int c = 0; c + 1 < m_grid->columnCount(); ++c) {
        m_grid->resizeColumnToContents(c);
        if (c < m_design.widths.size())
            m_grid->setColumnWidth(c, std::max(m_grid->columnWidth(c), m_design.widths.at(c)));
    }
}

void RecordGridWindow::applyFont(const QFont &font) {
    m_grid->setFont(font);
    fitColumns();
}
