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
    void setCharts(const std::array<QImage, 3> &charts);
    // The chart of a tab as drawn last.
    const QImage &chart(int tab) const { return m_charts[static_cast<size_t>(tab)]; }

    QTabWidget *pages() const { return m_pages; }

private:
    std::array<QImage, 3> m_charts;
    QTabWidget *m_pages = nullptr;        // PageControl1
    std::array<QLabel *, 3> m_images{};   // Image1 .. Image3
    QPushButton *m_closeButton = nullptr; // "&Megnéztem"
};
