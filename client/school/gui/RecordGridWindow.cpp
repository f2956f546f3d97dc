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
    Label1 = new QLabel(design.counterLead, this);
    Label1->setObjectName(QStringLiteral("Label1"));
    layout->addWidget(Label1);
    grid = schoolgrid::Create(this, design.gridName, design.titles);
    for (int c = 0; c < design.widths.size(); ++c)
        grid->setColumnWidth(c, design.widths.at(c));
    grid->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(grid, 1);
    m_below = new QVBoxLayout();
    layout->addLayout(m_below);
    if (design.exportButton)
        BitBtn2 = button(QStringLiteral("Exportálás"), QStringLiteral("BitBtn2"));
    BitBtn1 = button(QStringLiteral("&Ablak bezárása"), QStringLiteral("BitBtn1"));
    layout->addLayout(buttonRow(BitBtn2, BitBtn1));
    addFontCommands({grid});
}

void RecordGridWindow::Fill(const GridTable &table) {
    m_total = table.total;
    Label1->setText(m_design.counterLead + table.total);
    schoolgrid::Fill(grid, table.rows);
    fitColumns();
    grid->clearSelection();
}

QList<QStringList> RecordGridWindow::gridRows() const {
    return schoolgrid::Rows(grid);
}

std::optional<QStringList> RecordGridWindow::selectedRow() const {
    const QList<QTableWidgetItem *> selected = grid->selectedItems();
    if (selected.isEmpty())
        return std::nullopt;
    return gridRows().at(selected.first()->row());
}

void RecordGridWindow::fitColumns() {
    // The short columns are made as wide as their texts in the font in use, never narrower
    // than their design width; the last one takes the rest.
    for (int c = 0; c + 1 < grid->columnCount(); ++c) {
        grid->resizeColumnToContents(c);
        if (c < m_design.widths.size())
            grid->setColumnWidth(c, std::max(grid->columnWidth(c), m_design.widths.at(c)));
    }
}

void RecordGridWindow::applyFont(const QFont &font) {
    grid->setFont(font);
    fitColumns();
}
