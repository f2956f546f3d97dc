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

    QLabel *Label1 = nullptr; // "Kérem, várjon..." / "Mindjárt kész!"
    QLabel *Label2 = nullptr; // the task
    QLabel *Label3 = nullptr; // "Vészleállítás:"
    QLabel *Label4 = nullptr; // the countdown
    QFrame *Panel1 = nullptr; // the moving bar
    QLabel *Picture = nullptr;
};

// The look both wait windows share: frameless and on top, Color3 background with white
// text, and a bar in Color4 at `barPlace`, which is returned.
QFrame *SetUpWaitWindow(QWidget *window, const QSize &size, const QRect &barPlace);
// Shows the window in the middle of the screen.
void ShowCentred(QWidget *window);
