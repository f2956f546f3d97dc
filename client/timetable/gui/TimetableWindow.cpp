/*
 * Builds the window that the timetable kinds share and drives its loading. The week chooser and
 * the optional name selector both lead to loadSelectedWeek, which uses TimetableLoader to fill the
 * read-only text box with the day list and to rebuild the shared lesson grid, then records this
 * window as the grid's owner on the host. The host keeps one table view for all windows, so
 * showTableView and openExport first call claimLessonGrid, which reloads when another window built
 * the grid since. m_loading, m_retryPending and m_weekLoaded record a load under way, a load put
 * off behind a busy runner, and the last outcome; updateButtons recomputes the enabled states
 * after each change.
 */
#include "timetable/gui/TimetableWindow.h"

#include "base/gui/DialogSeam.h"
#include "base/gui/FontSteps.h"
#include "base/gui/InputLock.h"
#include "base/gui/PopupCommands.h"
#include "base/gui/PreviousNextChooser.h"
#include "base/gui/WidgetColours.h"
#include "base/gui/WindowPlacement.h"
#include "service/loaders/ServiceContext.h"
#include "timetable/SchoolWeeks.h"
#include "timetable/TimetableData.h"
#include "timetable/TimetableLoader.h"
#include "timetable/gui/TimetableExporter.h"
#include "timetable/gui/TimetableHost.h"
#include "timetable/gui/TimetableTableDialog.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

TimetableWindow::TimetableWindow(TimetableHost &host, TimetableKind kind, const QString &caption,
                                 const QString &objectName, const QString &tableButtonName,
                                 bool exportNeedsLines)
    : QWidget(nullptr, Qt::Window), m_host(host), m_kind(kind),
      m_exportNeedsLines(exportNeedsLines) {
    setObjectName(objectName);
    setWindowTitle(caption);
    // The main window's close ends the program even while a timetable window is open.
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(620, 560);
    buildWindow(tableButtonName);
    // Must run before updateButtons, which dereferences m_tableViewAction, created here.
    buildMenu();
    // The font comes from the shared Display setting; showEvent applies it again at each opening,
    // so a change made in another timetable window shows here too.
    setDayListFont(SettingTextToFont(ctx().settings.Display));
    updateButtons();
}

TimetableWindow::~TimetableWindow() = default;

ServiceContext &TimetableWindow::ctx() const {
    return m_host.context();
}

TimetableData &TimetableWindow::timetable() const {
    return m_host.timetable();
}

void TimetableWindow::buildWindow(const QString &tableButtonName) {
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(8);

    m_topPanel = MakePanel(this, QStringLiteral("Panel1"));
    auto *top = new QVBoxLayout(m_topPanel);
    top->setContentsMargins(8, 6, 8, 6);
    auto *weekRow = new QHBoxLayout();
    auto *weekLabel = new QLabel(QStringLiteral("Hét:"), m_topPanel);
    weekLabel->setMinimumWidth(110);
    weekRow->addWidget(weekLabel);
    m_weekChooser = new PreviousNextChooser(QString(), m_topPanel);
    m_weekChooser->setPartNames(QStringLiteral("Arrow1"), QStringLiteral("cbHetek"),
                                QStringLiteral("Arrow2"));
    m_weekChooser->setListSize(m_weekChooser->list()->maxVisibleItems(), 260);
    m_weekChooser->previousButton()->setToolTip(QStringLiteral("Előző hét"));
    m_weekChooser->nextButton()->setToolTip(QStringLiteral("Következő hét"));
    weekRow->addWidget(m_weekChooser, 1);
    top->addLayout(weekRow);
    // Left empty here; addNameSelector fills it in the windows that have a name selector, so the
    // own timetable shows only the week row.
    m_nameRow = new QHBoxLayout();
    top->addLayout(m_nameRow);
    layout->addWidget(m_topPanel);

    m_dayListBox = new QPlainTextEdit(this);
    m_dayListBox->setObjectName(QStringLiteral("Memo1"));
    m_dayListBox->setReadOnly(true);
    m_dayListBox->setLineWrapMode(QPlainTextEdit::NoWrap);
    layout->addWidget(m_dayListBox, 1);

    QFrame *bottomPanel = MakePanel(this, QStringLiteral("Panel2"));
    auto *bottom = new QHBoxLayout(bottomPanel);
    bottom->setContentsMargins(8, 6, 8, 6);
    m_hintImage = new QLabel(bottomPanel);
    m_hintImage->setObjectName(QStringLiteral("Image1"));
    m_hintImage->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(24, 24));
    m_hintImage->setToolTip(QStringLiteral("Használja a jobb egérgombot is!"));
    m_tableButton = new QPushButton(QStringLiteral("Táblázatos megtekintés"), bottomPanel);
    m_tableButton->setObjectName(tableButtonName);
    m_exportButton = new QPushButton(QStringLiteral("Exportálás"), bottomPanel);
    m_exportButton->setObjectName(QStringLiteral("BitBtn2"));
    m_bulkExportButton = new QPushButton(QStringLiteral("Tömeges export"), bottomPanel);
    m_bulkExportButton->setObjectName(QStringLiteral("btnAdmin"));
    // Stays hidden until setBulkMode shows it for a bulk opening with an exporter available.
    m_bulkExportButton->hide();
    m_closeButton = new QPushButton(QStringLiteral("&Ablak bezárása"), bottomPanel);
    m_closeButton->setObjectName(QStringLiteral("BitBtn1"));
    bottom->addWidget(m_hintImage);
    bottom->addWidget(m_tableButton);
    bottom->addWidget(m_exportButton);
    bottom->addWidget(m_bulkExportButton);
    bottom->addStretch(1);
    bottom->addWidget(m_closeButton);
    layout->addWidget(bottomPanel);

    // An arrow or the list: the chooser has moved to the week, which is then loaded.
    connect(m_weekChooser, &PreviousNextChooser::currentIndexChanged, this,
            [this] { loadSelectedWeek(); });
    connect(m_tableButton, &QPushButton::clicked, this, &TimetableWindow::showTableView);
    connect(m_exportButton, &QPushButton::clicked, this, &TimetableWindow::openExport);
    connect(m_bulkExportButton, &QPushButton::clicked, this, &TimetableWindow::openBulkExport);
    connect(m_closeButton, &QPushButton::clicked, this, &QWidget::close);
}

void TimetableWindow::buildMenu() {
    m_popup = new QMenu(this);
    m_tableViewAction = AddPopupCommand(this, m_popup, QStringLiteral("Táblázatos megtekintés"));
    m_popup->addSeparator();
    AddFontCommands(this, m_popup, &TimetableWindow::increaseFont, &TimetableWindow::decreaseFont,
                    &TimetableWindow::chooseFont);
    connect(m_tableViewAction, &QAction::triggered, this, &TimetableWindow::showTableView);
    PopupOn(m_popup, {this, m_dayListBox});
}

void TimetableWindow::addNameSelector(QComboBox *selector, const QString &name,
                                      const QString &label) {
    m_nameSelector = selector;
    selector->setParent(m_topPanel);
    selector->setObjectName(name);
    selector->setMaxVisibleItems(20);
    auto *caption = new QLabel(label, m_topPanel);
    caption->setMinimumWidth(110);
    m_nameRow->addWidget(caption);
    m_nameRow->addSpacing(34); // under the week selector, past the "previous" arrow
    m_nameRow->addWidget(selector, 1);
    m_nameRow->addSpacing(34);
    // Each change of name reloads; fillNamesOnce blocks this signal while filling, so filling
    // loads nothing.
    connect(selector, &QComboBox::currentIndexChanged, this, [this] { loadSelectedWeek(); });
    updateButtons();
}

void TimetableWindow::fillNamesOnce(const QStringList &names) {
    // A reopened window keeps its list and its selected name, because names are added only while
    // the selector is empty.
    if (!m_nameSelector || m_nameSelector->count() > 0)
        return;
    // Blocked because adding items to an empty combo box selects item 0, which would load a
    // timetable nobody picked; the index is then reset to -1.
    const QSignalBlocker quiet(m_nameSelector);
    m_nameSelector->addItems(names);
    m_nameSelector->setCurrentIndex(-1);
    updateButtons();
}

QString TimetableWindow::nameAt(int index) const {
    return m_nameSelector ? m_nameSelector->itemText(index) : QString();
}

void TimetableWindow::fillWeeks(const SchoolWeeks &weeks) {
    // A week is already chosen from an earlier opening: the user's week is kept.
    if (m_weekChooser->currentIndex() >= 0)
        return;
    // No load is triggered here; openOwnTimetable loads explicitly, and named windows wait for a
    // name.
    const QSignalBlocker quiet(m_weekChooser);
    m_weekChooser->setItems(weeks.SchoolWeekList);
    // With no weeks the chooser stays unselected and loadSelectedWeek does nothing.
    if (!weeks.isEmpty())
        m_weekChooser->setCurrentIndex(weeks.CurrentWeekIndex);
    updateButtons();
}

void TimetableWindow::loadSelectedWeek() {
    // A nested call while a load runs is a no-op, so one load never starts inside another.
    if (m_loading)
        return;
    // A request of its own (the keep-alive) may be running: the runner would refuse this one
    // and the window would show an empty week. Load once it is done.
    if (ctx().runner.busyFlag()) {
        // Cleared so that selectName reports that the requested week is not shown yet.
        m_weekLoaded = false;
        // Only one timer is pending at a time; changes made meanwhile fold into it, and the retry
        // reads the selection when it fires. With RetryInterval 50 and a runner busy for 120 ms,
        // the tries at 50 and 100 ms reschedule and the one at 150 ms loads.
        if (!m_retryPending) {
            m_retryPending = true;
            QTimer::singleShot(RetryInterval, this, [this] {
                m_retryPending = false;
                loadSelectedWeek();
            });
        }
        return;
    }
    const int week = m_weekChooser->currentIndex();
    if (week < 0)
        return;
    QString id;
    // The own timetable has no selector and sends an empty id.
    if (m_nameSelector) {
        const int index = m_nameSelector->currentIndex();
        if (index < 0)
            return;
        // Recorded before the request, so selectName compares against the name this load was for.
        m_name = nameAt(index);
        id = selectedId();
    }
    m_loading = true;
    {
        // The chooser as a whole: its arrows keep their own states for afterwards.
        const InputLock lock(
            {m_weekChooser, m_nameSelector, m_tableButton, m_exportButton, m_bulkExportButton});
        TimetableLoader loader(ctx().runner, ctx().session, ctx().messages, timetable());
        // One line per day-list entry; dayListLines splits the text back on the same newline.
        m_dayListBox->setPlainText(loader.LoadDayList(m_kind, week, id).join(QLatin1Char('\n')));
        // Only the day list's outcome counts; the lesson grid is built below either way.
        m_weekLoaded = !loader.dayListFailed();
        // A new week starts scrolled to its first line, not where the previous one was left.
        m_dayListBox->moveCursor(QTextCursor::Start);
        m_dayListBox->verticalScrollBar()->setValue(0);
        loader.BuildLessonGrid(m_kind);
        // Other windows compare against this in claimLessonGrid and reload when they are not the
        // owner.
        m_host.setGridOwner(this);
        // The table view is refilled even when it is not shown, so it always matches the owner's
        // grid.
        m_host.view().fillGrid();
    }
    m_loading = false;
    // The export button depends on whether the new day list is empty.
    updateButtons();
}

bool TimetableWindow::hasSelection() const {
    return m_weekChooser->currentIndex() >= 0 &&
           (!m_nameSelector || m_nameSelector->currentIndex() >= 0);
}

void TimetableWindow::updateButtons() {
    // Without a week and a name there is no timetable of this window to show.
    m_tableButton->setEnabled(hasSelection());
    m_tableViewAction->setEnabled(hasSelection());
    // The own timetable passes false and can export at any time; the other windows need a
    // non-empty day list.
    m_exportButton->setEnabled(!m_exportNeedsLines || !m_dayListBox->document()->isEmpty());
    // isHidden reflects the explicit hide, so a hidden bulk button is also kept disabled.
    m_bulkExportButton->setEnabled(!m_bulkExportButton->isHidden() && m_exportButton->isEnabled());
}

QToolButton *TimetableWindow::previousWeekButton() const {
    return m_weekChooser->previousButton();
}

QToolButton *TimetableWindow::nextWeekButton() const {
    return m_weekChooser->nextButton();
}

void TimetableWindow::showPreviousWeek() {
    m_weekChooser->stepPrevious();
}

void TimetableWindow::showNextWeek() {
    m_weekChooser->stepNext();
}

int TimetableWindow::stepWeek(int direction) {
    if (direction == 1)
        showNextWeek();
    else
        showPreviousWeek();
    return m_weekChooser->currentIndex();
}

QStringList TimetableWindow::dayListLines() const {
    // An empty box gives an empty list: splitting an empty string would give one empty line.
    const QString text = m_dayListBox->toPlainText();
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

bool TimetableWindow::selectName(int index, const QString &name) {
    // During a load, loadSelectedWeek would return without loading, so the request is refused at
    // once.
    if (!m_nameSelector || m_loading)
        return false;
    // Two teachers may share a name: the row of the list is the item, the name only checks it.
    if (index < 0 || nameAt(index) != name)
        index = m_nameSelector->findText(name, Qt::MatchExactly);
    if (index < 0)
        return false;
    {
        // Blocked so the index change does not load through the signal as well as through the
        // explicit call below.
        const QSignalBlocker quiet(m_nameSelector);
        m_nameSelector->setCurrentIndex(index);
    }
    loadSelectedWeek();
    // A busy runner leaves m_weekLoaded false and m_retryPending true, so this is false although
    // the timer still loads the week later.
    return m_weekLoaded && !m_retryPending && m_name == name;
}

void TimetableWindow::claimLessonGrid() {
    // Loads only when another window (or none yet) built the shared grid last.
    if (m_host.gridOwner() != this)
        loadSelectedWeek();
}

void TimetableWindow::showTableView() {
    if (!hasSelection())
        return;
    claimLessonGrid();
    TimetableTableDialog &view = m_host.view();
    view.setWindowTitle(viewCaption());
    // Filled even when no reload happened, so the view shows the grid with its current cut rule.
    view.fillGrid();
    m_host.dialogs().showModal(view);
}

void TimetableWindow::setDayListFont(const QFont &font) {
    m_dayListBox->setFont(font);
}

void TimetableWindow::increaseFont() {
    const QFont font = StepFont(m_dayListBox->font(), 1);
    setDayListFont(font);
    // Stored at once, so every window picks the size up at its next showEvent.
    ctx().settings.Display = FontToSettingText(font);
}

void TimetableWindow::decreaseFont() {
    const QFont font = StepFont(m_dayListBox->font(), -1);
    setDayListFont(font);
    ctx().settings.Display = FontToSettingText(font);
}

void TimetableWindow::chooseFont() {
    std::optional<QFont> font = m_host.dialogs().chooseFont(m_dayListBox->font(), this);
    if (!font)
        return;
    *font = ClampFont(*font);
    setDayListFont(*font);
    ctx().settings.Display = FontToSettingText(*font);
}

void TimetableWindow::setBulkMode(bool bulk) {
    m_bulk = bulk;
    // The bulk export runs the export dialog's action, so it is offered only with one.
    m_bulkExportButton->setHidden(!(bulk && m_host.exporter()));
    updateButtons();
}

void TimetableWindow::openExport() {
    if (TimetableExporter *exporter = m_host.exporter()) {
        // The exporter works on the shared lesson grid, so it must hold this window's week first.
        claimLessonGrid();
        exporter->open(*this);
    } else {
        ctx().messages.ShowNotReady();
    }
}

void TimetableWindow::openBulkExport() {
    m_host.openBulkExport(*this);
}

void TimetableWindow::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    CentreOnce(this, m_placed);
    // Colours and font are applied at each showing, so settings changed while the window was
    // hidden take effect.
    ApplyWindowColours(this, ctx().settings);
    setDayListFont(SettingTextToFont(ctx().settings.Display));
}

void TimetableWindow::closeEvent(QCloseEvent *event) {
    m_host.setRoleMenus(true);
    // A negative index turns into a very large size_t here and fails the bound check, as an index
    // past the last setting does.
    const auto index = static_cast<size_t>(m_cutRuleIndex);
    if (index < ctx().settings.Vagas.size())
        ctx().settings.Vagas[index] = m_host.view().cutRuleString();
    event->accept(); // hidden, not destroyed: the window keeps its state for the next opening
}
