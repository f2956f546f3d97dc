#include "grades/gui/StudentGradesWindow.h"

#include "base/gui/DialogSeam.h"
#include "grades/StudentGrades.h"
#include "grades/gui/GradeWidgets.h"
#include "grades/gui/StudentGradesView.h"
#include "service/loaders/ServiceContext.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

StudentGradesWindow::StudentGradesWindow(ServiceContext &ctx, GradesState &grades,
                                         DialogSeam &dialogs, const QString &objectName,
                                         StudentGradesView *view, bool keepFontSetting,
                                         bool clampChosenFont)
    : GradeWindow(ctx, grades, dialogs, objectName, QStringLiteral("Jegyek")), m_view(view),
      m_keepFontSetting(keepFontSetting), m_clampChosenFont(clampChosenFont) {
    m_view->setParent(this, m_view->windowFlags());
    resize(640, 600);
    auto *layout = new QVBoxLayout(this);
    m_topPanel = gradegui::Panel(this, QStringLiteral("Panel1"));
    m_topPanel->hide();
    layout->addWidget(m_topPanel);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    layout->addWidget(Memo1, 1);

    QFrame *bottom = gradegui::Panel(this, QStringLiteral("Panel2"));
    m_bottomRow = new QHBoxLayout(bottom);
    SpeedButton5 = new QPushButton(QStringLiteral("Táblázatos megtekintés"), bottom);
    SpeedButton5->setObjectName(QStringLiteral("SpeedButton5"));
    BitBtn2 = new QPushButton(QStringLiteral("Exportálás"), bottom);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn1 = new QPushButton(QStringLiteral("&Ablak bezárása"), bottom);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    m_bottomRow->addWidget(SpeedButton5);
    m_bottomRow->addWidget(BitBtn2);
    m_bottomRow->addStretch(1);
    m_bottomRow->addWidget(BitBtn1);
    layout->addWidget(bottom);

    popup = new QMenu(this);
    connect(gradegui::AddCommand(this, popup, QStringLiteral("Táblázatos megtekintés")),
            &QAction::triggered, this, &StudentGradesWindow::ShowTableView);
    popup->addSeparator();
    gradegui::AddFontCommands(this, popup);
    gradegui::PopupOn(popup, {Memo1});

    connect(SpeedButton5, &QPushButton::clicked, this, &StudentGradesWindow::ShowTableView);
    connect(BitBtn2, &QPushButton::clicked, this, &GradeWindow::ExportClick);
    connect(BitBtn1, &QPushButton::clicked, this, &QWidget::close);
    if (m_keepFontSetting)
        setMemoFont(SettingTextToFont(m_ctx.settings.Display));
}

StudentGradesWindow::~StudentGradesWindow() = default;

void StudentGradesWindow::ShowReport(const StudentGradeReport &report) {
    Memo1->setPlainText(report.Lines.join(QLatin1Char('\n')));
    Memo1->moveCursor(QTextCursor::Start);
    Memo1->verticalScrollBar()->setValue(0);
    m_view->Fill(report.Table);
}

void StudentGradesWindow::ShowTableView() {
    m_dialogs.showModal(*m_view);
}

QStringList StudentGradesWindow::textLines() const {
    const QString text = Memo1->toPlainText();
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

void StudentGradesWindow::setMemoFont(const QFont &font) {
    Memo1->setFont(font);
    if (m_keepFontSetting)
        m_ctx.settings.Display = FontToSettingText(font);
}

void StudentGradesWindow::IncreaseFont() {
    setMemoFont(gradegui::StepFont(Memo1->font(), 1));
}

void StudentGradesWindow::DecreaseFont() {
    setMemoFont(gradegui::StepFont(Memo1->font(), -1));
}

void StudentGradesWindow::ChooseFont() {
    if (const auto font = m_dialogs.chooseFont(Memo1->font(), this))
        setMemoFont(m_clampChosenFont ? gradegui::ClampFont(*font) : *font);
}

void StudentGradesWindow::showEvent(QShowEvent *event) {
    GradeWindow::showEvent(event);
    if (m_keepFontSetting)
        Memo1->setFont(SettingTextToFont(m_ctx.settings.Display));
}
