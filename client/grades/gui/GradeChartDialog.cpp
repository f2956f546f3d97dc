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
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    const char16_t *titles[] = {u"Mostani állás", u"I. félév", u"Év vég"};
    for (size_t i = 0; i < images.size(); ++i) {
        images[i] = new QLabel(PageControl1);
        images[i]->setObjectName(QStringLiteral("Image%1").arg(i + 1));
        images[i]->setFixedSize(gradediagram::Width, gradediagram::Height);
        auto *page = new QWidget(PageControl1);
        auto *pageLayout = new QVBoxLayout(page);
        pageLayout->addWidget(images[i], 0, Qt::AlignCenter);
        PageControl1->addTab(page, QString::fromUtf16(titles[i]));
    }
    BitBtn1 = new QPushButton(QStringLiteral("&Megnéztem"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(PageControl1);
    layout->addWidget(BitBtn1, 0, Qt::AlignRight);
    setFixedSize(sizeHint());
}

void GradeChartDialog::SetCharts(const std::array<QImage, 3> &charts) {
    m_charts = charts;
    for (size_t i = 0; i < images.size(); ++i)
        images[i]->setPixmap(QPixmap::fromImage(charts[i]));
    PageControl1->setCurrentIndex(0);
}
