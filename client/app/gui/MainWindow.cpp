/*
 * Builds the main window's user panel, its menu bar from the MainMenuEntries table and its status
 * bar, and runs menu commands through a gate. A command starts only when no other command and no
 * runner request is at work; otherwise it is queued, and a 200 ms timer retries it. Commands and
 * close steps are closures registered from outside, and a keep-alive closure runs every 3.7
 * seconds once started. On first show, a deferred step parses the command line and may start
 * sign-in; closing shuts the other top-level windows before the settings are saved.
 */
#include "app/gui/MainWindow.h"

#include "app/AppContext.h"
#include "base/gui/WidgetColours.h"
#include "platform/Platform.h"
#include "update/UpdateCheck.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRandomGenerator>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>

// setRemainingTime compares against this exact text, so the next remaining-time update clears only
// this note.
const QString MainWindow::ConnectionLostText =
    QStringLiteral("Megszakadt a kapcsolat a szerverrel!");

namespace {

// How often a waiting command looks whether the request before it has ended.
constexpr int kWaitingRetryMs = 200;

// Whether the user could choose the action now: it and every menu above it enabled and shown.
bool reachable(const QAction *act) {
    // A disabled or hidden action fails at once. Otherwise the first menu among the action's
    // associated objects decides, through its own menu action, recursively up to the bar. An
    // action with no menu owner counts as reachable.
    if (!act->isEnabled() || !act->isVisible())
        return false;
    for (QObject *owner : act->associatedObjects())
        if (const auto *menu = qobject_cast<const QMenu *>(owner))
            return reachable(menu->menuAction());
    return true;
}

constexpr int kClientWidth = 590;
constexpr int kClientHeight = 292;
constexpr int kFieldLeft = 110;

// Builds a sunken white field with black text at a fixed position; its text can be selected with
// the mouse but not edited.
QLabel *valueField(QWidget *parent, int x, int y, int w, int h = 21) {
    auto *field = new QLabel(parent);
    field->setGeometry(x, y, w, h);
    field->setFrameShape(QFrame::Panel);
    field->setFrameShadow(QFrame::Sunken);
    field->setAutoFillBackground(true);
    QPalette pal = field->palette();
    pal.setColor(QPalette::Window, Qt::white);
    pal.setColor(QPalette::WindowText, Qt::black);
    field->setPalette(pal);
    field->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return field;
}

void caption(QWidget *parent, const QString &text, int y) {
    auto *label = new QLabel(text, parent);
    // Captions are right-aligned in a 94-pixel strip from x 8 to x 102, which leaves 8 pixels
    // before the field column at 110.
    label->setGeometry(8, y, kFieldLeft - 16, 21);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

} // namespace

MainWindow::MainWindow(AppContext &ctx, const QStringList &arguments, QWidget *parent)
    : QMainWindow(parent), m_ctx(ctx), m_arguments(arguments) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Zenobit"));
    auto *central = new QWidget(this);
    setCentralWidget(central);
    PaintBackground(central, WinColor(ctx.settings.Color1));
    buildPanel();
    buildMenu();
    buildStatusBar();
    m_waitingTimer.setInterval(kWaitingRetryMs);
    connect(&m_waitingTimer, &QTimer::timeout, this, &MainWindow::runWaitingCommands);
    m_keepAliveTimer.setInterval(3700);
    // The timer may tick before a keep-alive closure is set; the check makes those ticks do
    // nothing.
    connect(&m_keepAliveTimer, &QTimer::timeout, this, [this] {
        if (m_keepAlive)
            m_keepAlive();
    });

    // The menu bar's height is added to the designed client height; for a 24-pixel bar the window
    // becomes 292 + 24 = 316 tall.
    const int menuHeight = menuBar()->sizeHint().height();
    setMinimumSize(480, 276);
    setMaximumSize(800, 500);
    resize(kClientWidth, kClientHeight + menuHeight);
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // Centres the window on the primary screen's available area; without a screen it keeps its
        // default position.
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
}

void MainWindow::buildPanel() {
    m_userPanel = new QFrame(centralWidget());
    m_userPanel->setObjectName(QStringLiteral("Panel1"));
    m_userPanel->setFrameShape(QFrame::StyledPanel);
    // The panel is 590 − 8 − 15 = 567 wide, leaving the same 15-pixel right margin that
    // resizeEvent keeps.
    m_userPanel->setGeometry(8, 8, kClientWidth - 8 - 15, 230);
    PaintBackground(m_userPanel, WinColor(m_ctx.settings.Color2));

    auto *title = new QLabel(QStringLiteral("Bejelentkezési adatok"), m_userPanel);
    QFont bold(QStringLiteral("Arial"), 12);
    bold.setBold(true);
    title->setFont(bold);
    title->setGeometry(12, 6, 300, 24);

    caption(m_userPanel, QStringLiteral("Név:"), 36);
    m_nameField = valueField(m_userPanel, kFieldLeft, 36, 300);
    caption(m_userPanel, QStringLiteral("Azonosító:"), 62);
    m_loginNameField = valueField(m_userPanel, kFieldLeft, 62, 160);
    m_roleField = valueField(m_userPanel, kFieldLeft + 170, 62, 160);
    caption(m_userPanel, QStringLiteral("Intézmény:"), 88);
    m_instituteField = valueField(m_userPanel, kFieldLeft, 88, 300, 40);
    // The institute field is a 40-pixel frame with a word-wrapping label 3 pixels inside it, so a
    // long name can take two lines. showInstitute writes to this label, not to the frame.
    m_instituteName = new QLabel(m_instituteField);
    m_instituteName->setWordWrap(true);
    m_instituteName->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_instituteName->setGeometry(3, 2, 294, 36);
    caption(m_userPanel, QStringLiteral("OM:"), 134);
    m_omCodeField = valueField(m_userPanel, kFieldLeft, 134, 100);
    caption(m_userPanel, QStringLiteral("Város:"), 160);
    m_cityField = valueField(m_userPanel, kFieldLeft, 160, 300);
    caption(m_userPanel, QStringLiteral("URL:"), 186);
    m_urlField = valueField(m_userPanel, kFieldLeft, 186, 300);
    m_instituteField->setObjectName(QStringLiteral("StaticText1"));
    m_cityField->setObjectName(QStringLiteral("StaticText2"));
    m_urlField->setObjectName(QStringLiteral("StaticText3"));
    m_omCodeField->setObjectName(QStringLiteral("StaticText4"));
    m_nameField->setObjectName(QStringLiteral("StaticText5"));
    m_loginNameField->setObjectName(QStringLiteral("StaticText7"));
    m_roleField->setObjectName(QStringLiteral("StaticText8"));
}

QAction *MainWindow::addCommand(QMenu *menu, const MainMenuEntry &entry) {
    // The caption is read as UTF-8 for its accented letters, while the object name and the
    // shortcut are read as Latin-1.
    QAction *act = menu->addAction(QString::fromUtf8(entry.caption));
    act->setObjectName(QString::fromLatin1(entry.objectName));
    if (entry.shortcut)
        act->setShortcut(QKeySequence::fromString(QString::fromLatin1(entry.shortcut),
                                                  QKeySequence::PortableText));
    act->setEnabled(entry.enabledAtStart);
    const MenuCommand command = entry.command;
    // A trigger goes through runCommand rather than straight to the closure, so a menu click is
    // subject to the busy gate and can be queued.
    connect(act, &QAction::triggered, this, [this, command] { runCommand(command); });
    // Each command maps to one action; if the table listed a command twice, the later action would
    // replace the earlier one here.
    m_actions[command] = act;
    return act;
}

void MainWindow::buildMenu() {
    // The menu open at each level while the table is read top to bottom.
    std::vector<QMenu *> open;
    for (const MainMenuEntry &entry : MainMenuEntries()) {
        // Trimming the stack to the row's level drops every menu at that level or deeper, so
        // back() is the menu one level up. For "Osztályok" at level 2, the stack is [Iskolai
        // infók, Listák] and its parent is Listák.
        open.resize(size_t(entry.level));
        QMenu *parent = entry.level > 0 ? open.back() : nullptr;
        switch (entry.kind) {
        case MainMenuEntry::Menu: {
            const QString title = QString::fromUtf8(entry.caption);
            QMenu *menu = parent ? parent->addMenu(title) : menuBar()->addMenu(title);
            menu->setObjectName(QString::fromLatin1(entry.objectName));
            // Only menus with a role are recorded; this map is how hideRoleMenus, showRoleMenus
            // and setRoleMenusEnabled find them.
            if (entry.role != RoleMenu::None)
                m_roleMenus[entry.role] = menu;
            open.push_back(menu);
            break;
        }
        case MainMenuEntry::Command:
            addCommand(parent, entry);
            break;
        case MainMenuEntry::Separator:
            parent->addSeparator();
            break;
        }
    }
    // Every role menu starts hidden, and showRoleMenus reveals those of the signed-in role.
    hideRoleMenus();

    // Only Quit, Manual and Tips are bound here. Every other command waits for a closure from
    // setCommand and shows the not-ready message until it gets one.
    setCommand(MenuCommand::Quit, [this] { close(); });
    setCommand(MenuCommand::Manual, [this] {
        openManual(
            QStringLiteral("Zenobit.pdf"), QStringLiteral("Sy01003"),
            QStringLiteral("Nem találom a Zenobit.pdf file!\rTöltse le a frissítő szerverről."));
    });
    setCommand(MenuCommand::Tips, [this] {
        openManual(QStringLiteral("ZenobitTipp.pdf"), QStringLiteral("Sy01004"),
                   QStringLiteral(
                       "Nem találom a ZenobitTipp.pdf file!\rTöltse le a frissítő szerverről."));
    });
}

void MainWindow::buildStatusBar() {
    QStatusBar *bar = statusBar();
    m_versionCaption = new QLabel(QStringLiteral("Verzió:"), bar);
    m_versionCaption->setFixedWidth(50);
    m_versionCaption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    bar->addWidget(m_versionCaption);

    m_versionLabel = new QLabel(QStringLiteral(" ") + QString::fromLatin1(programVersion), bar);
    m_versionLabel->setFixedWidth(80);
    m_versionLabel->setFrameShape(QFrame::Panel);
    m_versionLabel->setFrameShadow(QFrame::Sunken);
    bar->addWidget(m_versionLabel);

    // Notes go between the version and the remaining time.
    m_statusNoteLabel = new QLabel(bar);
    m_statusNoteLabel->setObjectName(QStringLiteral("statusNote"));
    // With stretch 1, the note takes all spare width and pushes the remaining-time label to the
    // right end.
    bar->addWidget(m_statusNoteLabel, 1);

    m_remainingTimeLabel = new QLabel(bar);
    m_remainingTimeLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // As wide as its text, at least 70 pixels.
    m_remainingTimeLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    m_remainingTimeLabel->setMinimumWidth(70);
    bar->addWidget(m_remainingTimeLabel);
}

void MainWindow::setCommand(MenuCommand command, std::function<void()> run) {
    m_commands[command] = std::move(run);
}

bool MainWindow::hasWork(MenuCommand command) const {
    const auto it = m_commands.find(command);
    // An empty std::function also counts as no work, so it too leads to the not-ready message.
    return it != m_commands.end() && it->second;
}

void MainWindow::addCloseStep(std::function<void()> step) {
    m_closeSteps.push_back(std::move(step));
}

QAction *MainWindow::action(MenuCommand command) const {
    const auto it = m_actions.find(command);
    return it == m_actions.end() ? nullptr : it->second;
}

QAction *MainWindow::action(const QString &objectName) const {
    for (const auto &[command, act] : m_actions)
        if (act->objectName() == objectName)
            return act;
    return nullptr;
}

QMenu *MainWindow::roleMenu(RoleMenu role) const {
    const auto it = m_roleMenus.find(role);
    return it == m_roleMenus.end() ? nullptr : it->second;
}

bool MainWindow::canStartCommand() const {
    // m_commandAtWork covers a command still inside its closure, and the runner's flag covers a
    // request at work; either one blocks a new start.
    return !m_commandAtWork && !m_ctx.runner.busyFlag();
}

QString MainWindow::commandCaption(MenuCommand command) const {
    // The command must have a menu action, since action() is used here without a check. Ampersands
    // are dropped, so "&Kilépés" reads "Kilépés" in the status note.
    return action(command)->text().remove(QLatin1Char('&'));
}

void MainWindow::runCommand(MenuCommand command) {
    // A request at work (the keep-alive, a week still loading) or a command waiting for its
    // own would refuse or spoil this one: it starts as soon as they have ended.
    if (!canStartCommand() || !m_waiting.isEmpty()) {
        // A command chosen again while it waits is queued only once.
        if (!m_waiting.contains(command))
            m_waiting.append(command);
        setStatusNote(QStringLiteral("„%1” a folyamatban lévő kérés után indul...")
                          .arg(commandCaption(command)));
        m_waitingTimer.start();
        return;
    }
    execute(command);
}

void MainWindow::execute(MenuCommand command) {
    if (!hasWork(command)) {
        m_ctx.messages.ShowNotReady();
        return;
    }
    // The flag stays set while the closure runs, so a command chosen meanwhile (for example from a
    // dialog's nested event loop) is queued rather than run inside it.
    m_commandAtWork = true;
    m_commands.at(command)();
    m_commandAtWork = false;
}

void MainWindow::runWaitingCommands() {
    // Drains the queue in order while starting is allowed; if the gate closes again, the rest
    // stays queued for the next tick.
    while (!m_waiting.isEmpty() && canStartCommand()) {
        const MenuCommand command = m_waiting.takeFirst();
        // Meanwhile a data window may have closed the menus: then it is not the user's choice
        // any more, but the user is told rather than left guessing.
        if (!reachable(action(command))) {
            setStatusNote(QStringLiteral("„%1” nem indult el: a menüpont közben nem elérhető.")
                              .arg(commandCaption(command)));
            continue;
        }
        setStatusNote(QString());
        execute(command);
    }
    // The timer ticks every 200 ms only while something is waiting.
    if (m_waiting.isEmpty())
        m_waitingTimer.stop();
}

void MainWindow::setStatusNote(const QString &text) {
    m_statusNoteLabel->setText(text);
}

QString MainWindow::statusNote() const {
    return m_statusNoteLabel->text();
}

void MainWindow::showConnectionLost() {
    m_remainingTimeLabel->clear();
    setStatusNote(ConnectionLostText);
}

void MainWindow::setRoleMenusEnabled(bool enabled) {
    // Admin is left alone and hidden menus are skipped, so only visible non-admin role menus
    // follow the flag; the Settings action is switched along with them.
    for (const auto &[role, menu] : m_roleMenus) {
        if (role != RoleMenu::Admin && menu->menuAction()->isVisible())
            menu->menuAction()->setEnabled(enabled);
    }
    action(MenuCommand::Settings)->setEnabled(enabled);
}

void MainWindow::setRemainingTime(const QString &text) {
    m_remainingTimeLabel->setText(text);
    // The note is cleared only if it still holds the connection-lost text, so a waiting note or a
    // failure note stays.
    if (statusNote() == ConnectionLostText)
        setStatusNote(QString());
}

void MainWindow::showEvent(QShowEvent *event) {
    QMainWindow::showEvent(event);
    // Each show before the deferred call runs queues another call. The check inside makes only the
    // first one do the work, because runFirstActivation clears the flag.
    if (m_firstActivation)
        QTimer::singleShot(0, this, [this] {
            if (m_firstActivation)
                runFirstActivation();
        });
}

void MainWindow::runFirstActivation() {
    m_options = ParseCommandLine(m_arguments);
    // The flag is cleared before anything that can spin the event loop, so a second deferred call
    // finds it false.
    m_firstActivation = false;
    DeleteOldTempFiles(m_ctx.folders.tempFolder);
    // A short pause so the window is drawn before any question appears.
    if (m_activationPauseMs > 0) {
        // The local loop holds this function for m_activationPauseMs milliseconds while still
        // dispatching events; a zero or negative value skips it.
        QEventLoop pause;
        QTimer::singleShot(m_activationPauseMs, &pause, &QEventLoop::quit);
        pause.exec();
    }
    if (m_options.help)
        m_ctx.messages.ShowInfo(HelpCaption, HelpText);
    QCoreApplication::processEvents();
    // Sign-in goes through runCommand, so if a request is already at work it is queued like a menu
    // click.
    if (m_ctx.settings.StartLogin)
        runCommand(MenuCommand::SignIn);
    QCoreApplication::processEvents();
    // Emitted last, after any sign-in closure has returned or been queued.
    emit firstActivationDone();
}

void MainWindow::closeEvent(QCloseEvent *event) {
    closeOthersAndSave();
    event->accept();
}

void MainWindow::closeOthersAndSave() {
    // The program's other windows close first, so their close steps store what they keep in
    // the settings (a timetable window its cutting rule) before the settings are written.
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows)
        if (window != this && window->isVisible())
            window->close();
    // Settings are written only when SaveSetup is on; the update step and the close steps run
    // either way.
    if (m_ctx.settings.SaveSetup)
        SaveSettings(m_ctx.folders, m_ctx.settings, CurrentWriteInfo(m_ctx.site.updateHost),
                     m_ctx.messages);
    if (m_ctx.updates)
        CloseTimeUpdate(m_ctx.settings, m_ctx.site.updateHost, m_ctx.folders.exeFolder,
                        *m_ctx.updates);
    // Close steps run last, in the order they were added.
    for (const auto &step : m_closeSteps)
        step();
}

void MainWindow::resizeEvent(QResizeEvent *event) {
    QMainWindow::resizeEvent(event);
    // The panel keeps 15 pixels to the right edge.
    const int clientWidth = centralWidget()->width();
    // With a 700-pixel client width and the panel at x 8, the panel becomes 700 − 8 − 15 = 677
    // wide.
    m_userPanel->resize(clientWidth - m_userPanel->x() - 15, m_userPanel->height());
    layOutUserPanel();
}

void MainWindow::layOutUserPanel() {
    // The width is the panel's inner width minus the field column start and a 15-pixel margin; an
    // inner width of 565 gives 565 − (110 + 15) = 440. The login, role and OM fields keep their
    // widths.
    const int w = m_userPanel->contentsRect().width() - (m_instituteField->x() + 15);
    for (QLabel *field : {m_instituteField, m_cityField, m_urlField, m_nameField})
        field->resize(w, field->height());
    m_instituteName->resize(w - 6, m_instituteName->height());
}

void MainWindow::openManual(const QString &file, const QString &code, const QString &text) {
    // The folder and the file name are joined with no separator, so exeFolder must end with one.
    const QString path = m_ctx.folders.exeFolder + file;
    if (QFile::exists(path))
        platform::shellOpen(path);
    else
        m_ctx.messages.ShowInfo(ErrorCaption(code), text);
}

void PlaceNearMain(QWidget *window, const QWidget *mainWindow) {
    const QScreen *screen = mainWindow->screen();
    const QRect area = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    auto *rng = QRandomGenerator::global();
    const int rx = int(rng->bounded(100));
    const int ry = int(rng->bounded(100));
    window->move(PlaceNearMainPosition(mainWindow->pos(), area, rx, ry));
}

QString MainWindow::remainingTime() const {
    return m_remainingTimeLabel->text();
}

void MainWindow::hideRoleMenus() {
    for (const auto &[role, menu] : m_roleMenus)
        menu->menuAction()->setVisible(false);
}

void MainWindow::showInstitute(const QString &name, const QString &city, const QString &url) {
    m_instituteName->setText(name);
    m_cityField->setText(city);
    m_urlField->setText(url);
}

void MainWindow::showUser(const QString &fullName, const QString &loginName,
                          const QString &roleText, const QString &omCode) {
    m_nameField->setText(fullName);
    m_loginNameField->setText(loginName);
    m_roleField->setText(roleText);
    m_omCodeField->setText(omCode);
}

void MainWindow::showRoleMenus(int role, bool isClassTeacher) {
    const auto show = [this](RoleMenu menu, bool visible = true) {
        // roleMenu's result is used without a check, so every role named below needs a menu row
        // with that role in the table.
        roleMenu(menu)->menuAction()->setVisible(visible);
    };
    // Role 0 shows the teacher and school menus, plus the class-teacher menu for a class teacher.
    // Role 1 shows the student's menu, 2 the guardian's and 3 the admin menu, while any other
    // value shows nothing. Nothing is hidden here, so menus shown earlier stay visible until
    // hideRoleMenus runs.
    switch (role) {
    case 0:
        show(RoleMenu::Teacher);
        show(RoleMenu::School);
        show(RoleMenu::ClassTeacher, isClassTeacher);
        break;
    case 1:
        show(RoleMenu::Student);
        break;
    case 2:
        show(RoleMenu::Guardian);
        break;
    case 3:
        show(RoleMenu::Admin);
        break;
    default:
        break;
    }
}

void MainWindow::setSignInEnabled(bool enabled) {
    action(MenuCommand::SignIn)->setEnabled(enabled);
}

void MainWindow::setOpenKretaEnabled(bool enabled) {
    action(MenuCommand::OpenKreta)->setEnabled(enabled);
}

void MainWindow::startKeepAlive() {
    m_keepAliveTimer.start();
    // Starting also runs the keep-alive once immediately, rather than waiting 3.7 seconds for the
    // first tick.
    if (m_keepAlive)
        m_keepAlive();
}
