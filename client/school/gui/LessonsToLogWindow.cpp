#include "school/gui/LessonsToLogWindow.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>

LessonsToLogWindow::LessonsToLogWindow(SchoolHost &host)
    : RecordGridWindow(host, {QStringLiteral("frmBeirando"),
                              QStringLiteral("Beirandó órák"),
                              QStringLiteral("sgBeirandok"),
                              {QString(), QStringLiteral("Dátum"), QStringLiteral("Óra"),
                               QStringLiteral("Tantárgy"), QStringLiteral("Osztály/csoport"),
                               QStringLiteral("Tanár")},
                              {30, 130, 34},
                              QStringLiteral("Beirandó órák száma: ")}) {
    grid->horizontalHeader()->setStretchLastSection(false);
    BitBtn2->setEnabled(false);
}

void LessonsToLogWindow::Fill(const GridTable &table) {
    RecordGridWindow::Fill(table);
    BitBtn2->setEnabled(table.total != QStringLiteral("0"));
}

void LessonsToLogWindow::resizeEvent(QResizeEvent *event) {
    RecordGridWindow::resizeEvent(event);
    const int share = std::max(60, (width() - 220) / 3);
    for (int c = 3; c <= 5; ++c)
        grid->setColumnWidth(c, share);
}
