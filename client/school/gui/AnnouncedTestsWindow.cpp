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
    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setWordWrap(true);
    belowGrid()->addWidget(Label2);
    connect(grid, &QTableWidget::itemSelectionChanged, this,
            &AnnouncedTestsWindow::selectionChanged);
}

void AnnouncedTestsWindow::Fill(const GridTable &table) {
    RecordGridWindow::Fill(table);
    selectionChanged();
}

void AnnouncedTestsWindow::selectionChanged() {
    const std::optional<QStringList> row = selectedRow();
    Label2->setText(row ? TestSelectionText(*row) : QString());
}
