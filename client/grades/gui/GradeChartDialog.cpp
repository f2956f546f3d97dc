/*
 * A dialog with three tabs, for now, half-year and year-end, each holding a fixed-size label the
 * size of a gradediagram chart. setCharts copies the three images, draws chart i on tab i, and
 * goes back to the first tab. The dialog's size is fixed to its size hint once the layout is
 * built.
 */
#include "grades/gui/GradeChartDialog.h"

#include "grades/GradeDiagram.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

GradeChartDialog::GradeChartDialog(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmJegyStatDiagram"));
    setWindowTitle(QStringLiteral("Diagramok"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("PageControl1"));
    // The tab order is the index order of m_images and of the charts passed to setCharts.
    const char16_t *titles[] = {u"Mostani állás", u"I. félév", u"Év vég"};
    for (size_t i = 0; i < m_images.size(); ++i) {
        m_images[i] = new QLabel(m_pages);
        m_images[i]->setObjectName(QStringLiteral("Image%1").arg(i + 1));
        m_images[i]->setFixedSize(gradediagram::Width, gradediagram::Height);
        auto *page = new QWidget(m_pages);
        auto *pageLayout = new QVBoxLayout(page);
        pageLayout->addWidget(m_images[i], 0, Qt::AlignCenter);
        m_pages->addTab(page, QString::fromUtf16(titles[i]));
    }
    m_closeButton = new QPushButton(QStringLiteral("&Megnéztem"), this);
    m_closeButton->setObjectName(QStringLiteral("BitBtn1"));
    connect(m_closeButton, &QPushButton::clicked, this, &QDialog::accept);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_pages);
    layout->addWidget(m_closeButton, 0, Qt::AlignRight);
    // Since the images have a fixed size, the size hint computed here stays valid and the dialog
    // cannot be resized.
    setFixedSize(sizeHint());
}

void GradeChartDialog::setCharts(const std::array<QImage, 3> &charts) {
    m_charts = charts;
    for (size_t i = 0; i < m_images.size(); ++i)
        m_images[i]->setPixmap(QPixmap::fromImage(charts[i]));
    // Each call opens the dialog on the first tab again.
    m_pages->setCurrentIndex(0);
}
