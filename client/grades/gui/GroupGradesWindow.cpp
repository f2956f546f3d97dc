#include "grades/gui/GroupGradesWindow.h"

#include "base/gui/DialogSeam.h"
#include "grades/GradesState.h"
#include "grades/GroupGrades.h"
#include "grades/SheetCells.h"
#include "grades/gui/GradeWidgets.h"
#include "grades/gui/GroupGradesTableDialog.h"
#include "service/loaders/ServiceContext.h"
#include "service/xlsx/MibReadXlsx.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
constexpr int NumberWidth = 28;
constexpr int NameWidth = 160;
constexpr int MarkWidth = 40;
} // namespace

GroupGradesWindow::GroupGradesWindow(ServiceContext &ctx, GradesState &grades, DialogSeam &dialogs)
    : GradeWindow(ctx, grades, dialogs, QStringLiteral("frmJegyek"), QStringLiteral("Jegyek")) {
    resize(760, 560);
    m_view = new GroupGradesTableDialog(ctx.settings, dialogs, this);

    auto *layout = new QVBoxLayout(this);
    QFrame *top = gradegui::Panel(this, QStringLiteral("Panel1"));
    auto *topRow = new QHBoxLayout(top);
    const gradegui::Chooser chooser =
        gradegui::AddChooser(top, topRow, QStringLiteral("Csoport:"), 16, 280);
    Arrow1 = chooser.previous;
    ComboBox1 = chooser.combo;
    Arrow2 = chooser.next;
    layout->addWidget(top);

    m_listPanel = gradegui::Panel(this, QStringLiteral("Panel2"));
    auto *listLayout = new QVBoxLayout(m_listPanel);
    listLayout->setContentsMargins(0, 0, 0, 0);
    sgJegyek = gradegui::MakeGrid(m_listPanel, QStringLiteral("sgJegyek"));
    listLayout->addWidget(sgJegyek);
    layout->addWidget(m_listPanel, 1);

    QFrame *bottom = gradegui::Panel(this, QStringLiteral("Panel3"));
    auto *buttons = new QHBoxLayout(bottom);
    cbAutoTable = new QCheckBox(QStringLiteral("Automata nyitás"), bottom);
    cbAutoTable->setObjectName(QStringLiteral("cbAutoTable"));
    cbAutoTable->setChecked(true);
    SpeedButton5 = new QPushButton(QStringLiteral("Táblázatos megtekintés"), bottom);
    SpeedButton5->setObjectName(QStringLiteral("SpeedButton5"));
    BitBtn2 = new QPushButton(QStringLiteral("Exportálás"), bottom);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn1 = new QPushButton(QStringLiteral("&Ablak bezárása"), bottom);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    buttons->addWidget(cbAutoTable);
    buttons->addWidget(SpeedButton5);
    buttons->addWidget(BitBtn2);
    buttons->addStretch(1);
    buttons->addWidget(BitBtn1);
    layout->addWidget(bottom);

    popup = new QMenu(this);
    connect(gradegui::AddCommand(this, popup, QStringLiteral("Táblázatos megtekintés")),
            &QAction::triggered, this, &GroupGradesWindow::ShowTableView);
    popup->addSeparator();
    gradegui::AddFontCommands(this, popup);
    popup->addSeparator();
    mnAutoTable = gradegui::AddCommand(this, popup, QStringLiteral("Táblázat automatán nyílik"));
    mnAutoTable->setCheckable(true);
    connect(mnAutoTable, &QAction::triggered, cbAutoTable, &QCheckBox::toggle);
    // The check mark shows the box's state when the menu opens.
    connect(popup, &QMenu::aboutToShow, this,
            [this] { mnAutoTable->setChecked(cbAutoTable->isChecked()); });
    gradegui::PopupOn(popup, {sgJegyek});

    connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this] { ComboBox1Change(); });
    connect(Arrow1, &QToolButton::clicked, this, &GroupGradesWindow::Arrow1Click);
    connect(Arrow2, &QToolButton::clicked, this, &GroupGradesWindow::Arrow2Click);
    connect(SpeedButton5, &QPushButton::clicked, this, &GroupGradesWindow::ShowTableView);
    connect(BitBtn2, &QPushButton::clicked, this, &GradeWindow::ExportClick);
    connect(BitBtn1, &QPushButton::clicked, this, &QWidget::close);

    setListFont(SettingTextToFont(m_ctx.settings.Display));
    gradegui::FillGrid(sgJegyek, {GroupListHeaders()});
    Arrow1->setEnabled(false);
    Arrow2->setEnabled(false);
}

GroupGradesWindow::~GroupGradesWindow() = default;

void GroupGradesWindow::FillGroups() {
    gradegui::FillSheetsOnce(ComboBox1, m_ctx.runner.files().teacherGradeWorkbook);
}

void GroupGradesWindow::ComboBox1Change() {
    const int index = ComboBox1->currentIndex();
    if (index < 0)
        return;
    m_ctx.runner.ShowBusy(QString(), QStringLiteral("Adatok feldolgozása folyik ..."));
    TMibReadXlsx reader(m_ctx.runner.files().teacherGradeWorkbook);
    reader.SelectSheet(SheetNumberFromTitle(ComboBox1->currentText()));
    m_grades.groupTitle = ComboBox1->currentText();
    m_grades.groupRows = ReadGroupSheet(CellsOf(reader));

    QList<QStringList> list{GroupListHeaders()};
    QList<QStringList> table;
    for (const GroupGradeRow &row : m_grades.groupRows) {
        list.append({row.Number, row.Name, row.Grades, row.Average, row.HalfYear, row.YearEnd});
        table.append(row.TableCells);
    }
    gradegui::FillGrid(sgJegyek, list);
    gradegui::SetGridFont(sgJegyek, sgJegyek->font());
    resizeColumns();
    m_view->Fill(table);
    Arrow1->setEnabled(index > 0);
    Arrow2->setEnabled(index < ComboBox1->count() - 1);
    m_ctx.runner.HideBusy();
    if (cbAutoTable->isChecked())
        ShowTableView();
}

void GroupGradesWindow::selectGroup(int index) {
    if (index < 0 || index >= ComboBox1->count() || index == ComboBox1->currentIndex())
        return;
    ComboBox1->setCurrentIndex(index); // runs ComboBox1Change
}

void GroupGradesWindow::Arrow1Click() {
    selectGroup(ComboBox1->currentIndex() - 1);
}

void GroupGradesWindow::Arrow2Click() {
    selectGroup(ComboBox1->currentIndex() + 1);
}

void GroupGradesWindow::ShowTableView() {
    m_view->setWindowTitle(QStringLiteral("Jegyek táblázatos megtekintése"));
    m_dialogs.showModal(*m_view);
}

void GroupGradesWindow::setListFont(const QFont &font) {
    gradegui::SetGridFont(sgJegyek, font);
}

void GroupGradesWindow::IncreaseFont() {
    setListFont(gradegui::StepFont(sgJegyek->font(), 1));
    m_ctx.settings.Display = FontToSettingText(sgJegyek->font());
}

void GroupGradesWindow::DecreaseFont() {
    setListFont(gradegui::StepFont(sgJegyek->font(), -1));
    m_ctx.settings.Display = FontToSettingText(sgJegyek->font());
}

void GroupGradesWindow::ChooseFont() {
    if (const auto font = m_dialogs.chooseFont(sgJegyek->font(), this)) {
        setListFont(gradegui::ClampFont(*font));
        m_ctx.settings.Display = FontToSettingText(sgJegyek->font());
    }
}

QString GroupGradesWindow::selectedGroup() const {
    return ComboBox1->currentText();
}

int GroupGradesWindow::rowCount() const {
    return sgJegyek->rowCount();
}

int GroupGradesWindow::columnCount() const {
    return sgJegyek->columnCount();
}

QString GroupGradesWindow::cellText(int column, int row) const {
    return gradegui::CellText(sgJegyek, column, row);
}

void GroupGradesWindow::resizeColumns() {
    sgJegyek->setColumnWidth(0, NumberWidth);
    sgJegyek->setColumnWidth(1, NameWidth);
    sgJegyek->setColumnWidth(2, std::max(40, m_listPanel->contentsRect().width() - NumberWidth -
                                                 NameWidth - 3 * MarkWidth - 26));
    for (int c = 3; c < 6; ++c)
        sgJegyek->setColumnWidth(c, MarkWidth);
}

void GroupGradesWindow::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    resizeColumns();
}

void GroupGradesWindow::showEvent(QShowEvent *event) {
    GradeWindow::showEvent(event);
    setListFont(SettingTextToFont(m_ctx.settings.Display));
    resizeColumns();
}
