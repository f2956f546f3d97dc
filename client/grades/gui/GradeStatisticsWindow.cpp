#include "grades/gui/GradeStatisticsWindow.h"

#include "base/gui/DialogSeam.h"
#include "grades/GradeDiagram.h"
#include "grades/GradeStatistics.h"
#include "grades/GradesState.h"
#include "grades/GroupGrades.h"
#include "grades/SheetCells.h"
#include "grades/gui/GradeChartDialog.h"
#include "grades/gui/GradeWidgets.h"
#include "service/loaders/ReferenceLoaders.h"
#include "service/loaders/ServiceContext.h"
#include "service/xlsx/MibReadXlsx.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QStringList seriesPrefixes = {QStringLiteral("Mostani jegyek: "),
                                    QStringLiteral("I. félév: "), QStringLiteral("Év vég: ")};
// The student grid's column of each series: the current grade, the half-year and the
// year-end mark.
constexpr int SeriesColumns[3] = {2, 3, 4};

} // namespace

GradeStatisticsWindow::GradeStatisticsWindow(ServiceContext &ctx, GradesState &grades,
                                             DialogSeam &dialogs)
    : GradeWindow(ctx, grades, dialogs, QStringLiteral("frmJegyStat"),
                  QStringLiteral("Statisztika")) {
    m_diagram = new GradeChartDialog(this);
    auto *layout = new QVBoxLayout(this);

    QFrame *top = gradegui::Panel(this, QStringLiteral("Panel1"));
    auto *topRow = new QHBoxLayout(top);
    const gradegui::Chooser chooser =
        gradegui::AddChooser(top, topRow, QStringLiteral("Csoport:"), 16, 0);
    Arrow1 = chooser.previous;
    ComboBox1 = chooser.combo;
    Arrow2 = chooser.next;
    layout->addWidget(top);

    sgJegyStat = gradegui::MakeGrid(this, QStringLiteral("sgJegyStat"));
    sgJegyStat->setFixedHeight(300);
    layout->addWidget(sgJegyStat);

    QFrame *summary = gradegui::Panel(this, QStringLiteral("Panel2"));
    auto *summaryRow = new QHBoxLayout(summary);
    sgAtlag = gradegui::MakeGrid(summary, QStringLiteral("sgAtlag"));
    sgAtlag->setSelectionMode(QAbstractItemView::NoSelection);
    sgAtlag->setFocusPolicy(Qt::NoFocus);
    sgAtlag->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sgAtlag->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    summaryRow->addWidget(sgAtlag);
    auto *limits = new QGridLayout();
    const std::array<GradeThresholds::Range, 4> ranges{
        GradeThresholds::FiveRange, GradeThresholds::FourRange, GradeThresholds::ThreeRange,
        GradeThresholds::TwoRange};
    const std::array<int, 4> positions{m_grades.thresholds.Five, m_grades.thresholds.Four,
                                       m_grades.thresholds.Three, m_grades.thresholds.Two};
    for (size_t i = 0; i < Label.size(); ++i) {
        Label[i] = new QLabel(summary);
        Label[i]->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        Label[i]->setMinimumWidth(120);
        limits->addWidget(Label[i], int(i), 1);
    }
    for (size_t i = 0; i < TrackBar.size(); ++i) {
        TrackBar[i] = new QSlider(Qt::Horizontal, summary);
        TrackBar[i]->setObjectName(QStringLiteral("TrackBar%1").arg(i + 1));
        TrackBar[i]->setRange(ranges[i].min, ranges[i].max);
        TrackBar[i]->setValue(positions[i]);
        TrackBar[i]->setMinimumWidth(180);
        limits->addWidget(TrackBar[i], int(i), 0);
        connect(TrackBar[i], &QSlider::valueChanged, this, [this] {
            readThresholds();
            Recompute();
        });
    }
    summaryRow->addLayout(limits);
    layout->addWidget(summary);

    QFrame *bottom = gradegui::Panel(this, QStringLiteral("Panel3"));
    auto *buttons = new QHBoxLayout(bottom);
    BitBtn1 = new QPushButton(QStringLiteral("Diagram"), bottom);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn2 = new QPushButton(QStringLiteral("Exportálás"), bottom);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    btnOK = new QPushButton(QStringLiteral("&Ablak bezárása"), bottom);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    buttons->addStretch(1);
    buttons->addWidget(btnOK);
    layout->addWidget(bottom);

    popup = new QMenu(this);
    gradegui::AddFontCommands(this, popup);
    gradegui::PopupOn(popup, {ComboBox1, sgJegyStat});

    connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this] { ComboBox1Change(); });
    connect(Arrow1, &QToolButton::clicked, this, &GradeStatisticsWindow::Arrow1Click);
    connect(Arrow2, &QToolButton::clicked, this, &GradeStatisticsWindow::Arrow2Click);
    connect(BitBtn1, &QPushButton::clicked, this, &GradeStatisticsWindow::ShowDiagram);
    connect(BitBtn2, &QPushButton::clicked, this, [this] {
        m_diagram->SetCharts(DrawCharts());
        ExportClick();
    });
    connect(btnOK, &QPushButton::clicked, this, &QWidget::close);

    setGridFont(SettingTextToFont(m_ctx.settings.Display));
    gradegui::FillGrid(
        sgJegyStat, {{QStringLiteral("  Név"), QStringLiteral("Átlag most"), QStringLiteral("Jegy"),
                      QStringLiteral("I. félév"), QStringLiteral("Év vég")}});
    Arrow1->setEnabled(false);
    Arrow2->setEnabled(false);
    Recompute();
    setStudentColumns();
    setFixedSize(600, sizeHint().height());
}

void GradeStatisticsWindow::setStudentColumns() {
    const int widths[] = {200, 80, 50, 50, 50};
    for (int c = 0; c < 5; ++c)
        sgJegyStat->setColumnWidth(c, widths[c]);
}

GradeStatisticsWindow::~GradeStatisticsWindow() = default;

void GradeStatisticsWindow::FillSheets() {
    gradegui::FillSheetsOnce(ComboBox1, m_ctx.runner.files().teacherGradeWorkbook);
}

void GradeStatisticsWindow::ComboBox1Change() {
    const int index = ComboBox1->currentIndex();
    if (index < 0)
        return;
    m_ctx.runner.ShowBusy(QString(), QStringLiteral("Adatok feldolgozása folyik ..."));
    TMibReadXlsx reader(m_ctx.runner.files().teacherGradeWorkbook);
    reader.SelectSheet(SheetNumberFromTitle(ComboBox1->currentText()));
    m_groupTitle = m_ctx.tables.FindGroupForSheet(reader.CurrentSheetName(), true);
    const QList<GroupGradeRow> rows = ReadGroupSheet(CellsOf(reader));

    QList<QStringList> grid{{QStringLiteral("  Név"), QStringLiteral("Átlag most"),
                             QStringLiteral("Jegy"), QStringLiteral("I. félév"),
                             QStringLiteral("Év vég")}};
    // The name table holds exactly this group's students.
    m_ctx.tables.ClearStudentNames();
    for (int k = 1; k <= rows.size(); ++k) {
        const GroupGradeRow &row = rows[k - 1];
        grid.append({QString::number(k) + QStringLiteral(". ") + row.Name, row.Average, QString(),
                     row.HalfYear, row.YearEnd});
        m_ctx.tables.SetStudentName(k - 1, row.Name, row.EducationId);
    }
    gradegui::FillGrid(sgJegyStat, grid, true);
    gradegui::SetGridFont(sgJegyStat, sgJegyStat->font());
    setStudentColumns();
    Arrow1->setEnabled(index > 0);
    Arrow2->setEnabled(index < ComboBox1->count() - 1);
    m_ctx.runner.HideBusy();
    Recompute();
    ReferenceLoaders(m_ctx).LoadGroupStudentIds();
}

void GradeStatisticsWindow::selectSheet(int index) {
    if (index < 0 || index >= ComboBox1->count() || index == ComboBox1->currentIndex())
        return;
    ComboBox1->setCurrentIndex(index); // runs ComboBox1Change
}

void GradeStatisticsWindow::Arrow1Click() {
    selectSheet(ComboBox1->currentIndex() - 1);
}

void GradeStatisticsWindow::Arrow2Click() {
    selectSheet(ComboBox1->currentIndex() + 1);
}

void GradeStatisticsWindow::readThresholds() {
    m_grades.thresholds.Five = TrackBar[0]->value();
    m_grades.thresholds.Four = TrackBar[1]->value();
    m_grades.thresholds.Three = TrackBar[2]->value();
    m_grades.thresholds.Two = TrackBar[3]->value();
}

void GradeStatisticsWindow::Recompute() {
    const QStringList labels = ThresholdLabels(m_grades.thresholds);
    for (size_t i = 0; i < Label.size(); ++i)
        Label[i]->setText(labels[int(i)]);

    for (int r = 1; r < sgJegyStat->rowCount(); ++r) {
        const QString grade = CurrentGrade(cellText(1, r), m_grades.thresholds);
        if (QTableWidgetItem *item = sgJegyStat->item(r, 2))
            item->setText(grade);
    }

    QList<QStringList> summary{{QString(), QStringLiteral("1"), QStringLiteral("2"),
                                QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5"),
                                QStringLiteral("Átlag")}};
    const QStringList titles{QStringLiteral("Jegy most"), QStringLiteral("I. félév"),
                             QStringLiteral("Év vég")};
    for (size_t s = 0; s < m_grades.series.size(); ++s) {
        QStringList cells;
        for (int r = 1; r < sgJegyStat->rowCount(); ++r)
            cells.append(cellText(SeriesColumns[s], r));
        const GradeSeries series = CountGrades(cells);
        m_grades.series[s] = series;
        QStringList row{titles[int(s)]};
        for (int count : series.Counts)
            row.append(QString::number(count));
        row.append(series.Average);
        summary.append(row);
    }
    m_grades.statisticsTitle = m_groupTitle;
    gradegui::FillGrid(sgAtlag, summary, true);
    const int widths[] = {60, 20, 20, 20, 20, 20, 40};
    int total = 4;
    for (int c = 0; c < 7; ++c) {
        sgAtlag->setColumnWidth(c, widths[c]);
        total += widths[c];
    }
    int height = 4;
    for (int r = 0; r < sgAtlag->rowCount(); ++r)
        height += sgAtlag->rowHeight(r);
    sgAtlag->setFixedSize(total, height);
}

std::array<QImage, 3> GradeStatisticsWindow::DrawCharts() const {
    std::array<QImage, 3> charts;
    for (size_t s = 0; s < charts.size(); ++s)
        charts[s] = DrawGradeDiagram(m_grades.series[s], seriesPrefixes[int(s)] + m_groupTitle);
    return charts;
}

void GradeStatisticsWindow::ShowDiagram() {
    m_diagram->SetCharts(DrawCharts());
    m_dialogs.showModal(*m_diagram);
}

void GradeStatisticsWindow::setGridFont(const QFont &font) {
    gradegui::SetGridFont(sgJegyStat, font);
}

void GradeStatisticsWindow::IncreaseFont() {
    setGridFont(gradegui::StepFont(sgJegyStat->font(), 1));
}

void GradeStatisticsWindow::DecreaseFont() {
    setGridFont(gradegui::StepFont(sgJegyStat->font(), -1));
}

void GradeStatisticsWindow::ChooseFont() {
    if (const auto font = m_dialogs.chooseFont(sgJegyStat->font(), this))
        setGridFont(gradegui::ClampFont(*font));
}

QString GradeStatisticsWindow::selectedSheet() const {
    return ComboBox1->currentText();
}

QString GradeStatisticsWindow::groupTitle() const {
    return m_groupTitle;
}

QString GradeStatisticsWindow::cellText(int column, int row) const {
    return gradegui::CellText(sgJegyStat, column, row);
}

QString GradeStatisticsWindow::summaryText(int column, int row) const {
    return gradegui::CellText(sgAtlag, column, row);
}
