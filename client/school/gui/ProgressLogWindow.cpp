/*
 * Shows the logged lessons from one sheet of the progress-log workbook in a four-column grid.
 * prepare reads the sheet titles into the chooser only while nothing is chosen yet, then shows the
 * chosen sheet. Every change of the chooser's index shows the newly chosen sheet at once. Each
 * reading runs between ShowBusy and HideBusy, and what stopped the reader is shown as an error
 * only after the busy window is hidden. The export passes only the chosen sheet's title.
 */
#include "school/gui/ProgressLogWindow.h"

#include "base/gui/PreviousNextChooser.h"
#include "school/SchoolLoaders.h"
#include "school/SheetRows.h"
#include "school/gui/SchoolExportSink.h"
#include "service/loaders/ServiceContext.h"
#include "service/xlsx/MibReadXlsx.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

ProgressLogWindow::ProgressLogWindow(SchoolHost &host)
    : SchoolWindow(host, QStringLiteral("frmHaladasi"), QStringLiteral("Haladási napló")) {
    resize(640, 560);
    auto *layout = new QVBoxLayout(this);
    QFrame *top = panel(QStringLiteral("Panel1"));
    auto *topRow = new QHBoxLayout(top);
    m_sheets = new PreviousNextChooser(QString(), top);
    m_sheets->setListSize(20, 240);
    // The original hint's spelling, as the users know it.
    m_sheets->nextButton()->setToolTip(QStringLiteral("Kövezkező"));
    topRow->addWidget(m_sheets);
    layout->addWidget(top);
    m_grid = schoolgrid::Create(
        this, QStringLiteral("sgHaladas"),
        {QString(), QStringLiteral("Dátum"), QStringLiteral("Óra"), QStringLiteral("Anyag")});
    // The first three widths are the ones resizeEvent subtracts; column 3's width is replaced on
    // every resize.
    const int widths[] = {30, 100, 40, 370};
    for (int c = 0; c < 4; ++c)
        m_grid->setColumnWidth(c, widths[c]);
    layout->addWidget(m_grid, 1);
    QPushButton *exportButton = button(QStringLiteral("Exportálás"), QStringLiteral("BitBtn2"));
    QPushButton *closeButton = button(QStringLiteral("&Ablak bezárása"), QStringLiteral("BitBtn1"));
    layout->addLayout(buttonRow(exportButton, closeButton));
    connect(m_sheets, &PreviousNextChooser::currentIndexChanged, this,
            &ProgressLogWindow::showChosenSheet);
    addFontCommands({m_grid});
}

void ProgressLogWindow::prepare() {
    ctx().runner.ShowBusy(QString(), SchoolLoaders::BusyMessage);
    QString limitText; // what stopped the reader, told once the busy window is gone
    // A chooser that already has a choice keeps its list, so the workbook is read for titles only
    // on the first preparation.
    if (m_sheets->currentIndex() < 0) {
        const TMibReadXlsx reader(ctx().runner.files().progressLogWorkbook);
        m_sheets->setItems(SheetTitles(reader));
        limitText = reader.LimitText();
    }
    ctx().runner.HideBusy();
    if (!limitText.isEmpty())
        ctx().messages.ShowError(QString(), limitText);
    showChosenSheet();
}

void ProgressLogWindow::showChosenSheet() {
    ctx().runner.ShowBusy(QString(), QStringLiteral("Adatok feldolgozása folyik ..."));
    QList<QStringList> rows;
    QString limitText;
    // With no sheet chosen the grid is emptied.
    if (m_sheets->currentIndex() >= 0) {
        TMibReadXlsx reader(ctx().runner.files().progressLogWorkbook);
        reader.SelectSheet(SheetNumberFromTitle(m_sheets->currentText()));
        rows = ReadProgressLogRows(reader);
        limitText = reader.LimitText();
    }
    schoolgrid::Fill(m_grid, rows);
    ctx().runner.HideBusy();
    if (!limitText.isEmpty())
        ctx().messages.ShowError(QString(), limitText);
}

QList<QStringList> ProgressLogWindow::gridRows() const {
    return schoolgrid::Rows(m_grid);
}

void ProgressLogWindow::applyFont(const QFont &font) {
    m_grid->setFont(font);
}

void ProgressLogWindow::resizeEvent(QResizeEvent *event) {
    SchoolWindow::resizeEvent(event);
    // Example: a layout width of 620 leaves 620 - 196 = 424 for the text column; it never goes
    // below 80.
    m_grid->setColumnWidth(3, std::max(80, layoutWidth() - 30 - 100 - 40 - 26));
}

void ProgressLogWindow::handExportTo(SchoolExportSink &sink) {
    sink.progressLog(m_sheets->currentText());
}
