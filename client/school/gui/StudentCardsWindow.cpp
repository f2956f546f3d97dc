#include "school/gui/StudentCardsWindow.h"

#include "school/SchoolLoaders.h"
#include "school/gui/SheetChooser.h"
#include "service/gui/RunWhenIdle.h"
#include "service/loaders/ServiceContext.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

StudentCardsWindow::StudentCardsWindow(SchoolHost &host)
    : SchoolWindow(host, QStringLiteral("frmOfDiakadatOsszes"), QStringLiteral("Diákok")) {
    resize(600, 700);
    auto *layout = new QVBoxLayout(this);
    QFrame *top = panel(QStringLiteral("Panel1"));
    auto *topRow = new QHBoxLayout(top);
    students = new SheetChooser(top, 20, QStringLiteral("Következő"));
    topRow->addWidget(students);
    layout->addWidget(top);
    StringGrid1 = schoolgrid::Create(this, QStringLiteral("StringGrid1"),
                                     {QStringLiteral("Diák neve:"), QString()});
    StringGrid1->setColumnWidth(0, 120);
    StringGrid1->horizontalHeader()->setStretchLastSection(true);
    StringGrid1->setWordWrap(false);
    layout->addWidget(StringGrid1, 1);
    BitBtn1 = button(QStringLiteral("&Ablak bezárása"), QStringLiteral("BitBtn1"));
    layout->addLayout(buttonRow(nullptr, BitBtn1));
    connect(students, &SheetChooser::chosen, this,
            [this] { RunWhenIdle(this, ctx().runner, [this] { ShowCard(); }); });
    addFontCommands({StringGrid1});
}

void StudentCardsWindow::Open() {
    schoolgrid::Reset(StringGrid1);
    QStringList names;
    for (const OwnClassStudent &student : ctx().tables.OwnClass.Students)
        names.append(student.Name);
    {
        // The first student is chosen afresh on every opening.
        const QSignalBlocker quiet(students->ComboBox1);
        students->ComboBox1->clear();
    }
    students->setTitles(names);
    ShowCard();
}

void StudentCardsWindow::ShowCard() {
    const int index = students->currentIndex();
    const QList<OwnClassStudent> &list = ctx().tables.OwnClass.Students;
    if (index < 0 || index >= list.size())
        return;
    const OwnClassStudent student = list.at(index);
    schoolgrid::Reset(StringGrid1);
    StringGrid1->setHorizontalHeaderLabels({QStringLiteral("Diák neve:"), student.Name});
    const int begun = ++m_cardsBegun;
    const SchoolLoaders::CardLoad card =
        SchoolLoaders(ctx()).LoadStudentCard(student.Id, ctx().tables.OwnClass.Id);
    if (begun != m_cardsBegun)
        return; // another student's card took the grid meanwhile
    for (const CardRow &row : card.rows)
        schoolgrid::AppendRow(StringGrid1, {row.label, row.value});
}

QList<QStringList> StudentCardsWindow::gridRows() const {
    return schoolgrid::Rows(StringGrid1);
}

void StudentCardsWindow::applyFont(const QFont &font) {
    StringGrid1->setFont(font);
    // The labels are longer than the design's 120 pixels in most fonts.
    const int labels =
        QFontMetrics(font).horizontalAdvance(QStringLiteral("Gondviselő utolsó belépés dátuma:")) +
        16;
    StringGrid1->setColumnWidth(0, std::max(120, labels));
}
