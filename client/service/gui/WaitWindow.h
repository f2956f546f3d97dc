#pragma once

#include "service/runner/WaitViews.h"

#include <QWidget>

class QFrame;
class QLabel;

// The wait window of a running request: the task, "Kérem, várjon..." (at the end "Mindjárt
// kész!"), the emergency countdown and a bar moving along. The runner drives it.
class WaitWindow : public QWidget, public WaitView {
    Q_OBJECT
public:
    explicit WaitWindow(QWidget *parent = nullptr);

    void showWait(const QString &task, const QString &note) override;
    void setNote(const QString &note) override;
    void setCountdown(int value) override;
    void setBarLeft(int left) override;
    void hideWait() override;
    bool isWaitVisible() const override { return isVisible(); }

    QLabel *noteLabel() const { return m_noteLabel; }
    QLabel *taskLabel() const { return m_taskLabel; }
    QLabel *countdownCaption() const { return m_countdownCaption; }
    QLabel *countdownLabel() const { return m_countdownLabel; }
    QFrame *bar() const { return m_bar; }

private:
    QLabel *m_noteLabel = nullptr;        // "Kérem, várjon..." / "Mindjárt kész!"
    QLabel *m_taskLabel = nullptr;        // the task
    QLabel *m_countdownCaption = nullptr; // "Vészleállítás:"
    QLabel *m_countdownLabel = nullptr;   // the countdown
    QFrame *m_bar = nullptr;              // the moving bar
    QLabel *m_picture = nullptr;
};

// The look both wait windows share: frameless and on top, Color3 background with white
// text, and a bar in Color4 at `barPlace`, which is returned.
QFrame *SetUpWaitWindow(QWidget *window, const QSize &size, const QRect &barPlace);
// Shows the window in the middle of the screen.
void ShowCentred(QWidget *window);
