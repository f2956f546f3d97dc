/*
 * Shows the data card of one student at a time. The chooser is filled from the own class's student
 * table, and each change of its current index hands showChosenCard to RunWhenIdle rather than
 * running it inside the chooser's signal. showChosenCard resets the grid to the student's name,
 * fetches the card with SchoolLoaders and appends its label and value rows, unless a later card
 * was begun while the fetch ran.
 */
#include "school/gui/StudentCardsWindow.h"

#include "base/gui/PreviousNextChooser.h"
#include "school/SchoolLoaders.h"
#include "service/gui/RunWhenIdle.h"
#include "service/loaders/ServiceContext.h"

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
    m_students = new PreviousNextChooser(QString(), top);
    m_students->setListSize(20, 240);
    topRow->addWidget(m_students);
    layout->addWidget(top);
    m_grid = schoolgrid::Create(this, QStringLiteral("StringGrid1"),
                                {QStringLiteral("Diák neve:"), QString()});
    m_grid->setColumnWidth(0, 120);
    m_grid->horizontalHeader()->setStretchLastSection(true);
    m_grid->setWordWrap(false);
    layout->addWidget(m_grid, 1);
    QPushButton *closeButton = button(QStringLiteral("&Ablak bezárása"), QStringLiteral("BitBtn1"));
    layout->addLayout(buttonRow(nullptr, closeButton));
    connect(m_students, &PreviousNextChooser::currentIndexChanged, this,
            [this] { RunWhenIdle(this, ctx().runner, [this] { showChosenCard(); }); });
    addFontCommands({m_grid});
}

void StudentCardsWindow::fillStudents() {
    schoolgrid::Reset(m_grid);
    QStringList names;
    for (const OwnClassStudent &student : ctx().tables.OwnClass.Students)
        names.append(student.Name);
    // The first student is chosen afresh on every opening.
    m_students->setItems(names);
    // With no students every index is outside the empty table, so showChosenCard returns and the
    // grid stays reset.
    showChosenCard();
}

void StudentCardsWindow::showChosenCard() {
    const int index = m_students->currentIndex();
    const QList<OwnClassStudent> &list = ctx().tables.OwnClass.Students;
    // The chooser's index is applied to the table directly, so the chooser must list the table's
    // names in the same order, as fillStudents fills it.
    if (index < 0 || index >= list.size())
        return;
    const OwnClassStudent student = list.at(index);
    schoolgrid::Reset(m_grid);
    m_grid->setHorizontalHeaderLabels({QStringLiteral("Diák neve:"), student.Name});
    // Example: student 1's card begins with begun = 1. While its load has a message box open,
    // student 2's card begins with 2 and fills the grid. When 1's load returns, 1 differs from 2,
    // so none of its rows are appended.
    const int begun = ++m_cardsBegun;
    const SchoolLoaders::CardLoad card =
        SchoolLoaders(ctx()).LoadStudentCard(student.Id, ctx().tables.OwnClass.Id);
    if (begun != m_cardsBegun)
        return; // another student's card took the grid meanwhile
    for (const CardRow &row : card.rows)
        schoolgrid::AppendRow(m_grid, {row.label, row.value});
}

QList<QStringList> StudentCardsWindow::gridRows() const {
    return schoolgrid::Rows(m_grid);
}

void StudentCardsWindow::applyFont(const QFont &font) {
    m_grid->setFont(font);
    // The labels are longer than the design's 120 pixels in most fonts.
    const int labels =
        QFontMetrics(font).horizontalAdvance(QStringLiteral("Gondviselő utolsó belépés dátuma:")) +
        16;
    m_grid->setColumnWidth(0, std::max(120, labels));
}
