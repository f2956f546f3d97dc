#pragma once

#include "grades/gui/GradeWindow.h"

#include <QImage>
#include <array>

class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QSlider;
class QTableWidget;
class QToolButton;
class GradeChartDialog;

// "Statisztika": one of the teacher's groups at a time, with each student's current average,
// the grade the adjustable limits give it and the term marks; below, how many students have
// each grade in the three series, and their charts.
class GradeStatisticsWindow : public GradeWindow {
    Q_OBJECT
public:
    GradeStatisticsWindow(ServiceContext &ctx, GradesState &grades, DialogSeam &dialogs);
    ~GradeStatisticsWindow() override;

    // Fills the sheet chooser from the teacher's grade workbook, the first time only.
    void FillSheets();
    // Shows the chosen group, recomputes, then fetches the students' ids for the name table.
    void ComboBox1Change();
    void Arrow1Click();
    void Arrow2Click();
    // The labels, the current grades and the summary from the track bars' positions.
    void Recompute();
    // Draws the three charts and shows them.
    void ShowDiagram();
    // The charts of the series now, at the half-year and at the year end.
    std::array<QImage, 3> DrawCharts() const;

    void IncreaseFont();
    void DecreaseFont();
    void ChooseFont();

    // What the window shows, for the export.
    QString selectedSheet() const;
    QString groupTitle() const;
    QString cellText(int column, int row) const;    // student grid
    QString summaryText(int column, int row) const; // summary grid
    GradeChartDialog &diagram() { return *m_diagram; }

    QComboBox *ComboBox1 = nullptr;
    QToolButton *Arrow1 = nullptr;
    QToolButton *Arrow2 = nullptr;
    QTableWidget *sgJegyStat = nullptr;
    QTableWidget *sgAtlag = nullptr;
    std::array<QSlider *, 4> TrackBar{}; // TrackBar1 .. TrackBar4
    std::array<QLabel *, 5> Label{};     // Label1 .. Label5
    QPushButton *BitBtn1 = nullptr;      // "Diagram"
    QPushButton *BitBtn2 = nullptr;      // "Exportálás"
    QPushButton *btnOK = nullptr;        // "&Ablak bezárása"
    QMenu *popup = nullptr;

private:
    void selectSheet(int index);
    void setGridFont(const QFont &font);
    void readThresholds();
    void setStudentColumns();

    GradeChartDialog *m_diagram = nullptr;
    QString m_groupTitle;
};
