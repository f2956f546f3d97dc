/*
 * Shows the announced tests in a six-column RecordGridWindow with fixed starting widths and a
 * "Számonkérések száma: " counter. It also adds a word-wrapping label below the grid. The label is
 * refreshed on every selection change and after every fill, using TestSelectionText on the
 * selected row.
 */
#include "school/gui/AnnouncedTestsWindow.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

AnnouncedTestsWindow::AnnouncedTestsWindow(SchoolHost &host)
    : RecordGridWindow(host, {QStringLiteral("frmDiakSzamonkeres"),
                              QStringLiteral("Bejelentett számonkérések"),
                              QStringLiteral("StringGrid1"),
                              {QString(), QStringLiteral("Dátuma"), QStringLiteral("Tantárgy"),
                               QStringLiteral("Tanár"), QStringLiteral("Típus"),
                               QStringLiteral("Számonkért anyag")},
                              {30, 70, 70, 70, 130, 200},
                              QStringLiteral("Számonkérések száma: ")}) {
    m_selectionLabel = new QLabel(this);
    m_selectionLabel->setObjectName(QStringLiteral("Label2"));
    m_selectionLabel->setWordWrap(true);
    belowGrid()->addWidget(m_selectionLabel);
    connect(grid(), &QTableWidget::itemSelectionChanged, this,
            &AnnouncedTestsWindow::selectionChanged);
}

void AnnouncedTestsWindow::fill(const GridTable &table) {
    RecordGridWindow::fill(table);
    // A refill can change or drop the selection without the label knowing, so it is refreshed
    // here. With no row selected the label is emptied.
    selectionChanged();
}

void AnnouncedTestsWindow::selectionChanged() {
    const std::optional<QStringList> row = selectedRow();
    m_selectionLabel->setText(row ? TestSelectionText(*row) : QString());
}
