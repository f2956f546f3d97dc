#include "app/gui/MainWindow.h"

#include "BuildInfo.h"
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

const QString MainWindow::ConnectionLostText =
    QStringLiteral("Megszakadt a kapcsolat a szerverrel!");

namespace {

// How often a waiting command looks whether the request before it has ended.
constexpr int kWaitingRetryMs = 200;

// Whether the user could choose the action now: it and every menu above it enabled and shown.
bool reachable(const QAction *act) {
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
    tmTime.setInterval(3700);
    connect(&tmTime, &QTimer::timeout, this, [this] {
        if (m_keepAlive)
            m_keepAlive();
    });

    const int menuHeight = menuBar()->sizeHint().height();
    setMinimumSize(480, 276);
    setMaximumSize(800, 500);
    resize(kClientWidth, kClientHeight + menuHeight);
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
}

void MainWindow::buildPanel() {
    Panel1 = new QFrame(centralWidget());
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameShape(QFrame::StyledPanel);
    Panel1->setGeometry(8, 8, kClientWidth - 8 - 15, 230);
    PaintBackground(Panel1, WinColor(m_ctx.settings.Color2));

    auto *title = new QLabel(QStringLiteral("Bejelentkezési adatok"), Panel1);
    QFont bold(QStringLiteral("Arial"), 12);
    bold.setBold(true);
    title->setFont(bold);
    title->setGeometry(12, 6, 300, 24);

    caption(Panel1, QStringLiteral("Név:"), 36);
    StaticText5 = valueField(Panel1, kFieldLeft, 36, 300);
    caption(Panel1, QStringLiteral("Azonosító:"), 62);
    StaticText7 = valueField(Panel1, kFieldLeft, 62, 160);
    StaticText8 = valueField(Panel1, kFieldLeft + 170, 62, 160);
    caption(Panel1, QStringLiteral("Intézmény:"), 88);
    StaticText1 = valueField(Panel1, kFieldLeft, 88, 300, 40);
    Label7 = new QLabel(StaticText1);
    Label7->setWordWrap(true);
    Label7->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label7->setGeometry(3, 2, 294, 36);
    caption(Panel1, QStringLiteral("OM:"), 134);
    StaticText4 = valueField(Panel1, kFieldLeft, 134, 100);
    caption(Panel1, QStringLiteral("Város:"), 160);
    StaticText2 = valueField(Panel1, kFieldLeft, 160, 300);
    caption(Panel1, QStringLiteral("URL:"), 186);
    StaticText3 = valueField(Panel1, kFieldLeft, 186, 300);
    StaticText1->setObjectName(QStringLiteral("StaticText1"));
    StaticText2->setObjectName(QStringLiteral("StaticText2"));
    StaticText3->setObjectName(QStringLiteral("StaticText3"));
    StaticText4->setObjectName(QStringLiteral("StaticText4"));
    StaticText5->setObjectName(QStringLiteral("StaticText5"));
    StaticText7->setObjectName(QStringLiteral("StaticText7"));
    StaticText8->setObjectName(QStringLiteral("StaticText8"));
}

QAction *MainWindow::addCommand(QMenu *menu, const QString &caption, const QString &name,
                                const QKeySequence &shortcut) {
    QAction *act = menu->addAction(caption);
    act->setObjectName(name);
    if (!shortcut.isEmpty())
        act->setShortcut(shortcut);
    connect(act, &QAction::triggered, this, [this, name] { runCommand(name); });
    m_actions.insert(name, act);
    return act;
}

void MainWindow::buildMenu() {
    QMenuBar *bar = menuBar();
    auto menu = [&](QMenu *parent, const QString &title, const QString &name) {
        QMenu *m = parent ? parent->addMenu(title) : bar->addMenu(title);
        m->setObjectName(name);
        return m;
    };

    QMenu *file = menu(nullptr, QStringLiteral("&File"), QStringLiteral("mnFile"));
    addCommand(file, QStringLiteral("&Bejelentkezés"), QStringLiteral("mnLogin"),
               QKeySequence(Qt::ALT | Qt::Key_L));
    addCommand(file, QStringLiteral("Kréta megnyitás"), QStringLiteral("mnOpenKreta"),
               QKeySequence(Qt::ALT | Qt::Key_K))
        ->setEnabled(false);
    file->addSeparator();
    addCommand(file, QStringLiteral("Számítógép infó..."), QStringLiteral("mnOSInfo"),
               QKeySequence(Qt::ALT | Qt::Key_I));
    addCommand(file, QStringLiteral("&Nyomtató beállítása..."), QStringLiteral("mnPrinterSetup"),
               QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_P));
    file->addSeparator();
    addCommand(file, QStringLiteral("Beállítások"), QStringLiteral("mnSetup"),
               QKeySequence(Qt::ALT | Qt::Key_B));
    file->addSeparator();
    addCommand(file, QStringLiteral("&Kilépés"), QStringLiteral("mnKilep"),
               QKeySequence(Qt::ALT | Qt::Key_F4));

    mnAdmin = menu(nullptr, QStringLiteral("Admin"), QStringLiteral("mnAdmin"));

    mnTanar1 = menu(nullptr, QStringLiteral("Tanár infók"), QStringLiteral("mnTanar1"));
    addCommand(mnTanar1, QStringLiteral("Beirandó órák"), QStringLiteral("MenuItem2"));
    QMenu *grades =
        menu(mnTanar1, QStringLiteral("Jegyek, osztályzatok"), QStringLiteral("mnTanarJegyekMenu"));
    addCommand(grades, QStringLiteral("Bukásra állók"), QStringLiteral("mnTanarBukasra"));
    addCommand(grades, QStringLiteral("Csoport jegyei"), QStringLiteral("mnTanarJegyek"));
    addCommand(grades, QStringLiteral("Statisztika"), QStringLiteral("mnTanarJegyStat"));
    addCommand(mnTanar1, QStringLiteral("Haladási naplók"), QStringLiteral("mnTanarHaladasi"));
    addCommand(mnTanar1, QStringLiteral("Órarend"), QStringLiteral("mnTanarOrarend"));
    addCommand(mnTanar1, QStringLiteral("Névsorok"), QStringLiteral("mnTanarNevsorok"));

    mnOf = menu(nullptr, QStringLiteral("Osztályfőnöki infók"), QStringLiteral("mnOf"));
    QMenu *students =
        menu(mnOf, QStringLiteral("Tanulók adatai"), QStringLiteral("mnOfDiakAdatok"));
    addCommand(students, QStringLiteral("Alapadatok (egyszerű)"), QStringLiteral("mnOfDiakEgysz"));
    addCommand(students, QStringLiteral("Adatok"), QStringLiteral("mnOfDiakOssz"));
    QMenu *classGrades = menu(mnOf, QStringLiteral("Jegyek"), QStringLiteral("mnOfJegyek"));
    addCommand(classGrades, QStringLiteral("Diákonként"), QStringLiteral("mnOfDiakJegyEgyed"));
    addCommand(classGrades, QStringLiteral("Osztály"), QStringLiteral("MenuItem3"));

    mnTanar2 = menu(nullptr, QStringLiteral("Iskolai infók"), QStringLiteral("mnTanar2"));
    QMenu *lists = menu(mnTanar2, QStringLiteral("Listák"), QStringLiteral("mnListak"));
    addCommand(lists, QStringLiteral("Osztályok"), QStringLiteral("mnOsztalyok"));
    addCommand(lists, QStringLiteral("Tanárok"), QStringLiteral("mnPedagogugok"));
    addCommand(lists, QStringLiteral("Termek"), QStringLiteral("mnTermek"));
    QMenu *timetables = menu(mnTanar2, QStringLiteral("Órarend"), QStringLiteral("mnOrarend"));
    addCommand(timetables, QStringLiteral("Osztályok"), QStringLiteral("mnOrarendOsztalyok"));
    addCommand(timetables, QStringLiteral("Tanárok"), QStringLiteral("mnOrarendPedagogusok"));
    addCommand(timetables, QStringLiteral("Termek"), QStringLiteral("mnOrarendTermek"));
    QMenu *bulk =
        menu(mnTanar2, QStringLiteral("Tömeges órarend"), QStringLiteral("mnTomegesOrarend"));
    addCommand(bulk, QStringLiteral("Osztályok"), QStringLiteral("MenuItem5"));
    addCommand(bulk, QStringLiteral("Tanárok"), QStringLiteral("MenuItem6"));
    addCommand(bulk, QStringLiteral("Termek"), QStringLiteral("MenuItem7"));

    const QStringList infoItems = {QStringLiteral("Jegyek"), QStringLiteral("Házi feladatok"),
                                   QStringLiteral("Hiányzás"), QStringLiteral("Órarend"),
                                   QStringLiteral("Számonkérések")};
    const QStringList infoNames = {QStringLiteral("Jegyek"), QStringLiteral("HaziFeladat"),
                                   QStringLiteral("Hianyzas"), QStringLiteral("Orarend"),
                                   QStringLiteral("Szamonkeres")};
    mnDiak1 = menu(nullptr, QStringLiteral("&Diák infók"), QStringLiteral("mnDiak1"));
    mnSzulo = menu(nullptr, QStringLiteral("Gondviselői infók"), QStringLiteral("mnSzulo"));
    for (qsizetype i = 0; i < infoItems.size(); ++i) {
        addCommand(mnDiak1, infoItems[i], QStringLiteral("mnDiak") + infoNames[i]);
        addCommand(mnSzulo, infoItems[i], QStringLiteral("mnSzulo") + infoNames[i]);
    }

    QMenu *help = menu(nullptr, QStringLiteral("&Súgó"), QStringLiteral("mnSugo"));
    addCommand(help, QStringLiteral("&Kézikönyv"), QStringLiteral("mnSugoKezikonyv"),
               QKeySequence(Qt::Key_F1));
    addCommand(help, QStringLiteral("Tippek"), QStringLiteral("mnSugoTippek"),
               QKeySequence(Qt::SHIFT | Qt::Key_F1));
    help->addSeparator();
    addCommand(help, QStringLiteral("&Frissítési szerver"),
               QStringLiteral("mnSugoFrissitesSzerver"), QKeySequence(Qt::ALT | Qt::Key_U));
    addCommand(help, QStringLiteral("F&rissítési információk"),
               QStringLiteral("mnSugoFrissitesInfo"), QKeySequence(Qt::ALT | Qt::Key_D));
    help->addSeparator();
    addCommand(help, QStringLiteral("&Névjegy"), QStringLiteral("mnSugoNevjegy"),
               QKeySequence(Qt::ALT | Qt::Key_N));

    for (QMenu *role : {mnTanar1, mnTanar2, mnDiak1, mnSzulo, mnAdmin, mnOf})
        role->menuAction()->setVisible(false);

    setCommand(QStringLiteral("mnKilep"), [this] { close(); });
    setCommand(QStringLiteral("mnSugoKezikonyv"), [this] {
        openManual(
            QStringLiteral("Zenobit.pdf"), QStringLiteral("Sy01003"),
            QStringLiteral("Nem találom a Zenobit.pdf file!\rTöltse le a frissítő szerverről."));
    });
    setCommand(QStringLiteral("mnSugoTippek"), [this] {
        openManual(QStringLiteral("ZenobitTipp.pdf"), QStringLiteral("Sy01004"),
                   QStringLiteral(
                       "Nem találom a ZenobitTipp.pdf file!\rTöltse le a frissítő szerverről."));
    });
}

void MainWindow::buildStatusBar() {
    QStatusBar *bar = statusBar();
    const int widths[3] = {50, 80, 50};
    for (int i = 0; i < 3; ++i) {
        statusPanels[i] = new QLabel(bar);
        statusPanels[i]->setFixedWidth(widths[i]);
        if (i == 2) {
            // Notes go between the version and the remaining time.
            statusNoteLabel = new QLabel(bar);
            statusNoteLabel->setObjectName(QStringLiteral("statusNote"));
            bar->addWidget(statusNoteLabel, 1);
        }
        bar->addWidget(statusPanels[i]);
    }
    statusPanels[0]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    statusPanels[0]->setText(QStringLiteral("Verzió:"));
    statusPanels[1]->setFrameShape(QFrame::Panel);
    statusPanels[1]->setFrameShadow(QFrame::Sunken);
    statusPanels[1]->setText(QStringLiteral(" ") + QString::fromLatin1(programVersion));
    statusPanels[2]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    statusPanels[2]->setMinimumWidth(70);
    statusPanels[2]->setMaximumWidth(QWIDGETSIZE_MAX);
}

void MainWindow::setCommand(const QString &name, std::function<void()> run) {
    m_commands.insert(name, std::move(run));
}

void MainWindow::addCloseStep(std::function<void()> step) {
    m_closeSteps.push_back(std::move(step));
}

QAction *MainWindow::action(const QString &name) const {
    return m_actions.value(name);
}

bool MainWindow::canStartCommand() const {
    return !m_commandAtWork && !m_ctx.runner.busyFlag();
}

QString MainWindow::commandCaption(const QString &name) const {
    const QAction *act = action(name);
    return act ? act->text().remove(QLatin1Char('&')) : name;
}

void MainWindow::runCommand(const QString &name) {
    // A request at work (the keep-alive, a week still loading) or a command waiting for its
    // own would refuse or spoil this one: it starts as soon as they have ended.
    if (!canStartCommand() || !m_waiting.isEmpty()) {
        if (!m_waiting.contains(name))
            m_waiting.append(name);
        setStatusNote(QStringLiteral("„%1” a folyamatban lévő kérés után indul...")
                          .arg(commandCaption(name)));
        m_waitingTimer.start();
        return;
    }
    execute(name);
}

void MainWindow::execute(const QString &name) {
    const auto it = m_commands.constFind(name);
    if (it == m_commands.constEnd() || !*it) {
        m_ctx.messages.ShowNotReady();
        return;
    }
    m_commandAtWork = true;
    (*it)();
    m_commandAtWork = false;
}

void MainWindow::runWaitingCommands() {
    while (!m_waiting.isEmpty() && canStartCommand()) {
        const QString name = m_waiting.takeFirst();
        const QAction *act = action(name);
        // Meanwhile a data window may have closed the menus: then it is not the user's choice
        // any more, but the user is told rather than left guessing.
        if (act && !reachable(act)) {
            setStatusNote(QStringLiteral("„%1” nem indult el: a menüpont közben nem elérhető.")
                              .arg(commandCaption(name)));
            continue;
        }
        setStatusNote(QString());
        execute(name);
    }
    if (m_waiting.isEmpty())
        m_waitingTimer.stop();
}

void MainWindow::setStatusNote(const QString &text) {
    statusNoteLabel->setText(text);
}

QString MainWindow::statusNote() const {
    return statusNoteLabel->text();
}

void MainWindow::showConnectionLost() {
    statusPanels[2]->clear();
    setStatusNote(ConnectionLostText);
}

void MainWindow::SetRoleMenus(bool enabled) {
    for (QMenu *role : {mnTanar1, mnOf, mnTanar2, mnDiak1, mnSzulo}) {
        if (role->menuAction()->isVisible())
            role->menuAction()->setEnabled(enabled);
    }
    action(QStringLiteral("mnSetup"))->setEnabled(enabled);
}

void MainWindow::setRemainingTime(const QString &text) {
    statusPanels[2]->setText(text);
    if (statusNote() == ConnectionLostText)
        setStatusNote(QString());
}

void MainWindow::showEvent(QShowEvent *event) {
    QMainWindow::showEvent(event);
    if (m_firstActivation)
        QTimer::singleShot(0, this, [this] {
            if (m_firstActivation)
                FormActivate();
        });
}

void MainWindow::FormActivate() {
    m_options = ParseCommandLine(m_arguments);
    m_firstActivation = false;
    DeleteOldTempFiles(m_ctx.folders.tempFolder);
    // A short pause so the window is drawn before any question appears.
    if (m_activationPauseMs > 0) {
        QEventLoop pause;
        QTimer::singleShot(m_activationPauseMs, &pause, &QEventLoop::quit);
        pause.exec();
    }
    if (m_options.help)
        m_ctx.messages.ShowInfo(HelpCaption, HelpText);
    QCoreApplication::processEvents();
    if (m_ctx.settings.StartLogin)
        runCommand(QStringLiteral("mnLogin"));
    QCoreApplication::processEvents();
    emit firstActivationDone();
}

void MainWindow::closeEvent(QCloseEvent *event) {
    FormClose();
    event->accept();
}

void MainWindow::FormClose() {
    // The program's other windows close first, so their close steps store what they keep in
    // the settings (a timetable window its cutting rule) before the settings are written.
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows)
        if (window != this && window->isVisible())
            window->close();
    if (m_ctx.settings.SaveSetup)
        SaveSettings(m_ctx.folders, m_ctx.settings,
                     CurrentWriteInfo(QString::fromUtf8(buildinfo::updateHost)), m_ctx.messages);
    if (m_ctx.updates)
        CloseTimeUpdate(m_ctx.settings, m_ctx.site.updateHost, m_ctx.folders.exeFolder,
                        *m_ctx.updates);
    for (const auto &step : m_closeSteps)
        step();
}

void MainWindow::resizeEvent(QResizeEvent *event) {
    QMainWindow::resizeEvent(event);
    // FormResize: the panel keeps 15 pixels to the right edge.
    const int clientWidth = centralWidget()->width();
    Panel1->resize(clientWidth - Panel1->x() - 15, Panel1->height());
    Panel1Resize();
}

void MainWindow::Panel1Resize() {
    const int w = Panel1->contentsRect().width() - (StaticText1->x() + 15);
    for (QLabel *field : {StaticText1, StaticText2, StaticText3, StaticText5})
        field->resize(w, field->height());
    Label7->resize(w - 6, Label7->height());
}

void MainWindow::openManual(const QString &file, const QString &code, const QString &text) {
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
    return statusPanels[2]->text();
}

void MainWindow::hideRoleMenus() {
    for (QMenu *role : {mnTanar1, mnTanar2, mnDiak1, mnSzulo, mnAdmin, mnOf})
        role->menuAction()->setVisible(false);
}

void MainWindow::showInstitute(const QString &name, const QString &city, const QString &url) {
    Label7->setText(name);
    StaticText2->setText(city);
    StaticText3->setText(url);
}

void MainWindow::showUser(const QString &fullName, const QString &loginName,
                          const QString &roleText, const QString &omCode) {
    StaticText5->setText(fullName);
    StaticText7->setText(loginName);
    StaticText8->setText(roleText);
    StaticText4->setText(omCode);
}

void MainWindow::showRoleMenus(int role, bool isClassTeacher) {
    switch (role) {
    case 0:
        mnTanar1->menuAction()->setVisible(true);
        mnTanar2->menuAction()->setVisible(true);
        mnOf->menuAction()->setVisible(isClassTeacher);
        break;
    case 1:
        mnDiak1->menuAction()->setVisible(true);
        break;
    case 2:
        mnSzulo->menuAction()->setVisible(true);
        break;
    case 3:
        mnAdmin->menuAction()->setVisible(true);
        break;
    default:
        break;
    }
}

void MainWindow::setSignInEnabled(bool enabled) {
    action(QStringLiteral("mnLogin"))->setEnabled(enabled);
}

void MainWindow::setOpenKretaEnabled(bool enabled) {
    action(QStringLiteral("mnOpenKreta"))->setEnabled(enabled);
}

void MainWindow::startKeepAlive() {
    tmTime.start();
    if (m_keepAlive)
        m_keepAlive();
}
