/*
 * Shows one group at a time from the teacher's grade workbook. The chooser lists the workbook's
 * sheet titles; choosing one reads that sheet into the shared grades state, fills the student grid
 * and hands each row's table cells to the table dialog. The grid's font follows the Display
 * setting: it is reread on every show, and each font command writes the applied font back. Column
 * widths are recomputed on every resize and show, so the grades column takes whatever width the
 * panel has left. The export reads what is shown through the chosen-group and cell accessors.
 */
#include "grades/gui/GroupGradesWindow.h"

#include "base/gui/DialogSeam.h"
#include "base/gui/FontSteps.h"
#include "base/gui/PopupCommands.h"
#include "base/gui/PreviousNextChooser.h"
#include "base/gui/StringGrid.h"
#include "base/gui/WidgetColours.h"
#include "grades/GradesState.h"
#include "grades/GroupGrades.h"
#include "grades/SheetCells.h"
#include "grades/gui/GradeExportSink.h"
#include "grades/gui/GroupGradesTableDialog.h"
#include "grades/gui/WorkbookSheets.h"
#include "service/loaders/ServiceContext.h"
#include "service/xlsx/MibReadXlsx.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
// Fixed pixel widths of the number column, the name column and each of the three mark columns;
// resizeColumns gives the grades column the rest.
constexpr int NumberWidth = 28;
constexpr int NameWidth = 160;
constexpr int MarkWidth = 40;
} // namespace

GroupGradesWindow::GroupGradesWindow(ServiceContext &ctx, GradesState &grades, DialogSeam &dialogs)
    : GradeWindow(ctx, grades, dialogs, QStringLiteral("frmJegyek"), QStringLiteral("Jegyek")) {
    resize(760, 560);
    // The dialog is a child of this window, so it lives as long as the window and keeps the last
    // group's table between openings.
    m_view = new GroupGradesTableDialog(ctx.settings, dialogs, this);

    auto *layout = new QVBoxLayout(this);
    QFrame *top = MakePanel(this, QStringLiteral("Panel1"));
    auto *topRow = new QHBoxLayout(top);
    m_groupChooser = new PreviousNextChooser(QStringLiteral("Csoport:"), top);
    m_groupChooser->setListSize(16, 280);
    topRow->addWidget(m_groupChooser, 1);
    layout->addWidget(top);

    m_listPanel = MakePanel(this, QStringLiteral("Panel2"));
    auto *listLayout = new QVBoxLayout(m_listPanel);
    listLayout->setContentsMargins(0, 0, 0, 0);
    m_studentGrid = MakeGrid(m_listPanel, QStringLiteral("sgJegyek"));
    listLayout->addWidget(m_studentGrid);
    layout->addWidget(m_listPanel, 1);

    QFrame *bottom = MakePanel(this, QStringLiteral("Panel3"));
    auto *buttons = new QHBoxLayout(bottom);
    m_autoTableCheck = new QCheckBox(QStringLiteral("Automata nyitás"), bottom);
    m_autoTableCheck->setObjectName(QStringLiteral("cbAutoTable"));
    // On by default, so choosing a group opens the table view unless the user clears the box.
    m_autoTableCheck->setChecked(true);
    m_tableButton = new QPushButton(QStringLiteral("Táblázatos megtekintés"), bottom);
    m_tableButton->setObjectName(QStringLiteral("SpeedButton5"));
    m_exportButton = new QPushButton(QStringLiteral("Exportálás"), bottom);
    m_exportButton->setObjectName(QStringLiteral("BitBtn2"));
    m_closeButton = new QPushButton(QStringLiteral("&Ablak bezárása"), bottom);
    m_closeButton->setObjectName(QStringLiteral("BitBtn1"));
    buttons->addWidget(m_autoTableCheck);
    buttons->addWidget(m_tableButton);
    buttons->addWidget(m_exportButton);
    buttons->addStretch(1);
    buttons->addWidget(m_closeButton);
    layout->addWidget(bottom);

    m_popup = new QMenu(this);
    connect(AddPopupCommand(this, m_popup, QStringLiteral("Táblázatos megtekintés")),
            &QAction::triggered, this, &GroupGradesWindow::showTableView);
    m_popup->addSeparator();
    AddFontCommands(this, m_popup, &GroupGradesWindow::increaseFont,
                    &GroupGradesWindow::decreaseFont, &GroupGradesWindow::chooseFont);
    m_popup->addSeparator();
    m_autoTableCommand =
        AddPopupCommand(this, m_popup, QStringLiteral("Táblázat automatán nyílik"));
    m_autoTableCommand->setCheckable(true);
    // The menu command toggles the box instead of keeping a state of its own, so showSelectedGroup
    // only ever reads the box.
    connect(m_autoTableCommand, &QAction::triggered, m_autoTableCheck, &QCheckBox::toggle);
    // The check mark shows the box's state when the menu opens.
    connect(m_popup, &QMenu::aboutToShow, this,
            [this] { m_autoTableCommand->setChecked(m_autoTableCheck->isChecked()); });
    PopupOn(m_popup, {m_studentGrid});

    // Every change of the chosen group, whether from the list or from the previous/next arrows,
    // rereads the sheet from the workbook.
    connect(m_groupChooser, &PreviousNextChooser::currentIndexChanged, this,
            &GroupGradesWindow::showSelectedGroup);
    connect(m_tableButton, &QPushButton::clicked, this, &GroupGradesWindow::showTableView);
    connect(m_exportButton, &QPushButton::clicked, this, &GradeWindow::openExport);
    connect(m_closeButton, &QPushButton::clicked, this, &QWidget::close);

    setListFont(SettingTextToFont(m_ctx.settings.Display));
    // Headers only until a group is chosen.
    FillGrid(m_studentGrid, {GroupListHeaders()});
}

GroupGradesWindow::~GroupGradesWindow() = default;

void GroupGradesWindow::fillGroups() {
    FillSheetsOnce(*m_groupChooser, m_ctx.runner.files().teacherGradeWorkbook, m_ctx.messages);
}

void GroupGradesWindow::showSelectedGroup() {
    // An index of -1 means the chooser has no item chosen yet, so there is no sheet to read.
    if (m_groupChooser->currentIndex() < 0)
        return;
    m_ctx.runner.ShowBusy(QString(), QStringLiteral("Adatok feldolgozása folyik ..."));
    TMibReadXlsx reader(m_ctx.runner.files().teacherGradeWorkbook);
    // The sheet is picked by the number derived from the chosen title's text, not by the chooser's
    // index.
    reader.SelectSheet(SheetNumberFromTitle(m_groupChooser->currentText()));
    m_grades.groupTitle = m_groupChooser->currentText();
    // The title and the rows stay in the shared grades state after this call, replacing the
    // previous group's.
    m_grades.groupRows = ReadGroupSheet(CellsOf(reader));

    QList<QStringList> list{GroupListHeaders()};
    QList<QStringList> table;
    for (const GroupGradeRow &row : m_grades.groupRows) {
        // Each row gives six grid cells in header order: number, name, grades, average, half-year
        // and year-end. Its TableCells go separately to the table dialog.
        list.append({row.Number, row.Name, row.Grades, row.Average, row.HalfYear, row.YearEnd});
        table.append(row.TableCells);
    }
    FillGrid(m_studentGrid, list);
    SetGridFont(m_studentGrid, m_studentGrid->font());
    resizeColumns();
    m_view->fillStudents(table);
    // The busy indicator is hidden before the read-limit message and before the modal table, so
    // neither of them opens under it.
    m_ctx.runner.HideBusy();
    TellReadLimit(reader, m_ctx.messages);
    if (m_autoTableCheck->isChecked())
        showTableView();
}

void GroupGradesWindow::showTableView() {
    m_view->setWindowTitle(QStringLiteral("Jegyek táblázatos megtekintése"));
    m_dialogs.showModal(*m_view);
}

void GroupGradesWindow::setListFont(const QFont &font) {
    SetGridFont(m_studentGrid, font);
}

void GroupGradesWindow::increaseFont() {
    setListFont(StepFont(m_studentGrid->font(), 1));
    // The setting is taken from the grid's font after the step, so it stores the font that was
    // actually applied.
    m_ctx.settings.Display = FontToSettingText(m_studentGrid->font());
}

void GroupGradesWindow::decreaseFont() {
    setListFont(StepFont(m_studentGrid->font(), -1));
    m_ctx.settings.Display = FontToSettingText(m_studentGrid->font());
}

void GroupGradesWindow::chooseFont() {
    // An empty result from the dialog leaves the font and the setting unchanged. A chosen font is
    // clamped before it is applied and stored.
    if (const auto font = m_dialogs.chooseFont(m_studentGrid->font(), this)) {
        setListFont(ClampFont(*font));
        m_ctx.settings.Display = FontToSettingText(m_studentGrid->font());
    }
}

QString GroupGradesWindow::selectedGroup() const {
    return m_groupChooser->currentText();
}

int GroupGradesWindow::rowCount() const {
    return m_studentGrid->rowCount();
}

int GroupGradesWindow::columnCount() const {
    return m_studentGrid->columnCount();
}

QString GroupGradesWindow::cellText(int column, int row) const {
    return CellText(m_studentGrid, column, row);
}

void GroupGradesWindow::resizeColumns() {
    m_studentGrid->setColumnWidth(0, NumberWidth);
    m_studentGrid->setColumnWidth(1, NameWidth);
    // The grades column gets the panel width minus the other five columns and a 26-pixel
    // allowance, but never less than 40. Example: width 600 gives 600-28-160-120-26 = 266; width
    // 300 gives -34, so 40 is used.
    m_studentGrid->setColumnWidth(2,
                                  std::max(40, m_listPanel->contentsRect().width() - NumberWidth -
                                                   NameWidth - 3 * MarkWidth - 26));
    for (int c = 3; c < 6; ++c)
        m_studentGrid->setColumnWidth(c, MarkWidth);
}

void GroupGradesWindow::resizeEvent(QResizeEvent *event) {
    // The base handling runs first, so the panel's contents rect is current when the widths are
    // computed from it.
    QWidget::resizeEvent(event);
    resizeColumns();
}

void GroupGradesWindow::showEvent(QShowEvent *event) {
    GradeWindow::showEvent(event);
    // The setting is reread on every show, so a font stored while the window was hidden (for
    // example from the table dialog's font commands) reaches the grid.
    setListFont(SettingTextToFont(m_ctx.settings.Display));
    resizeColumns();
}

// The sink gets the window itself and reads the chosen group and the grid cells through the
// accessors.
void GroupGradesWindow::handExportTo(GradeExportSink &sink) {
    sink.groupGrades(*this);
}
