#pragma once

#include "app/MenuCommand.h"
#include "app/Startup.h"
#include "app/gui/MainMenu.h"
#include "service/signin/SignIn.h"

#include <QList>
#include <QMainWindow>
#include <QTimer>
#include <functional>
#include <map>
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
    void setRoleMenusEnabled(bool enabled);

    // Connects a menu command to its work. Commands without one tell the user that the part
    // is not ready yet.
    void setCommand(MenuCommand command, std::function<void()> run);
    bool hasWork(MenuCommand command) const;
    // Runs at close after the settings are saved (update check, sign-in page clean-up).
    void addCloseStep(std::function<void()> step);

    QAction *action(MenuCommand command) const;
    // The action by its object name ("mnTanarOrarend", "MenuItem5", ...).
    QAction *action(const QString &objectName) const;
    QMenu *roleMenu(RoleMenu role) const;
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
    QTimer &keepAliveTimer() { return m_keepAliveTimer; }

    // The panel with who is signed in, and its value fields.
    QFrame *userPanel() const { return m_userPanel; }
    QLabel *instituteField() const { return m_instituteField; }
    QLabel *cityField() const { return m_cityField; }
    QLabel *urlField() const { return m_urlField; }
    QLabel *nameField() const { return m_nameField; }
    // The status bar's "Verzió:" and the version after it.
    QLabel *versionCaption() const { return m_versionCaption; }
    QLabel *versionLabel() const { return m_versionLabel; }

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
    QAction *addCommand(QMenu *menu, const MainMenuEntry &entry);
    void runCommand(MenuCommand command);
    void execute(MenuCommand command);
    void runWaitingCommands();
    bool canStartCommand() const;
    QString commandCaption(MenuCommand command) const;
    void runFirstActivation();
    void closeOthersAndSave();
    void layOutUserPanel();
    void openManual(const QString &file, const QString &code, const QString &text);

    AppContext &m_ctx;
    QStringList m_arguments;
    CommandLineOptions m_options;
    bool m_firstActivation = true;
    int m_activationPauseMs = 200;
    QTimer m_keepAliveTimer;

    std::map<RoleMenu, QMenu *> m_roleMenus;
    QFrame *m_userPanel = nullptr;
    QLabel *m_instituteField = nullptr; // holds the wrapped institute name
    QLabel *m_instituteName = nullptr;
    QLabel *m_cityField = nullptr;
    QLabel *m_urlField = nullptr;
    QLabel *m_omCodeField = nullptr;
    QLabel *m_nameField = nullptr;
    QLabel *m_loginNameField = nullptr;
    QLabel *m_roleField = nullptr;
    QLabel *m_versionCaption = nullptr;
    QLabel *m_versionLabel = nullptr;
    QLabel *m_remainingTimeLabel = nullptr;
    QLabel *m_statusNoteLabel = nullptr;

    std::map<MenuCommand, QAction *> m_actions;
    std::map<MenuCommand, std::function<void()>> m_commands;
    std::vector<std::function<void()>> m_closeSteps;
    std::function<void()> m_keepAlive;
    // Commands chosen while a request or another command was at work, in the order chosen.
    QList<MenuCommand> m_waiting;
    QTimer m_waitingTimer;
    bool m_commandAtWork = false;
};

// Moves a dialog near the main window (random offset, kept on the screen).
void PlaceNearMain(QWidget *window, const QWidget *mainWindow);
