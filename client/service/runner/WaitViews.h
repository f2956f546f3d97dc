#pragma once

#include <QString>

// What the runner shows while a request runs: the wait window with its emergency
// countdown. The runner keeps the timers and the rules; a view only shows. The GUI
// implements it with WaitWindow, tests with a recorder.
class WaitView {
public:
    virtual ~WaitView() = default;
    // Shows the window in front: `task` as the title line, `note` below it.
    virtual void showWait(const QString &task, const QString &note) = 0;
    virtual void setNote(const QString &note) = 0;
    // The emergency countdown beside "Vészleállítás:".
    virtual void setCountdown(int value) = 0;
    // Left edge of the moving bar, in pixels.
    virtual void setBarLeft(int left) = 0;
    virtual void hideWait() = 0;
    virtual bool isWaitVisible() const = 0;
};

// The processing window shown while a long piece of work runs (BusyWindow).
class BusyView {
public:
    virtual ~BusyView() = default;
    // Empty texts show the window's defaults.
    virtual void showBusy(const QString &title, const QString &message) = 0;
    virtual void hideBusy() = 0;
};
