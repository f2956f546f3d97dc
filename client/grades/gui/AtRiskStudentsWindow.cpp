#include "grades/gui/AtRiskStudentsWindow.h"

#include "base/gui/DialogSeam.h"
#include "grades/GradeBook.h"
#include "grades/gui/GradeWidgets.h"
#include "service/loaders/ServiceContext.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

AtRiskStudentsWindow::AtRiskStudentsWindow(ServiceContext &ctx, GradesState &grades,
                                           DialogSeam &dialogs)
    : GradeWindow(ctx, grades, dialogs, QStringLiteral("frmBukasok"),
                  QStringLiteral("Bukásra állók")) {
    resize(560, 560);
    auto *layout = new QVBoxLayout(this);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    layout->addWidget(Memo1, 1);

    QFrame *bottom = gradegui::Panel(this, QStringLiteral("Panel1"));
    auto *buttons = new QHBoxLayout(bottom);
    cbJegyNelkuli = new QCheckBox(QStringLiteral("Jegy nélküli diákok is megjelennek"), bottom);
    cbJegyNelkuli->setObjectName(QStringLiteral("cbJegyNelkuli"));
    cbJegyNelkuli->setToolTip(
        QStringLiteral("Számítson a jegy nélküli is bukottnak!\nÉvet kell ismételni, hiszen "
                       "nincs jegye."));
    BitBtn2 = new QPushButton(QStringLiteral("Exportálás"), bottom);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn1 = new QPushButton(QStringLiteral("&Ablak bezárása"), bottom);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    buttons->addWidget(cbJegyNelkuli);
    buttons->addStretch(1);
    buttons->addWidget(BitBtn2);
    buttons->addWidget(BitBtn1);
    layout->addWidget(bottom);

    popup = new QMenu(this);
    mnJegyNelkuli = gradegui::AddCommand(this, popup, QStringLiteral("Jegy nélküliek is"));
    mnJegyNelkuli->setCheckable(true);
    connect(mnJegyNelkuli, &QAction::triggered, cbJegyNelkuli, &QCheckBox::toggle);
    connect(popup, &QMenu::aboutToShow, this,
            [this] { mnJegyNelkuli->setChecked(cbJegyNelkuli->isChecked()); });
    popup->addSeparator();
    gradegui::AddFontCommands(this, popup);
    gradegui::PopupOn(popup, {Memo1});

    connect(cbJegyNelkuli, &QCheckBox::toggled, this, &AtRiskStudentsWindow::BuildList);
    connect(BitBtn2, &QPushButton::clicked, this, &GradeWindow::ExportClick);
    connect(BitBtn1, &QPushButton::clicked, this, &QWidget::close);
    Memo1->setFont(SettingTextToFont(m_ctx.settings.Display));
}

void AtRiskStudentsWindow::Evaluate() {
    m_groups =
        ReadGradeBook(m_ctx.runner.files().teacherGradeWorkbook, [this](const QString &sheetTitle) {
            return m_ctx.tables.FindGroupForSheet(sheetTitle, true);
        });
    BuildList();
}

void AtRiskStudentsWindow::BuildList() {
    Memo1->setPlainText(
        BuildAtRiskList(m_groups, cbJegyNelkuli->isChecked()).join(QLatin1Char('\n')));
    Memo1->moveCursor(QTextCursor::Start);
    Memo1->verticalScrollBar()->setValue(0);
}

QStringList AtRiskStudentsWindow::lines() const {
    const QString text = Memo1->toPlainText();
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

void AtRiskStudentsWindow::setMemoFont(const QFont &font) {
    Memo1->setFont(font);
    m_ctx.settings.Display = FontToSettingText(font);
}

void AtRiskStudentsWindow::IncreaseFont() {
    setMemoFont(gradegui::StepFont(Memo1->font(), 1));
}

void AtRiskStudentsWindow::DecreaseFont() {
    setMemoFont(gradegui::StepFont(Memo1->font(), -1));
}

void AtRiskStudentsWindow::ChooseFont() {
    if (const auto font = m_dialogs.chooseFont(Memo1->font(), this))
        setMemoFont(gradegui::ClampFont(*font));
}

void AtRiskStudentsWindow::showEvent(QShowEvent *event) {
    GradeWindow::showEvent(event);
    Memo1->setFont(SettingTextToFont(m_ctx.settings.Display));
}
