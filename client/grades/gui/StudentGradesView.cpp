#include "grades/gui/StudentGradesView.h"

#include "base/gui/DialogSeam.h"
#include "grades/StudentGrades.h"
#include "grades/gui/GradeWidgets.h"

#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

StudentGradesView::StudentGradesView(DialogSeam &dialogs, const QString &objectName,
                                     bool boldSubjects, const QString &closeCaption,
                                     QWidget *parent)
    : QDialog(parent), m_dialogs(dialogs), m_boldSubjects(boldSubjects) {
    setObjectName(objectName);
    setWindowTitle(QStringLiteral("Jegyek"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    resize(900, 520);
    StringGrid1 = gradegui::MakeGrid(this, QStringLiteral("StringGrid1"));
    auto *close = new QPushButton(closeCaption, this);
    close->setObjectName(QStringLiteral("BitBtn1"));
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(StringGrid1, 1);
    layout->addWidget(close, 0, Qt::AlignRight);

    popup = new QMenu(this);
    gradegui::AddFontCommands(this, popup);
    gradegui::PopupOn(popup, {StringGrid1});

    // The "Times" role, as the table is printed.
    setGridFont(QFont(QStringLiteral("Liberation Serif"), 10));
    Fill({StudentTableHeaders()});
}

void StudentGradesView::Fill(const QList<QStringList> &table) {
    m_table = table;
    gradegui::FillGrid(StringGrid1, table, m_boldSubjects);
    gradegui::SetGridFont(StringGrid1, StringGrid1->font());
    resizeColumns();
}

void StudentGradesView::setGridFont(const QFont &font) {
    gradegui::SetGridFont(StringGrid1, font);
    gradegui::FillGrid(StringGrid1, m_table, m_boldSubjects);
    gradegui::SetGridFont(StringGrid1, font);
}

void StudentGradesView::IncreaseFont() {
    setGridFont(gradegui::StepFont(StringGrid1->font(), 1));
}

void StudentGradesView::DecreaseFont() {
    setGridFont(gradegui::StepFont(StringGrid1->font(), -1));
}

void StudentGradesView::ChooseFont() {
    if (const auto font = m_dialogs.chooseFont(StringGrid1->font(), this))
        setGridFont(*font);
}

int StudentGradesView::rowCount() const {
    return StringGrid1->rowCount();
}

int StudentGradesView::columnCount() const {
    return StringGrid1->columnCount();
}

QString StudentGradesView::cellText(int column, int row) const {
    return gradegui::CellText(StringGrid1, column, row);
}

void StudentGradesView::resizeColumns() {
    const int unit = std::max(0, (width() - 24) / 17);
    StringGrid1->setColumnWidth(0, 3 * unit);
    for (int c = 1; c < StringGrid1->columnCount(); ++c)
        StringGrid1->setColumnWidth(c, unit);
}

void StudentGradesView::resizeEvent(QResizeEvent *event) {
    QDialog::resizeEvent(event);
    resizeColumns();
}

void StudentGradesView::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    gradegui::CentreOnce(this, m_placed);
    resizeColumns();
}
