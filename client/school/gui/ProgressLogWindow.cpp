#include "school/gui/ProgressLogWindow.h"

#include "school/SchoolLoaders.h"
#include "school/SheetRows.h"
#include "school/gui/SheetChooser.h"
#include "service/loaders/ServiceContext.h"
#include "service/xlsx/MibReadXlsx.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

ProgressLogWindow::ProgressLogWindow(SchoolHost &host)
    : SchoolWindow(host, QStringLiteral("frmHaladasi"), QStringLiteral("Haladási napló")) {
    resize(640, 560);
    auto *layout = new QVBoxLayout(this);
    QFrame *top = panel(QStringLiteral("Panel1"));
    auto *topRow = new QHBoxLayout(top);
    // The original hint's spelling, as the users know it.
    sheets = new SheetChooser(top, 20, QStringLiteral("Kövezkező"));
    topRow->addWidget(sheets);
    layout->addWidget(top);
    sgHaladas = schoolgrid::Create(
        this, QStringLiteral("sgHaladas"),
        {QString(), QStringLiteral("Dátum"), QStringLiteral("Óra"), QStringLiteral("Anyag")});
    const int widths[] = {30, 100, 40, 370};
    for (int c = 0; c < 4; ++c)
        sgHaladas->setColumnWidth(c, widths[c]);
    layout->addWidget(sgHaladas, 1);
    BitBtn2 = button(QStringLiteral("Exportálás"), QStringLiteral("BitBtn2"));
    BitBtn1 = button(QStringLiteral("&Ablak bezárása"), QStringLiteral("BitBtn1"));
    layout->addLayout(buttonRow(BitBtn2, BitBtn1));
    connect(sheets, &SheetChooser::chosen, this, &ProgressLogWindow::ShowChosenSheet);
    addFontCommands({sgHaladas});
}

void ProgressLogWindow::Prepare() {
    ctx().runner.ShowBusy(QString(), SchoolLoaders::BusyMessage);
    if (sheets->currentIndex() < 0) {
        const TMibReadXlsx reader(ctx().runner.files().progressLogWorkbook);
        sheets->setTitles(SheetTitles(reader));
    }
    ctx().runner.HideBusy();
    ShowChosenSheet();
}

void ProgressLogWindow::ShowChosenSheet() {
    ctx().runner.ShowBusy(QString(), QStringLiteral("Adatok feldolgozása folyik ..."));
    QList<QStringList> rows;
    if (sheets->currentIndex() >= 0) {
        TMibReadXlsx reader(ctx().runner.files().progressLogWorkbook);
        reader.SelectSheet(SheetNumberFromTitle(sheets->currentTitle()));
        rows = ReadProgressLogRows(reader);
    }
    schoolgrid::Fill(sgHaladas, rows);
    sheets->updateArrows();
    ctx().runner.HideBusy();
}

QList<QStringList> ProgressLogWindow::gridRows() const {
    return schoolgrid::Rows(sgHaladas);
}

void ProgressLogWindow::applyFont(const QFont &font) {
    sgHaladas->setFont(font);
}

void ProgressLogWindow::resizeEvent(QResizeEvent *event) {
    SchoolWindow::resizeEvent(event);
    sgHaladas->setColumnWidth(3, std::max(80, layoutWidth() - 30 - 100 - 40 - 26));
}
