#pragma once

#include <QPaintEvent>
#include <QTimer>
#include <QWidget>

// A window that closes itself once it has been painted, like zenobit started with
// --exit-after-start (which closes after its first activation, when its window has been drawn).
// Closing before the first paint would measure a window that never appeared.
template <typename Window> class CloseAfterFirstPaint : public Window {
protected:
    void paintEvent(QPaintEvent *event) override {
        Window::paintEvent(event);
        if (!m_painted) {
            m_painted = true;
            QTimer::singleShot(0, this, &QWidget::close);
        }
    }

private:
    bool m_painted = false;
};
