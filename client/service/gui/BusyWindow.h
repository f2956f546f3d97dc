#pragma once

#include "service/runner/WaitViews.h"

#include <QTimer>
#include <QWidget>

class QFrame;
class QLabel;

// The processing window: a title, a message and a bar that keeps moving while the
// program works through a long list.
class BusyWindow : public QWidget, public BusyView {
    Q_OBJECT
public:
    explicit BusyWindow(QWidget *parent = nullptr);

    // Empty texts give "Várjon..." and "Munka folyik (ha nem is látszik)!".
    void showBusy(const QString &title, const QString &message) override;
    void hideBusy() override;

    static const QString DefaultTitle;
    static const QString DefaultMessage;

    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *messageLabel() const { return m_messageLabel; }
    QFrame *bar() const { return m_bar; }
    const QTimer &stepTimer() const { return m_stepTimer; }

private:
    void moveBar();

    QLabel *m_titleLabel = nullptr;   // title
    QLabel *m_messageLabel = nullptr; // message
    QFrame *m_bar = nullptr;          // the moving bar
    QTimer m_stepTimer;               // 50 ms, moves the bar

    int m_step = 2;
};
