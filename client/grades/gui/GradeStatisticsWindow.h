#pragma once

#include "grades/gui/GradeWindow.h"

#include <QImage>
#include <array>

class PreviousNextChooser;
class QLabel;
class QMenu;
class QPushButton;
class QSlider;
class QTableWidget;
class GradeChartDialog;

// "Statisztika": one of the teacher's groups at a time, with each student's current average,
// the grade the adjustable limits give it and the term marks; below, how many students have
// each grade in the three series, and their charts.
class GradeStatisticsWindow : public GradeWindow {
    Q_OBJECT
public:
    void handExportTo(GradeExportSink &sink) override;
    GradeStatisticsWindow(ServiceContext &ctx, GradesState &grades, DialogSeam &dialogs);
    ~GradeStatisticsWindow() override;

    // Fills the sheet chooser from the teacher's grade workbook, the first time only.
    void fillSheets();
    // Shows the chosen group, recomputes, then fetches the students' ids for the name table.
    void showSelectedSheet();
    // The labels, the current grades and the summary from the sliders' positions.
    void recompute();
    // Draws the three charts and shows them.
    void showCharts();
    // The charts of the series now, at the half-year and at the year end, titled after the
    // chosen sheet title.
    std::array<QImage, 3> drawCharts() const;

    void increaseFont();
    void decreaseFont();
    void chooseFont();

    // What the window shows, for the export.
    QString selectedSheet() const;
    QString groupTitle() const;
    QString cellText(int column, int row) const;    // student grid
    QString summaryText(int column, int row) const; // summary grid
    GradeChartDialog &diagram() { return *m_diagram; }

    PreviousNextChooser *sheetChooser() const { return m_sheetChooser; }
    QTableWidget *studentGrid() const { return m_studentGrid; }
    QTableWidget *summaryGrid() const { return m_summaryGrid; }
    // The texts of the grade limits, the best grade's first.
    QLabel *limitLabel(int grade) const { return m_limitLabels[size_t(grade)]; }
    // The sliders of the lower limits of 5, 4, 3 and 2.
    QSlider *limitSlider(int grade) const { return m_limitSliders[size_t(grade)]; }
    QPushButton *chartButton() const { return m_chartButton; }
    QPushButton *exportButton() const { return m_exportButton; }

private:
    void setGridFont(const QFont &font);
    void readThresholds();
    void setStudentColumns();

    GradeChartDialog *m_diagram = nullptr;
    // The charts are titled as the user chose the group; the group found for the shown sheet
    // names it to the service and the export.
    QString m_chosenTitle;
    QString m_groupTitle;
    PreviousNextChooser *m_sheetChooser = nullptr; // Arrow1, ComboBox1, Arrow2
    QTableWidget *m_studentGrid = nullptr;         // sgJegyStat
    QTableWidget *m_summaryGrid = nullptr;         // sgAtlag
    std::array<QSlider *, 4> m_limitSliders{};     // TrackBar1 .. TrackBar4
    std::array<QLabel *, 5> m_limitLabels{};       // Label1 .. Label5
    QPushButton *m_chartButton = nullptr;          // "Diagram"
    QPushButton *m_exportButton = nullptr;         // "Exportálás"
    QPushButton *m_closeButton = nullptr;          // "&Ablak bezárása"
    QMenu *m_popup = nullptr;
};
