#pragma once

#include "service/gui/BusyWindow.h"
#include "service/gui/WaitWindow.h"
#include "service/runner/WaitViews.h"

#include <memory>

// The two wait windows for the runner, each built the first time it is needed: many runs
// never show the processing window, and none shows either before the main window is up.
class WaitWindows : public WaitView, public BusyView {
public:
    void showWait(const QString &task, const QString &note) override {
        waitWindow().showWait(task, note);
    }
    void setNote(const QString &note) override { waitWindow().setNote(note); }
    void setCountdown(int value) override { waitWindow().setCountdown(value); }
    void setBarLeft(int left) override { waitWindow().setBarLeft(left); }
    void hideWait() override {
        if (m_wait)
            m_wait->hideWait();
    }
    bool isWaitVisible() const override { return m_wait && m_wait->isWaitVisible(); }

    void showBusy(const QString &title, const QString &message) override {
        if (!m_busy)
            m_busy = std::make_unique<BusyWindow>();
        m_busy->showBusy(title, message);
    }
    void hideBusy() override {
        if (m_busy)
            m_busy->hideBusy();
    }

private:
    WaitWindow &waitWindow() {
        if (!m_wait)
            m_wait = std::make_unique<WaitWindow>();
        return *m_wait;
    }

    std::unique_ptr<WaitWindow> m_wait;
    std::unique_ptr<BusyWindow> m_busy;
};
