/*
 * Builds the layout shared by the student grade windows: a top panel, hidden until a derived
 * window adds to it, a read-only grade text box, and buttons for the table view, the export and
 * closing. showReport keeps the report's lines, writes them into the box and passes the report's
 * table to the view. The two flags set at construction decide whether the box's font is stored in
 * the Display setting and reread on every show, and whether a font picked in the dialog is
 * clamped.
 */
#include "grades/gui/StudentGradesWindow.h"

#include "base/gui/DialogSeam.h"
#include "base/gui/FontSteps.h"
#include "base/gui/PopupCommands.h"
#include "base/gui/WidgetColours.h"
#include "grades/StudentGrades.h"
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
    // Reparenting makes this window own and delete the view. Passing its own window flags keeps it
    // a separate dialog window instead of a widget embedded in this one.
    m_view->setParent(this, m_view->windowFlags());
    resize(640, 600);
    auto *layout = new QVBoxLayout(this);
    m_topPanel = MakePanel(this, QStringLiteral("Panel1"));
    m_topPanel->hide();
    layout->addWidget(m_topPanel);
    m_gradeText = new QPlainTextEdit(this);
    m_gradeText->setObjectName(QStringLiteral("Memo1"));
    m_gradeText->setReadOnly(true);
    // Each report line stays on one text line; long lines scroll sideways instead of wrapping.
    m_gradeText->setLineWrapMode(QPlainTextEdit::NoWrap);
    layout->addWidget(m_gradeText, 1);

    QFrame *bottom = MakePanel(this, QStringLiteral("Panel2"));
    m_bottomRow = new QHBoxLayout(bottom);
    m_tableButton = new QPushButton(QStringLiteral("Táblázatos megtekintés"), bottom);
    m_tableButton->setObjectName(QStringLiteral("SpeedButton5"));
    m_exportButton = new QPushButton(QStringLiteral("Exportálás"), bottom);
    m_exportButton->setObjectName(QStringLiteral("BitBtn2"));
    m_closeButton = new QPushButton(QStringLiteral("&Ablak bezárása"), bottom);
    m_closeButton->setObjectName(QStringLiteral("BitBtn1"));
    m_bottomRow->addWidget(m_tableButton);
    m_bottomRow->addWidget(m_exportButton);
    m_bottomRow->addStretch(1);
    m_bottomRow->addWidget(m_closeButton);
    layout->addWidget(bottom);

    m_popup = new QMenu(this);
    connect(AddPopupCommand(this, m_popup, QStringLiteral("Táblázatos megtekintés")),
            &QAction::triggered, this, &StudentGradesWindow::showTableView);
    m_popup->addSeparator();
    AddFontCommands(this, m_popup, &StudentGradesWindow::increaseFont,
                    &StudentGradesWindow::decreaseFont, &StudentGradesWindow::chooseFont);
    PopupOn(m_popup, {m_gradeText});

    connect(m_tableButton, &QPushButton::clicked, this, &StudentGradesWindow::showTableView);
    connect(m_exportButton, &QPushButton::clicked, this, &GradeWindow::openExport);
    connect(m_closeButton, &QPushButton::clicked, this, &QWidget::close);
    // Without keepFontSetting, the box keeps its default font, and the setting is neither read nor
    // written by this window.
    if (m_keepFontSetting)
        setTextFont(SettingTextToFont(m_ctx.settings.Display));
}

StudentGradesWindow::~StudentGradesWindow() = default;

void StudentGradesWindow::showReport(const StudentGradeReport &report) {
    m_lines = report.Lines;
    m_gradeText->setPlainText(m_lines.join(QLatin1Char('\n')));
    // A new report is shown from its first line, not at the previous report's scroll position.
    m_gradeText->moveCursor(QTextCursor::Start);
    m_gradeText->verticalScrollBar()->setValue(0);
    m_view->fill(report.Table);
}

void StudentGradesWindow::showTableView() {
    m_dialogs.showModal(*m_view);
}

void StudentGradesWindow::setTextFont(const QFont &font) {
    m_gradeText->setFont(font);
    // Only with keepFontSetting is the font stored; otherwise a font change lasts only as long as
    // the window.
    if (m_keepFontSetting)
        m_ctx.settings.Display = FontToSettingText(font);
}

void StudentGradesWindow::increaseFont() {
    setTextFont(StepFont(m_gradeText->font(), 1));
}

void StudentGradesWindow::decreaseFont() {
    setTextFont(StepFont(m_gradeText->font(), -1));
}

void StudentGradesWindow::chooseFont() {
    if (const auto font = m_dialogs.chooseFont(m_gradeText->font(), this))
        setTextFont(m_clampChosenFont ? ClampFont(*font) : *font);
}

void StudentGradesWindow::showEvent(QShowEvent *event) {
    GradeWindow::showEvent(event);
    if (m_keepFontSetting)
        m_gradeText->setFont(SettingTextToFont(m_ctx.settings.Display));
}
