/*
 * Lists the students at risk of failing in the teacher's groups. evaluate reads the grade workbook
 * into m_groups through ReadGradeBook, matching each sheet title to a group, and then calls
 * buildList. buildList turns the stored groups into lines with BuildAtRiskList, according to the
 * "without grades" box. The box and its popup command mirror each other: the command toggles the
 * box, and it takes the box's state whenever the popup opens. The font commands change the list
 * font and store it in the Display setting, which is applied again on every show.
 */
#include "grades/gui/AtRiskStudentsWindow.h"

#include "base/gui/DialogSeam.h"
#include "base/gui/FontSteps.h"
#include "base/gui/PopupCommands.h"
#include "base/gui/WidgetColours.h"
#include "grades/GradeBook.h"
#include "grades/gui/GradeExportSink.h"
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
    m_listText = new QPlainTextEdit(this);
    m_listText->setObjectName(QStringLiteral("Memo1"));
    m_listText->setReadOnly(true);
    m_listText->setLineWrapMode(QPlainTextEdit::NoWrap);
    layout->addWidget(m_listText, 1);

    QFrame *bottom = MakePanel(this, QStringLiteral("Panel1"));
    auto *buttons = new QHBoxLayout(bottom);
    m_withoutGradesCheck =
        new QCheckBox(QStringLiteral("Jegy nélküli diákok is megjelennek"), bottom);
    m_withoutGradesCheck->setObjectName(QStringLiteral("cbJegyNelkuli"));
    m_withoutGradesCheck->setToolTip(
        QStringLiteral("Számítson a jegy nélküli is bukottnak!\nÉvet kell ismételni, hiszen "
                       "nincs jegye."));
    m_exportButton = new QPushButton(QStringLiteral("Exportálás"), bottom);
    m_exportButton->setObjectName(QStringLiteral("BitBtn2"));
    m_closeButton = new QPushButton(QStringLiteral("&Ablak bezárása"), bottom);
    m_closeButton->setObjectName(QStringLiteral("BitBtn1"));
    buttons->addWidget(m_withoutGradesCheck);
    buttons->addStretch(1);
    buttons->addWidget(m_exportButton);
    buttons->addWidget(m_closeButton);
    layout->addWidget(bottom);

    m_popup = new QMenu(this);
    m_withoutGradesCommand = AddPopupCommand(this, m_popup, QStringLiteral("Jegy nélküliek is"));
    m_withoutGradesCommand->setCheckable(true);
    // The command only toggles the box, so the box holds the state and its toggled signal does the
    // rebuild.
    connect(m_withoutGradesCommand, &QAction::triggered, m_withoutGradesCheck, &QCheckBox::toggle);
    // The command's check mark is synced just before the menu opens, because the box can also
    // change by a direct click.
    connect(m_popup, &QMenu::aboutToShow, this,
            [this] { m_withoutGradesCommand->setChecked(m_withoutGradesCheck->isChecked()); });
    m_popup->addSeparator();
    AddFontCommands(this, m_popup, &AtRiskStudentsWindow::increaseFont,
                    &AtRiskStudentsWindow::decreaseFont, &AtRiskStudentsWindow::chooseFont);
    PopupOn(m_popup, {m_listText});

    // Every toggle, by click or from the popup, rebuilds from the groups already read; the
    // workbook is not read again.
    connect(m_withoutGradesCheck, &QCheckBox::toggled, this, &AtRiskStudentsWindow::buildList);
    connect(m_exportButton, &QPushButton::clicked, this, &GradeWindow::openExport);
    connect(m_closeButton, &QPushButton::clicked, this, &QWidget::close);
    m_listText->setFont(SettingTextToFont(m_ctx.settings.Display));
}

QString AtRiskStudentsWindow::evaluate() {
    QString error;
    std::optional<QList<GradeBookGroup>> groups = ReadGradeBook(
        m_ctx.runner.files().teacherGradeWorkbook,
        [this](const QString &sheetTitle) {
            return m_ctx.tables.FindGroupForSheet(sheetTitle, true);
        },
        error);
    // On failure m_groups is left as it was, so the shown list still reflects the last successful
    // read.
    if (!groups)
        return error; // the list shown stays what it was
    m_groups = std::move(*groups);
    buildList();
    return {};
}

void AtRiskStudentsWindow::buildList() {
    m_lines = BuildAtRiskList(m_groups, m_withoutGradesCheck->isChecked());
    m_listText->setPlainText(m_lines.join(QLatin1Char('\n')));
    // After each rebuild the caret and the scroll position go back to the first line.
    m_listText->moveCursor(QTextCursor::Start);
    m_listText->verticalScrollBar()->setValue(0);
}

void AtRiskStudentsWindow::setListFont(const QFont &font) {
    m_listText->setFont(font);
    // Writing the font into the Display setting is what lets the constructor and showEvent bring
    // it back.
    m_ctx.settings.Display = FontToSettingText(font);
}

void AtRiskStudentsWindow::increaseFont() {
    setListFont(StepFont(m_listText->font(), 1));
}

void AtRiskStudentsWindow::decreaseFont() {
    setListFont(StepFont(m_listText->font(), -1));
}

void AtRiskStudentsWindow::chooseFont() {
    // If the dialog gives no font, nothing changes; a chosen font passes through ClampFont before
    // it is applied and stored.
    if (const auto font = m_dialogs.chooseFont(m_listText->font(), this))
        setListFont(ClampFont(*font));
}

void AtRiskStudentsWindow::showEvent(QShowEvent *event) {
    GradeWindow::showEvent(event);
    // Applied again on each show, so the list uses whatever font the Display setting holds at that
    // moment.
    m_listText->setFont(SettingTextToFont(m_ctx.settings.Display));
}

void AtRiskStudentsWindow::handExportTo(GradeExportSink &sink) {
    // Exports m_lines as built, not the text read back from the box.
    sink.atRisk(lines());
}
