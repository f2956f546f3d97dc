#pragma once

#include "app/Startup.h"
#include "service/signin/SignIn.h"

#include <QHash>
#include <QMainWindow>
#include <QTimer>
#include <functional>
#include <vector>

struct AppContext;
class QAction;
class QLabel;
class QMenu;
class QFrame;

// The main window: who is signed in, the main menu with the role menus, the status bar.
class MainWindow : public QMainWindow, public SignInView {
    Q_OBJECT
public:
    MainWindow(AppContext &ctx, const QStringList &arguments, QWidget *parent = nullptr);

    // Enables or disables the visible role menus (except Admin) and always "Beállítások".
    void SetRoleMenus(bool enabled);

    // Connects a menu command (the action's object name, e.g. "mnTanarOrarend") to its work.
    // Commands without one tell the user that the part is not ready yet.
    void setCommand(const QString &name, std::function<void()> run);
    // Runs at close after the settings are saved (update check, sign-in page clean-up).
    void addCloseStep(std::function<void()> step);

    QAction *action(const QString &name) const;
    const CommandLineOptions &commandLine() const { return m_options; }
    bool firstActivationPending() const { return m_firstActivation; }
    // The first activation's pause before any question appears (200 ms; the start-up
    // benchmark leaves it out, since it is waiting, not work).
    void setActivationPause(int ms) { m_activationPauseMs = ms; }

    void setRemainingTime(const QString &text);
    QString remainingTime() const;
    // The keep-alive got no answer: the countdown goes and the status bar says so.
    void showConnectionLost();
    // A short note in the status bar (a command waiting for a request, a lost connection).
    void setStatusNote(const QString &text);
    QString statusNote() const;
    static const QString ConnectionLostText;

    // What the sign-in changes here.
    void hideRoleMenus() override;
    void showInstitute(const QString &name, const QString &city, const QString &url) override;
    void showUser(const QString &fullName, const QString &loginName, const QString &roleText,
                  const QString &omCode) override;
    void showRoleMenus(int role, bool isClassTeacher) override;
    void setSignInEnabled(bool enabled) override;
    void setOpenKretaEnabled(bool enabled) override;
    void startKeepAlive() override;
    // The keep-alive request, run every 3700 ms once signed in.
    void setKeepAlive(std::function<void()> tick) { m_keepAlive = std::move(tick); }
    const std::function<void()> &keepAlive() const { return m_keepAlive; }
    QTimer tmTime;

    QMenu *mnAdmin = nullptr;
    QMenu *mnTanar1 = nullptr;
    QMenu *mnOf = nullptr;
    QMenu *mnTanar2 = nullptr;
    QMenu *mnDiak1 = nullptr;
    QMenu *mnSzulo = nullptr;
    QFrame *Panel1 = nullptr;
    QLabel *StaticText1 = nullptr; // institute (holds the wrapped Label7)
    QLabel *StaticText2 = nullptr; // city
    QLabel *StaticText3 = nullptr; // URL
    QLabel *StaticText4 = nullptr; // OM code
    QLabel *StaticText5 = nullptr; // full name
    QLabel *StaticText7 = nullptr; // login name
    QLabel *StaticText8 = nullptr; // role text
    QLabel *Label7 = nullptr;
    QLabel *statusPanels[3] = {nullptr, nullptr, nullptr};
    QLabel *statusNoteLabel = nullptr;

signals:
    // The start-up steps of the first activation have run.
    void firstActivationDone();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildPanel();
    void buildMenu();
    void buildStatusBar();
    QAction *addCommand(QMenu *menu, const QString &caption, const QString &name,
                        const QKeySequence &shortcut = QKeySequence());
    void runCommand(const QString &name);
    void execute(const QString &name);
    void runWaitingCommands();
    bool canStartCommand() const;
    QString commandCaption(const QString &name) const;
    void FormActivate();
    void FormClose();
    void Panel1Resize();
    void openManual(const QString &file, const QString &code, const QString &text);

    AppContext &m_ctx;
    QStringList m_arguments;
    CommandLineOptions m_options;
    bool m_firstActivation = true;
    int m_activationPauseMs = 200;
    QHash<QString, QAction *> m_actions;
    QHash<QString, std::function<void()>> m_commands;
    std::vector<std::function<void()>> m_closeSteps;
    std::function<void()> m_keepAlive;
    // Commands chosen while a request or another command was at work, in the order chosen.
    QStringList m_waiting;
    QTimer m_waitingTimer;
    bool m_commandAtWork = false;
};

// Moves a dialog near the main window (random offset, kept on the screen).
void PlaceNearMain(QWidget *window, const QWidget *mainWindow);
