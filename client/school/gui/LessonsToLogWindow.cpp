/*
 * Shows the lessons still to log in a RecordGridWindow whose export button is enabled only after a
 * filling whose total is not the text "0". Columns 3 to 5 share the width left over on each
 * resize.
 */
#include "school/gui/LessonsToLogWindow.h"
#include "school/gui/SchoolExportSink.h"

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
    grid()->horizontalHeader()->setStretchLastSection(false);
    // Stays disabled until the first fill decides it.
    exportButton()->setEnabled(false);
}

void LessonsToLogWindow::fill(const GridTable &table) {
    RecordGridWindow::fill(table);
    // The total is compared as text: anything other than "0", an empty total included, enables the
    // export.
    exportButton()->setEnabled(table.total != QStringLiteral("0"));
}

void LessonsToLogWindow::resizeEvent(QResizeEvent *event) {
    RecordGridWindow::resizeEvent(event);
    // Example: a width of 760 gives (760 - 220) / 3 = 180 for each of columns 3 to 5; at any width
    // below 400 each stays at 60.
    const int share = std::max(60, (width() - 220) / 3);
    for (int c = 3; c <= 5; ++c)
        grid()->setColumnWidth(c, share);
}

void LessonsToLogWindow::handExportTo(SchoolExportSink &sink) {
    sink.lessonsToLog(gridRows());
}
