/*
 * Shows one sheet of the teacher's grade workbook as a student grid and turns each student's
 * current average into a grade through four adjustable lower limits. showSelectedSheet reads the
 * chosen sheet into the grid, then recompute rewrites the grade column, counts the three series
 * into GradesState and rebuilds the summary grid. Every slider move writes the limits into
 * GradesState and recomputes. The counted series feed drawCharts, so the charts and the export
 * follow the grid only after a recompute. The grade window set calls fillSheets and then
 * showSelectedSheet on each opening.
 */
#include "grades/gui/GradeStatisticsWindow.h"

#include "base/gui/DialogSeam.h"
#include "base/gui/FontSteps.h"
#include "base/gui/PopupCommands.h"
#include "base/gui/PreviousNextChooser.h"
#include "base/gui/StringGrid.h"
#include "base/gui/WidgetColours.h"
#include "grades/GradeDiagram.h"
#include "grades/GradeStatistics.h"
#include "grades/GradesState.h"
#include "grades/GroupGrades.h"
#include "grades/SheetCells.h"
#include "grades/gui/GradeChartDialog.h"
#include "grades/gui/GradeExportSink.h"
#include "grades/gui/WorkbookSheets.h"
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
#include <QVBoxLayout>

namespace {

// The chart title prefixes, in the order of the series in GradesState and of SeriesColumns: index
// 0 the current grades, 1 the half-year, 2 the year end.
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
    // The chart dialog is created once and kept; drawCharts refreshes its images before each
    // showing or export.
    m_diagram = new GradeChartDialog(this);
    auto *layout = new QVBoxLayout(this);

    QFrame *top = MakePanel(this, QStringLiteral("Panel1"));
    auto *topRow = new QHBoxLayout(top);
    m_sheetChooser = new PreviousNextChooser(QStringLiteral("Csoport:"), top);
    m_sheetChooser->setListSize(16, 0);
    topRow->addWidget(m_sheetChooser, 1);
    layout->addWidget(top);

    m_studentGrid = MakeGrid(this, QStringLiteral("sgJegyStat"));
    m_studentGrid->setFixedHeight(300);
    layout->addWidget(m_studentGrid);

    QFrame *summary = MakePanel(this, QStringLiteral("Panel2"));
    auto *summaryRow = new QHBoxLayout(summary);
    m_summaryGrid = MakeGrid(summary, QStringLiteral("sgAtlag"));
    m_summaryGrid->setSelectionMode(QAbstractItemView::NoSelection);
    m_summaryGrid->setFocusPolicy(Qt::NoFocus);
    m_summaryGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_summaryGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    summaryRow->addWidget(m_summaryGrid);
    auto *limits = new QGridLayout();
    // The ranges and positions pair with the sliders by index: slider 0 holds the lower limit of 5
    // and slider 3 that of 2, the same order readThresholds writes back.
    const std::array<GradeThresholds::Range, 4> ranges{
        GradeThresholds::FiveRange, GradeThresholds::FourRange, GradeThresholds::ThreeRange,
        GradeThresholds::TwoRange};
    const std::array<int, 4> positions{m_grades.thresholds.Five, m_grades.thresholds.Four,
                                       m_grades.thresholds.Three, m_grades.thresholds.Two};
    // There are five labels for four sliders: label i sits in row i beside slider i, and the fifth
    // label, in row 4, has no slider beside it; recompute gives every label its text.
    for (size_t i = 0; i < m_limitLabels.size(); ++i) {
        m_limitLabels[i] = new QLabel(summary);
        m_limitLabels[i]->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        m_limitLabels[i]->setMinimumWidth(120);
        limits->addWidget(m_limitLabels[i], int(i), 1);
    }
    for (size_t i = 0; i < m_limitSliders.size(); ++i) {
        m_limitSliders[i] = new QSlider(Qt::Horizontal, summary);
        m_limitSliders[i]->setObjectName(QStringLiteral("TrackBar%1").arg(i + 1));
        // The range is set before the value, so the stored limit is not clamped into QSlider's
        // default range. The value is set before the connection below, so building the window
        // triggers no recompute while the grids are still empty.
        m_limitSliders[i]->setRange(ranges[i].min, ranges[i].max);
        m_limitSliders[i]->setValue(positions[i]);
        m_limitSliders[i]->setMinimumWidth(180);
        limits->addWidget(m_limitSliders[i], int(i), 0);
        // A move stores all four positions in GradesState, then regrades every student and
        // recounts the series.
        connect(m_limitSliders[i], &QSlider::valueChanged, this, [this] {
            readThresholds();
            recompute();
        });
    }
    summaryRow->addLayout(limits);
    layout->addWidget(summary);

    QFrame *bottom = MakePanel(this, QStringLiteral("Panel3"));
    auto *buttons = new QHBoxLayout(bottom);
    m_chartButton = new QPushButton(QStringLiteral("Diagram"), bottom);
    m_chartButton->setObjectName(QStringLiteral("BitBtn1"));
    m_exportButton = new QPushButton(QStringLiteral("Exportálás"), bottom);
    m_exportButton->setObjectName(QStringLiteral("BitBtn2"));
    m_closeButton = new QPushButton(QStringLiteral("&Ablak bezárása"), bottom);
    m_closeButton->setObjectName(QStringLiteral("btnOK"));
    buttons->addWidget(m_chartButton);
    buttons->addWidget(m_exportButton);
    buttons->addStretch(1);
    buttons->addWidget(m_closeButton);
    layout->addWidget(bottom);

    m_popup = new QMenu(this);
    AddFontCommands(this, m_popup, &GradeStatisticsWindow::increaseFont,
                    &GradeStatisticsWindow::decreaseFont, &GradeStatisticsWindow::chooseFont);
    PopupOn(m_popup, {static_cast<QWidget *>(m_sheetChooser->list()), m_studentGrid});

    connect(m_sheetChooser, &PreviousNextChooser::currentIndexChanged, this,
            &GradeStatisticsWindow::showSelectedSheet);
    connect(m_chartButton, &QPushButton::clicked, this, &GradeStatisticsWindow::showCharts);
    // The dialog's charts are refreshed first, so the sink, which can reach them through
    // diagram(), gets charts of the current series rather than those of the last "Diagram" click.
    connect(m_exportButton, &QPushButton::clicked, this, [this] {
        m_diagram->setCharts(drawCharts());
        openExport();
    });
    connect(m_closeButton, &QPushButton::clicked, this, &QWidget::close);

    // At this point the grid holds only the header row, so recompute below counts no students.
    setGridFont(SettingTextToFont(m_ctx.settings.Display));
    FillGrid(m_studentGrid,
             {{QStringLiteral("  Név"), QStringLiteral("Átlag most"), QStringLiteral("Jegy"),
               QStringLiteral("I. félév"), QStringLiteral("Év vég")}});
    recompute();
    setStudentColumns();
    // The width is fixed at 600 pixels and the height comes from the layout as built; refilling
    // the grids later does not resize the window.
    setFixedSize(600, sizeHint().height());
}

// The widths, in pixels, of the name, current average, grade, half-year and year-end columns; they
// are set again after each refill of the grid.
void GradeStatisticsWindow::setStudentColumns() {
    const int widths[] = {200, 80, 50, 50, 50};
    for (int c = 0; c < 5; ++c)
        m_studentGrid->setColumnWidth(c, widths[c]);
}

GradeStatisticsWindow::~GradeStatisticsWindow() = default;

void GradeStatisticsWindow::fillSheets() {
    FillSheetsOnce(*m_sheetChooser, m_ctx.runner.files().teacherGradeWorkbook, m_ctx.messages);
}

void GradeStatisticsWindow::showSelectedSheet() {
    // With no sheet chosen, for instance after a workbook without sheets, the grid keeps what it
    // showed before.
    if (m_sheetChooser->currentIndex() < 0)
        return;
    m_ctx.runner.ShowBusy(QString(), QStringLiteral("Adatok feldolgozása folyik ..."));
    // The workbook file is opened anew on each call, so the sheet reflects the file that
    // openStatistics has just loaded.
    TMibReadXlsx reader(m_ctx.runner.files().teacherGradeWorkbook);
    m_chosenTitle = m_sheetChooser->currentText();
    // The sheet is selected by the number taken from the chooser's title, not by its position in
    // the list.
    reader.SelectSheet(SheetNumberFromTitle(m_chosenTitle));
    m_groupTitle = m_ctx.tables.FindGroupForSheet(reader.CurrentSheetName(), true);
    const QList<GroupGradeRow> rows = ReadGroupSheet(CellsOf(reader));

    QList<QStringList> grid{{QStringLiteral("  Név"), QStringLiteral("Átlag most"),
                             QStringLiteral("Jegy"), QStringLiteral("I. félév"),
                             QStringLiteral("Év vég")}};
    // The name table holds exactly this group's students.
    m_ctx.tables.ClearStudentNames();
    // Rows are numbered from 1, so the third student read becomes grid row 3, shown as "3. " plus
    // the name, and name-table entry 2. The grade column is left empty for recompute to fill.
    for (int k = 1; k <= rows.size(); ++k) {
        const GroupGradeRow &row = rows[k - 1];
        grid.append({QString::number(k) + QStringLiteral(". ") + row.Name, row.Average, QString(),
                     row.HalfYear, row.YearEnd});
        m_ctx.tables.SetStudentName(k - 1, row.Name, row.EducationId);
    }
    FillGrid(m_studentGrid, grid, {.boldFirstColumn = true});
    // Reapplies the grid's current font so that the new rows get the height that fits it and the
    // bold first column keeps the chosen size.
    SetGridFont(m_studentGrid, m_studentGrid->font());
    setStudentColumns();
    m_ctx.runner.HideBusy();
    TellReadLimit(reader, m_ctx.messages);
    // The recompute follows the fill, so the empty grade column and the summary come from the new
    // rows and the current limits.
    recompute();
    // The ids are fetched last, after the name table has been refilled with this group's students.
    ReferenceLoaders(m_ctx).LoadGroupStudentIds();
}

// Called on every slider move before recompute, so recompute grades with the positions now on the
// sliders.
void GradeStatisticsWindow::readThresholds() {
    m_grades.thresholds.Five = m_limitSliders[0]->value();
    m_grades.thresholds.Four = m_limitSliders[1]->value();
    m_grades.thresholds.Three = m_limitSliders[2]->value();
    m_grades.thresholds.Two = m_limitSliders[3]->value();
}

void GradeStatisticsWindow::recompute() {
    // ThresholdLabels must return at least five texts, one for each label, indexed 0 to 4.
    const QStringList labels = ThresholdLabels(m_grades.thresholds);
    for (size_t i = 0; i < m_limitLabels.size(); ++i)
        m_limitLabels[i]->setText(labels[int(i)]);

    // Row 0 holds the headers, so data starts at row 1. Each grade in column 2 is derived from the
    // average text in column 1 with the current limits; a row without a column-2 item is skipped.
    for (int r = 1; r < m_studentGrid->rowCount(); ++r) {
        const QString grade = CurrentGrade(cellText(1, r), m_grades.thresholds);
        if (QTableWidgetItem *item = m_studentGrid->item(r, 2))
            item->setText(grade);
    }

    // The header row: an empty corner cell, the five grades and the average.
    QList<QStringList> summary{{QString(), QStringLiteral("1"), QStringLiteral("2"),
                                QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5"),
                                QStringLiteral("Átlag")}};
    const QStringList titles{QStringLiteral("Jegy most"), QStringLiteral("I. félév"),
                             QStringLiteral("Év vég")};
    // The grade column was rewritten above, before this loop counts it, so series 0 counts the
    // grades the current limits give; series 1 and 2 count the half-year and year-end marks as
    // read from the sheet.
    for (size_t s = 0; s < m_grades.series.size(); ++s) {
        QStringList cells;
        for (int r = 1; r < m_studentGrid->rowCount(); ++r)
            cells.append(cellText(SeriesColumns[s], r));
        const GradeSeries series = CountGrades(cells);
        // The series are stored in GradesState as well, where drawCharts reads them.
        m_grades.series[s] = series;
        QStringList row{titles[int(s)]};
        for (int count : series.Counts)
            row.append(QString::number(count));
        row.append(series.Average);
        summary.append(row);
    }
    // statisticsTitle is refreshed on every recompute, slider moves included, to the group of the
    // sheet last shown.
    m_grades.statisticsTitle = m_groupTitle;
    FillGrid(m_summaryGrid, summary, {.boldFirstColumn = true});
    // The summary grid has no scroll bars, so it is sized to its whole content: the widths add up
    // to 200, plus 4 gives 204 pixels. The height is 4 plus each row's height; with a header and
    // three series rows of 20 pixels each, that is 84.
    const int widths[] = {60, 20, 20, 20, 20, 20, 40};
    int total = 4;
    for (int c = 0; c < 7; ++c) {
        m_summaryGrid->setColumnWidth(c, widths[c]);
        total += widths[c];
    }
    int height = 4;
    for (int r = 0; r < m_summaryGrid->rowCount(); ++r)
        height += m_summaryGrid->rowHeight(r);
    m_summaryGrid->setFixedSize(total, height);
}

std::array<QImage, 3> GradeStatisticsWindow::drawCharts() const {
    std::array<QImage, 3> charts;
    // Each chart draws one series from the last recompute and is titled with its prefix and the
    // chosen title; chart 1, for example, gets "I. félév: " followed by that title.
    for (size_t s = 0; s < charts.size(); ++s)
        charts[s] = DrawGradeDiagram(m_grades.series[s], seriesPrefixes[int(s)] + m_chosenTitle);
    return charts;
}

void GradeStatisticsWindow::showCharts() {
    // The charts are redrawn on every click, so they follow the slider moves made since the last
    // showing.
    m_diagram->setCharts(drawCharts());
    m_dialogs.showModal(*m_diagram);
}

void GradeStatisticsWindow::setGridFont(const QFont &font) {
    SetGridFont(m_studentGrid, font);
}

void GradeStatisticsWindow::increaseFont() {
    // Only the student grid's font changes; the summary grid keeps its own. At the 20-point limit,
    // F4 leaves the size unchanged.
    setGridFont(StepFont(m_studentGrid->font(), 1));
}

void GradeStatisticsWindow::decreaseFont() {
    setGridFont(StepFont(m_studentGrid->font(), -1));
}

void GradeStatisticsWindow::chooseFont() {
    // A cancelled dialog returns no font and changes nothing; a chosen size outside 7 to 20 is
    // clamped.
    if (const auto font = m_dialogs.chooseFont(m_studentGrid->font(), this))
        setGridFont(ClampFont(*font));
}

QString GradeStatisticsWindow::selectedSheet() const {
    return m_sheetChooser->currentText();
}

QString GradeStatisticsWindow::groupTitle() const {
    return m_groupTitle;
}

QString GradeStatisticsWindow::cellText(int column, int row) const {
    return CellText(m_studentGrid, column, row);
}

QString GradeStatisticsWindow::summaryText(int column, int row) const {
    return CellText(m_summaryGrid, column, row);
}

// The sink reads the live window through its accessors rather than a copy of its texts.
void GradeStatisticsWindow::handExportTo(GradeExportSink &sink) {
    sink.gradeStatistics(*this);
}
