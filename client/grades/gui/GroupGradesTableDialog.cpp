#include "grades/gui/GroupGradesTableDialog.h"

#include "base/Settings.h"
#include "base/gui/DialogSeam.h"
#include "grades/GroupGrades.h"
#include "grades/gui/GradeWidgets.h"

#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

GroupGradesTableDialog::GroupGradesTableDialog(Settings &settings, DialogSeam &dialogs,
                                               QWidget *parent)
    : QDialog(parent), m_settings(settings), m_dialogs(dialogs) {
    setObjectName(QStringLiteral("frmJegyekView"));
    setWindowTitle(QStringLiteral("Jegyek táblázatos megtekintése"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    resize(900, 560);
    sgJegyekView = gradegui::MakeGrid(this, QStringLiteral("sgJegyekView"));
    auto *close = new QPushButton(QStringLiteral("&Elolvastam"), this);
    close->setObjectName(QStringLiteral("BitBtn1"));
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(sgJegyekView, 1);
    layout->addWidget(close, 0, Qt::AlignRight);

    popup = new QMenu(this);
    gradegui::AddFontCommands(this, popup);
    gradegui::PopupOn(popup, {sgJegyekView});

    gradegui::SetGridFont(sgJegyekView, SettingTextToFont(m_settings.Display));
    Fill({});
}

void GroupGradesTableDialog::Fill(const QList<QStringList> &students) {
    m_rows = students;
    QList<QStringList> rows{GroupTableHeaders()};
    rows.append(students);
    gradegui::FillGrid(sgJegyekView, rows, true);
    gradegui::SetGridFont(sgJegyekView, sgJegyekView->font());
}

void GroupGradesTableDialog::setFont(const QFont &font) {
    m_settings.Display = FontToSettingText(font);
    gradegui::SetGridFont(sgJegyekView, font);
    Fill(m_rows);
}

void GroupGradesTableDialog::IncreaseFont() {
    setFont(gradegui::StepFont(sgJegyekView->font(), 1));
}

void GroupGradesTableDialog::DecreaseFont() {
    setFont(gradegui::StepFont(sgJegyekView->font(), -1));
}

void GroupGradesTableDialog::ChooseFont() {
    if (const auto font = m_dialogs.chooseFont(sgJegyekView->font(), this))
        setFont(gradegui::ClampFont(*font));
}

int GroupGradesTableDialog::rowCount() const {
    return sgJegyekView->rowCount();
}

int GroupGradesTableDialog::columnCount() const {
    return sgJegyekView->columnCount();
}

QString GroupGradesTableDialog::cellText(int column, int row) const {
    return gradegui::CellText(sgJegyekView, column, row);
}

void GroupGradesTableDialog::resizeColumns() {
    const int unit = std::max(0, (width() - 26) / 18);
    sgJegyekView->setColumnWidth(0, 4 * unit);
    for (int c = 1; c < sgJegyekView->columnCount(); ++c)
        sgJegyekView->setColumnWidth(c, unit);
}

void GroupGradesTableDialog::resizeEvent(QResizeEvent *event) {
    QDialog::resizeEvent(event);
    resizeColumns();
}

void GroupGradesTableDialog::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    gradegui::CentreOnce(this, m_placed);
    resizeColumns();
}
