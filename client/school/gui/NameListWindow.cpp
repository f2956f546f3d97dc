/*
 * Shows the students of one sheet of the teacher's grade workbook. fillSheets fills the sheet
 * chooser from the workbook file, and does nothing when the same file with the same modification
 * time was already read and a sheet is chosen. showChosenSheet reads the chosen sheet's students
 * into the grid and into the shared tables, then asks the service for the group's student ids. A
 * change of the chooser's index reaches showChosenSheet through RunWhenIdle rather than at once.
 * The export hands the whole window to the sink.
 */
#include "school/gui/NameListWindow.h"

#include "base/gui/PreviousNextChooser.h"
#include "school/SheetRows.h"
#include "school/gui/SchoolExportSink.h"
#include "school/gui/SchoolHost.h"
#include "service/gui/RunWhenIdle.h"
#include "service/loaders/ReferenceLoaders.h"
#include "service/loaders/ServiceContext.h"
#include "service/xlsx/MibReadXlsx.h"

#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

NameListWindow::NameListWindow(SchoolHost &host)
    : SchoolWindow(host, QStringLiteral("frmNevsor"), QStringLiteral("Névsor")) {
    setMinimumSize(440, 330);
    resize(480, 560);
    auto *layout = new QVBoxLayout(this);
    QFrame *top = panel(QStringLiteral("Panel1"));
    auto *topRow = new QHBoxLayout(top);
    m_sheets = new PreviousNextChooser(QString(), top);
    m_sheets->setListSize(16, 240);
    topRow->addWidget(m_sheets);
    layout->addWidget(top);
    m_grid = schoolgrid::Create(this, QStringLiteral("sgNevsor"),
                                {QStringLiteral("  Diák"), QStringLiteral(" OM azonosító")});
    layout->addWidget(m_grid, 1);
    QPushButton *exportButton = button(QStringLiteral("Exportálás"), QStringLiteral("BitBtn2"));
    QPushButton *closeButton = button(QStringLiteral("&Ablak bezárása"), QStringLiteral("btnOK"));
    layout->addLayout(buttonRow(exportButton, closeButton));
    // Handed to RunWhenIdle with the runner instead of being called inside the chooser's signal.
    connect(m_sheets, &PreviousNextChooser::currentIndexChanged, this,
            [this] { RunWhenIdle(this, ctx().runner, [this] { showChosenSheet(); }); });
    addFontCommands({m_grid});
}

void NameListWindow::fillSheets() {
    const QString workbook = ctx().runner.files().teacherGradeWorkbook;
    const QFileInfo file(workbook);
    // A missing file gives an invalid stamp, so two checks of a missing workbook compare as
    // unchanged.
    const QDateTime stamp = file.exists() ? file.lastModified() : QDateTime();
    if (m_sheets->currentIndex() >= 0 && workbook == m_filledFrom && stamp == m_filledStamp)
        return;
    m_filledFrom = workbook;
    m_filledStamp = stamp;
    const TMibReadXlsx reader(workbook);
    const QStringList titles = SheetTitles(reader);
    TellReadLimit(reader, ctx().messages);
    // The sheet chosen before stays chosen while the workbook still has it.
    const int kept = int(titles.indexOf(m_sheets->currentText()));
    m_sheets->setItems(titles);
    // indexOf gives -1 for a title the workbook no longer has, and index 0 is not set again here,
    // so only a kept title past the first is chosen explicitly. The blocker keeps that change from
    // running showChosenSheet, which openNameList calls itself.
    if (kept > 0) {
        const QSignalBlocker quiet(m_sheets);
        m_sheets->setCurrentIndex(kept);
    }
}

void NameListWindow::showChosenSheet() {
    ServiceContext &context = ctx();
    context.runner.ShowBusy(QString(), QStringLiteral("Adatok feldolgozása folyik ..."));
    QList<NameListRow> students;
    QString limitText; // what stopped the reader, told once the busy window is gone
    {
        TMibReadXlsx reader(context.runner.files().teacherGradeWorkbook);
        const QString title = m_sheets->currentText();
        if (m_sheets->currentIndex() >= 0) {
            reader.SelectSheet(SheetNumberOfTitle(title));
            context.tables.FindGroupForSheet(reader.CurrentSheetName(), true);
            students = ReadNameListRows(reader);
            limitText = reader.LimitText();
        }
    }
    // Runs even with no sheet chosen, so the student names in the shared tables are then replaced
    // by an empty list.
    StoreStudentNames(context.tables, students);
    schoolgrid::Fill(m_grid, NameListGridRows(students));
    context.runner.HideBusy();
    if (!limitText.isEmpty())
        context.messages.ShowError(QString(), limitText);
    // Asked for a sheet without students too: a group the service fails on is told.
    if (m_sheets->currentIndex() >= 0)
        ReferenceLoaders(context).LoadGroupStudentIds();
}

QList<QStringList> NameListWindow::gridRows() const {
    return schoolgrid::Rows(m_grid);
}

void NameListWindow::applyFont(const QFont &font) {
    m_grid->setFont(font);
    m_grid->verticalHeader()->setDefaultSectionSize(QFontMetrics(font).height() + 8);
}

void NameListWindow::resizeEvent(QResizeEvent *event) {
    SchoolWindow::resizeEvent(event);
    // Example: a layout width of 460 gives third = 152, so the name column gets 290 and the id
    // column 138.
    const int third = (layoutWidth() - 4) / 3;
    m_grid->setColumnWidth(0, third * 2 - 14);
    m_grid->setColumnWidth(1, third - 14);
}

void NameListWindow::handExportTo(SchoolExportSink &sink) {
    sink.nameList(*this);
}
