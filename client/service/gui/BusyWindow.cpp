/*
 * A busy window whose bar steps sideways on a 50 ms timer. showBusy sets the texts, centres the
 * window, takes five steps at once and starts the timer, while hideBusy stops the timer before
 * hiding.
 */
#include "service/gui/BusyWindow.h"

#include "service/gui/WaitWindow.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>

const QString BusyWindow::DefaultTitle = QStringLiteral("Várjon...");
const QString BusyWindow::DefaultMessage = QStringLiteral("Munka folyik (ha nem is látszik)!");

BusyWindow::BusyWindow(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmWait2"));
    m_bar = SetUpWaitWindow(this, QSize(409, 99), QRect(34, 76, 120, 14));

    QFont title(QStringLiteral("Times New Roman"), 15);
    title.setBold(true);
    m_titleLabel = new QLabel(DefaultTitle, this);
    m_titleLabel->setFont(title);
    m_titleLabel->setGeometry(16, 8, 380, 30);
    m_messageLabel = new QLabel(DefaultMessage, this);
    m_messageLabel->setFont(QFont(QStringLiteral("Times New Roman"), 13));
    m_messageLabel->setGeometry(16, 42, 380, 24);

    m_stepTimer.setInterval(50);
    connect(&m_stepTimer, &QTimer::timeout, this, &BusyWindow::moveBar);
}

void BusyWindow::moveBar() {
    // Sixteen positions: x runs 10, 27, ... 265 and then wraps back to 10, and the bar's height
    // stays the same.
    m_step = (m_step + 1) % 16;
    m_bar->move(m_step * 17 + 10, m_bar->y());
}

void BusyWindow::showBusy(const QString &title, const QString &message) {
    m_titleLabel->setText(title.isEmpty() ? DefaultTitle : title);
    m_messageLabel->setText(message.isEmpty() ? DefaultMessage : message);
    // Processing events around showing lets the window be painted before control returns to the
    // caller.
    QCoreApplication::processEvents();
    ShowCentred(this);
    QCoreApplication::processEvents();
    // A few steps at once so the bar is seen moving before the work starts.
    m_step = 0;
    // Starting from step 0, the five moves leave the bar at x = 95.
    for (int i = 0; i < 5; ++i) {
        moveBar();
        QCoreApplication::processEvents();
    }
    m_stepTimer.start();
    QCoreApplication::processEvents();
}

void BusyWindow::hideBusy() {
    m_stepTimer.stop();
    hide();
}
