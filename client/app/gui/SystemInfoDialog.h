#pragma once

#include "platform/SystemInfo.h"

#include <QDialog>
#include <functional>

struct AppContext;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// The system information window ("Operációs rendszer adatai"): the operating system, the
// processor, the memory and the folders, and below them what the program needs. Holding
// Shift+Ctrl while it opens adds a diagnostic block (never the password).
class SystemInfoDialog : public QDialog {
    Q_OBJECT
public:
    SystemInfoDialog(AppContext &ctx, QWidget *mainWindow);

    // Where the values come from and the key state (tests replace them).
    void setSources(std::function<platform::SystemInfo()> systemInfo,
                    std::function<bool()> shiftCtrlDown);

    // FormActivate: fills the fields and the memo.
    void FormActivate();

    QFrame *Panel1 = nullptr;
    QLabel *edFamily = nullptr;
    QLabel *edName = nullptr;
    QLabel *edVersion = nullptr;
    QLabel *edRelease = nullptr;
    QLabel *edBuild = nullptr;
    QLabel *edCpu = nullptr;
    QLabel *edCpuIdentifier = nullptr;
    QLabel *edMemory = nullptr;
    QLabel *edSystem = nullptr;
    QLabel *edDocuments = nullptr;
    QLabel *edTemp = nullptr;
    QPlainTextEdit *Memo = nullptr;
    QPushButton *btnClose = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    AppContext &m_ctx;
    QWidget *m_main;
    std::function<platform::SystemInfo()> m_systemInfo;
    std::function<bool()> m_shiftCtrlDown;
};
