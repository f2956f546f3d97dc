#pragma once

#include "shell/Startup.h"

#include <QHash>
#include <QMainWindow>
#include <functional>
#include <vector>

struct AppContext;
class QAction;
class QLabel;
class QMenu;
class QFrame;

// The main window: who is signed in, the main menu with the role menus, the status bar.
class TfrmMain : public QMainWindow {
    Q_OBJECT
public:
    TfrmMain(AppContext &ctx, const QStringList &arguments, QWidget *parent = nullptr);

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

    // Information panel fields.
    void setSignInInfo(const QString &fullName, const QString &loginName, const QString &roleText,
                       const QString &instituteName, const QString &omCode,
                       const QString &city, const QString &url);
    void setRemainingTime(const QString &text);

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
    void FormActivate();
    void FormClose();
    void Panel1Resize();
    void openManual(const QString &file, const QString &code, const QString &text);

    AppContext &m_ctx;
    QStringList m_arguments;
    CommandLineOptions m_options;
    bool m_firstActivation = true;
    QHash<QString, QAction *> m_actions;
    QHash<QString, std::function<void()>> m_commands;
    std::vector<std::function<void()>> m_closeSteps;
};

// Moves a dialog near the main window (random offset, kept on the screen).
void PlaceNearMain(QWidget *window, const QWidget *mainWindow);
