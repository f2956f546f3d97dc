/*
 * Builds the homework window on RecordGridWindow's design and adds two labels under the grid for
 * the selected row's title and text. Each change of the grid's selection, and each filling, turns
 * the selected row into a HomeworkSelection and copies its two texts into the labels. With no row
 * selected, the labels get the texts of a default HomeworkSelection.
 */
#include "school/gui/HomeworkWindow.h"
#include "school/gui/SchoolExportSink.h"

#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

HomeworkWindow::HomeworkWindow(SchoolHost &host)
    : RecordGridWindow(host, {QStringLiteral("frmDiakHaziFeladat"),
                              QStringLiteral("Házi feladatok"),
                              QStringLiteral("sgHF"),
                              {QString(), QStringLiteral("Beadás"), QStringLiteral("Kiírás"),
                               QStringLiteral("Tantárgy"), QStringLiteral("Tanár"),
                               QStringLiteral("HF szövege")},
                              {26, 80, 80, 80, 120, 180},
                              QStringLiteral("Házi feladatok száma: ")}) {
    m_titleLabel = new QLabel(this);
    m_titleLabel->setObjectName(QStringLiteral("Label3"));
    QFont bold = m_titleLabel->font();
    bold.setBold(true);
    m_titleLabel->setFont(bold);
    m_textLabel = new QLabel(this);
    m_textLabel->setObjectName(QStringLiteral("Label2"));
    m_textLabel->setWordWrap(true);
    m_textLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Keeps three lines' height for the text label whatever it holds, even while it is empty.
    m_textLabel->setMinimumHeight(3 * m_textLabel->fontMetrics().lineSpacing());
    belowGrid()->addWidget(m_titleLabel);
    belowGrid()->addWidget(m_textLabel);
    connect(grid(), &QTableWidget::itemSelectionChanged, this, &HomeworkWindow::selectionChanged);
}

void HomeworkWindow::fill(const GridTable &table) {
    RecordGridWindow::fill(table);
    // The base fill ends by clearing the selection, which emits no itemSelectionChanged when
    // nothing was selected, so the labels are brought in line with the new rows here.
    selectionChanged();
}

void HomeworkWindow::selectionChanged() {
    const std::optional<QStringList> row = selectedRow();
    const HomeworkSelection texts = row ? HomeworkSelectionTexts(*row) : HomeworkSelection{};
    m_titleLabel->setText(texts.title);
    m_textLabel->setText(texts.text);
}

void HomeworkWindow::handExportTo(SchoolExportSink &sink) {
    sink.homework(gridRows());
}
