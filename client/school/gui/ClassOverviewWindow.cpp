/*
 * Shows the class teacher's students in a six-column grid under a counter line that names the
 * class. Only the first column's width is given up front. The last section does not stretch, so
 * the widths set in resizeEvent hold.
 */
#include "school/gui/ClassOverviewWindow.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>

ClassOverviewWindow::ClassOverviewWindow(SchoolHost &host)
    : RecordGridWindow(host, {QStringLiteral("frmOfDiakadatEgyszeru"),
                              QStringLiteral("Diákok"),
                              QStringLiteral("StringGrid1"),
                              {QString(), QStringLiteral("Név"), QStringLiteral("OM azonosító"),
                               QStringLiteral("Anyja neve"), QStringLiteral("Szül. hely"),
                               QStringLiteral("Szül. idő")},
                              {28},
                              QStringLiteral("Osztályom: "),
                              false}) {
    grid()->horizontalHeader()->setStretchLastSection(false);
    resize(820, 560);
}

void ClassOverviewWindow::fillClass(const QString &className, const GridTable &table) {
    RecordGridWindow::fill(table);
    counterLabel()->setText(QStringLiteral("Osztályom: ") + className);
}

void ClassOverviewWindow::resizeEvent(QResizeEvent *event) {
    RecordGridWindow::resizeEvent(event);
    // After the 28 px check column and 24 px for the scroll bar, the rest is split into 20 units
    // shared 5:3:5:3:4. For example, a layoutWidth of 800 gives u = 748/20 = 37 and widths 185,
    // 111, 185, 111, 148. Integer division can leave up to 19 px unused.
    const int u = (layoutWidth() - 28 - 24) / 20; // less the scroll bar
    const int shares[] = {5, 3, 5, 3, 4};
    grid()->setColumnWidth(0, 28);
    for (int c = 1; c <= 5; ++c)
        grid()->setColumnWidth(c, shares[c - 1] * u);
}
