#include "timetable/gui/TimetableWindow.h"

#include "base/gui/DialogSeam.h"
#include "base/gui/FontSteps.h"
#include "base/gui/InputLock.h"
#include "base/gui/WidgetColours.h"
#include "service/loaders/ServiceContext.h"
#include "timetable/SchoolWeeks.h"
#include "timetable/TimetableData.h"
#include "timetable/TimetableLoader.h"
#include "timetable/WeekStep.h"
#include "timetable/gui/TimetableExporter.h"
#include "timetable/gui/TimetableHost.h"
#include "timetable/gui/TimetableTableDialog.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QToolButton *arrowButton(QWidget *parent, Qt::ArrowType arrow, const QString &name,
                         const QString &hint) {
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setArrowType(arrow);
    button->setToolTip(hint);
    button->setAutoRaise(false);
    button->setFixedSize(28, 26);
    return button;
}

} // namespace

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
    buildMenu();
    setMemoFont(SettingTextToFont(ctx().settings.Display));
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

    m_topPanel = new QFrame(this);
    m_topPanel->setObjectName(QStringLiteral("Panel1"));
    m_topPanel->setFrameShape(QFrame::StyledPanel);
    auto *top = new QVBoxLayout(m_topPanel);
    top->setContentsMargins(8, 6, 8, 6);
    auto *weekRow = new QHBoxLayout();
    auto *weekLabel = new QLabel(QStringLiteral("Hét:"), m_topPanel);
    weekLabel->setMinimumWidth(110);
    weekRow->addWidget(weekLabel);
    Arrow1 = arrowButton(m_topPanel, Qt::LeftArrow, QStringLiteral("Arrow1"),
                         QStringLiteral("Előző hét"));
    cbHetek = new QComboBox(m_topPanel);
    cbHetek->setObjectName(QStringLiteral("cbHetek"));
    cbHetek->setMinimumWidth(260);
    Arrow2 = arrowButton(m_topPanel, Qt::RightArrow, QStringLiteral("Arrow2"),
                         QStringLiteral("Következő hét"));
    weekRow->addWidget(Arrow1);
    weekRow->addWidget(cbHetek, 1);
    weekRow->addWidget(Arrow2);
    top->addLayout(weekRow);
    m_nameRow = new QHBoxLayout();
    top->addLayout(m_nameRow);
    layout->addWidget(m_topPanel);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    layout->addWidget(Memo1, 1);

    auto *bottomPanel = new QFrame(this);
    bottomPanel->setObjectName(QStringLiteral("Panel2"));
    bottomPanel->setFrameShape(QFrame::StyledPanel);
    auto *bottom = new QHBoxLayout(bottomPanel);
    bottom->setContentsMargins(8, 6, 8, 6);
    picture = new QLabel(bottomPanel);
    picture->setObjectName(QStringLiteral("Image1"));
    picture->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(24, 24));
    picture->setToolTip(QStringLiteral("Használja a jobb egérgombot is!"));
    tableButton = new QPushButton(QStringLiteral("Táblázatos megtekintés"), bottomPanel);
    tableButton->setObjectName(tableButtonName);
    BitBtn2 = new QPushButton(QStringLiteral("Exportálás"), bottomPanel);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    btnAdmin = new QPushButton(QStringLiteral("Tömeges export"), bottomPanel);
    btnAdmin->setObjectName(QStringLiteral("btnAdmin"));
    btnAdmin->hide();
    BitBtn1 = new QPushButton(QStringLiteral("&Ablak bezárása"), bottomPanel);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    bottom->addWidget(picture);
    bottom->addWidget(tableButton);
    bottom->addWidget(BitBtn2);
    bottom->addWidget(btnAdmin);
    bottom->addStretch(1);
    bottom->addWidget(BitBtn1);
    layout->addWidget(bottomPanel);

    connect(cbHetek, &QComboBox::currentIndexChanged, this, [this] { cbHetekChange(); });
    connect(Arrow1, &QToolButton::clicked, this, &TimetableWindow::Arrow1Click);
    connect(Arrow2, &QToolButton::clicked, this, &TimetableWindow::Arrow2Click);
    connect(tableButton, &QPushButton::clicked, this, &TimetableWindow::ShowTableView);
    connect(BitBtn2, &QPushButton::clicked, this, &TimetableWindow::exportClick);
    connect(btnAdmin, &QPushButton::clicked, this, &TimetableWindow::bulkExportClick);
    connect(BitBtn1, &QPushButton::clicked, this, &QWidget::close);
}

void TimetableWindow::buildMenu() {
    popup = new QMenu(this);
    auto add = [this](const QString &caption, const QKeySequence &keys) {
        auto *action = new QAction(caption, this);
        if (!keys.isEmpty())
            action->setShortcut(keys);
        addAction(action); // the shortcuts work anywhere in the window
        popup->addAction(action);
        return action;
    };
    MenuItem1 = add(QStringLiteral("Táblázatos megtekintés"), QKeySequence());
    popup->addSeparator();
    QAction *bigger = add(QStringLiteral("Betűméret növelése"), QKeySequence(Qt::Key_F4));
    QAction *smaller = add(QStringLiteral("Betűméret csökkentése"), QKeySequence(Qt::Key_F2));
    QAction *choose = add(QStringLiteral("Font beállítása"), QKeySequence(Qt::Key_F3));
    connect(MenuItem1, &QAction::triggered, this, &TimetableWindow::ShowTableView);
    connect(bigger, &QAction::triggered, this, &TimetableWindow::IncreaseFont);
    connect(smaller, &QAction::triggered, this, &TimetableWindow::DecreaseFont);
    connect(choose, &QAction::triggered, this, &TimetableWindow::ChooseFont);
    for (QWidget *target : {static_cast<QWidget *>(this), static_cast<QWidget *>(Memo1)}) {
        target->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(target, &QWidget::customContextMenuRequested, this,
                [this, target](const QPoint &at) { popup->popup(target->mapToGlobal(at)); });
    }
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
    connect(selector, &QComboBox::currentIndexChanged, this, [this] { cbHetekChange(); });
    updateButtons();
}

void TimetableWindow::FillNamesOnce(const QStringList &names) {
    if (!m_nameSelector || m_nameSelector->count() > 0)
        return;
    const QSignalBlocker quiet(m_nameSelector);
    m_nameSelector->addItems(names);
    m_nameSelector->setCurrentIndex(-1);
    updateButtons();
}

QString TimetableWindow::nameAt(int index) const {
    return m_nameSelector ? m_nameSelector->itemText(index) : QString();
}

void TimetableWindow::FillWeeks(const SchoolWeeks &weeks) {
    if (cbHetek->currentIndex() >= 0)
        return;
    const QSignalBlocker quiet(cbHetek);
    cbHetek->clear();
    cbHetek->addItems(weeks.SchoolWeekList);
    cbHetek->setCurrentIndex(weeks.isEmpty() ? -1 : weeks.CurrentWeekIndex);
    updateButtons();
}

void TimetableWindow::cbHetekChange() {
    if (m_loading)
        return;
    // A request of its own (the keep-alive) may be running: the runner would refuse this one
    // and the window would show an empty week. Load once it is done.
    if (ctx().runner.busyFlag()) {
        m_weekLoaded = false;
        if (!m_retryPending) {
            m_retryPending = true;
            QTimer::singleShot(RetryInterval, this, [this] {
                m_retryPending = false;
                cbHetekChange();
            });
        }
        return;
    }
    const int week = cbHetek->currentIndex();
    if (week < 0)
        return;
    QString id;
    if (m_nameSelector) {
        const int index = m_nameSelector->currentIndex();
        if (index < 0)
            return;
        m_name = nameAt(index);
        id = selectedId();
    }
    m_loading = true;
    {
        const InputLock lock(
            {cbHetek, m_nameSelector, Arrow1, Arrow2, tableButton, BitBtn2, btnAdmin});
        TimetableLoader loader(ctx().runner, ctx().session, ctx().messages, timetable());
        Memo1->setPlainText(loader.LoadDayList(m_kind, week, id).join(QLatin1Char('\n')));
        m_weekLoaded = !loader.dayListFailed();
        Memo1->moveCursor(QTextCursor::Start);
        Memo1->verticalScrollBar()->setValue(0);
        loader.BuildLessonGrid(m_kind);
        m_host.setGridOwner(this);
        m_host.view().RenderTimetableView();
    }
    m_loading = false;
    updateButtons();
}

bool TimetableWindow::hasSelection() const {
    return cbHetek->currentIndex() >= 0 && (!m_nameSelector || m_nameSelector->currentIndex() >= 0);
}

void TimetableWindow::updateButtons() {
    const int index = cbHetek->currentIndex();
    // Without a week and a name there is no timetable of this window to show.
    tableButton->setEnabled(hasSelection());
    MenuItem1->setEnabled(hasSelection());
    Arrow1->setEnabled(PreviousWeekEnabled(index, cbHetek->count()));
    Arrow2->setEnabled(NextWeekEnabled(index, cbHetek->count()));
    BitBtn2->setEnabled(!m_exportNeedsLines || !Memo1->document()->isEmpty());
    btnAdmin->setEnabled(!btnAdmin->isHidden() && BitBtn2->isEnabled());
}

void TimetableWindow::selectWeek(int index) {
    if (index == cbHetek->currentIndex())
        return;
    {
        const QSignalBlocker quiet(cbHetek);
        cbHetek->setCurrentIndex(index);
    }
    cbHetekChange();
    updateButtons();
}

void TimetableWindow::Arrow1Click() {
    StepWeek(0);
}

void TimetableWindow::Arrow2Click() {
    StepWeek(1);
}

int TimetableWindow::StepWeek(int direction) {
    selectWeek(::StepWeek(cbHetek->currentIndex(), cbHetek->count(), direction));
    return cbHetek->currentIndex();
}

QStringList TimetableWindow::dayListLines() const {
    const QString text = Memo1->toPlainText();
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

bool TimetableWindow::SelectName(int index, const QString &name) {
    if (!m_nameSelector || m_loading)
        return false;
    // Two teachers may share a name: the row of the list is the item, the name only checks it.
    if (index < 0 || nameAt(index) != name)
        index = m_nameSelector->findText(name, Qt::MatchExactly);
    if (index < 0)
        return false;
    {
        const QSignalBlocker quiet(m_nameSelector);
        m_nameSelector->setCurrentIndex(index);
    }
    cbHetekChange();
    return m_weekLoaded && !m_retryPending && m_name == name;
}

void TimetableWindow::ClaimLessonGrid() {
    if (m_host.gridOwner() != this)
        cbHetekChange();
}

void TimetableWindow::ShowTableView() {
    if (!hasSelection())
        return;
    ClaimLessonGrid();
    TimetableTableDialog &view = m_host.view();
    view.setWindowTitle(viewCaption());
    view.RenderTimetableView();
    m_host.dialogs().showModal(view);
}

void TimetableWindow::setMemoFont(const QFont &font) {
    Memo1->setFont(font);
}

void TimetableWindow::IncreaseFont() {
    const QFont font = StepFont(Memo1->font(), 1);
    setMemoFont(font);
    ctx().settings.Display = FontToSettingText(font);
}

void TimetableWindow::DecreaseFont() {
    const QFont font = StepFont(Memo1->font(), -1);
    setMemoFont(font);
    ctx().settings.Display = FontToSettingText(font);
}

void TimetableWindow::ChooseFont() {
    std::optional<QFont> font = m_host.dialogs().chooseFont(Memo1->font(), this);
    if (!font)
        return;
    *font = ClampFont(*font);
    setMemoFont(*font);
    ctx().settings.Display = FontToSettingText(*font);
}

void TimetableWindow::setBulkMode(bool bulk) {
    m_bulk = bulk;
    // The bulk export runs the export dialog's action, so it is offered only with one.
    btnAdmin->setHidden(!(bulk && m_host.exporter()));
    updateButtons();
}

void TimetableWindow::exportClick() {
    if (TimetableExporter *exporter = m_host.exporter()) {
        ClaimLessonGrid();
        exporter->open(*this);
    } else {
        ctx().messages.ShowNotReady();
    }
}

void TimetableWindow::bulkExportClick() {
    m_host.OpenBulk(*this);
}

void TimetableWindow::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    // Later openings keep the place the user moved the window to.
    if (!m_placed) {
        m_placed = true;
        if (const QScreen *screen = QGuiApplication::primaryScreen())
            move(screen->availableGeometry().center() - rect().center());
    }
    QList<QWidget *> panels;
    for (QFrame *panel : findChildren<QFrame *>(Qt::FindDirectChildrenOnly))
        if (panel != Memo1)
            panels.append(panel);
    ApplyWindowColours(this, panels, ctx().settings);
    setMemoFont(SettingTextToFont(ctx().settings.Display));
}

void TimetableWindow::closeEvent(QCloseEvent *event) {
    m_host.SetRoleMenus(true);
    const auto index = static_cast<size_t>(m_cutRuleIndex);
    if (index < ctx().settings.Vagas.size())
        ctx().settings.Vagas[index] = m_host.view().MakeCutRuleString();
    event->accept(); // hidden, not destroyed: the window keeps its state for the next opening
}
