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

    // fill: fills the fields and the memo, and sizes the memo and the window to show all of
    // its lines.
    void fill();

    QLabel *familyField() const { return m_familyField; }
    QLabel *nameField() const { return m_nameField; }
    QLabel *buildField() const { return m_buildField; }
    QLabel *cpuIdentifierField() const { return m_cpuIdentifierField; }
    QLabel *memoryField() const { return m_memoryField; }
    QLabel *tempField() const { return m_tempField; }
    QPlainTextEdit *notes() const { return m_notes; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    static constexpr int Width = 449;
    static constexpr int BaseHeight = 372;
    static constexpr int BasePanelHeight = 318;

    void fitNotes();

    AppContext &m_ctx;
    QWidget *m_main;
    std::function<platform::SystemInfo()> m_systemInfo;
    std::function<bool()> m_shiftCtrlDown;

    QFrame *m_panel = nullptr;
    QLabel *m_familyField = nullptr;
    QLabel *m_nameField = nullptr;
    QLabel *m_versionField = nullptr;
    QLabel *m_releaseField = nullptr;
    QLabel *m_buildField = nullptr;
    QLabel *m_cpuField = nullptr;
    QLabel *m_cpuIdentifierField = nullptr;
    QLabel *m_memoryField = nullptr;
    QLabel *m_systemField = nullptr;
    QLabel *m_documentsField = nullptr;
    QLabel *m_tempField = nullptr;
    QPlainTextEdit *m_notes = nullptr;
    int m_baseNotesHeight = 0;
    QPushButton *m_closeButton = nullptr;
};
