#include "school/gui/HomeworkWindow.h"

#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

HomeworkWindow::HomeworkWindow(SchoolHost &host)
    : RecordGridWindow(host, {QStringLiteral("frmDiakHaziFeladat"),
                              QStringLiteral("Házi feladatok"),
                              QStringLiteral("sgHF"),
                              {QString(), QStringLiteral("Beadás"), QStringLiteral("Kiírás"),
                               QStringLiteral("Tantárgy"), QStringLiteral("Tanár"),
                               QStringLiteral("HF szövege")},
                              {26, 80, 80, 80, 120, 180},
                              QStringLiteral("Házi feladatok száma: ")}) {
    Label3 = new QLabel(this);
    Label3->setObjectName(QStringLiteral("Label3"));
    QFont bold = Label3->font();
    bold.setBold(true);
    Label3->setFont(bold);
    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setWordWrap(true);
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label2->setMinimumHeight(3 * Label2->fontMetrics().lineSpacing());
    belowGrid()->addWidget(Label3);
    belowGrid()->addWidget(Label2);
    connect(grid, &QTableWidget::itemSelectionChanged, this, &HomeworkWindow::selectionChanged);
}

void HomeworkWindow::Fill(const GridTable &table) {
    RecordGridWindow::Fill(table);
    selectionChanged();
}

void HomeworkWindow::selectionChanged() {
    const std::optional<QStringList> row = selectedRow();
    const HomeworkSelection texts = row ? HomeworkSelectionTexts(*row) : HomeworkSelection{};
    Label3->setText(texts.title);
    Label2->setText(texts.text);
}
