#pragma once

#include <QDialog>
#include <QImage>
#include <array>

class QLabel;
class QPushButton;
class QTabWidget;

// "Diagramok": the bar charts of the three grade series, one per tab.
class GradeChartDialog : public QDialog {
    Q_OBJECT
public:
    explicit GradeChartDialog(QWidget *parent = nullptr);

    // Puts the charts on the tabs ("Mostani állás", "I. félév", "Év vég").
    void SetCharts(const std::array<QImage, 3> &charts);
    // The chart of a tab as drawn last.
    const QImage &chart(int tab) const { return m_charts[static_cast<size_t>(tab)]; }

    QTabWidget *PageControl1 = nullptr;
    std::array<QLabel *, 3> images{};
    QPushButton *BitBtn1 = nullptr; // "&Megnéztem"

private:
    std::array<QImage, 3> m_charts;
};
