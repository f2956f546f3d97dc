/*
 * Shows a frameless, always-on-top busy window with a title, a message and a small bar that a 50
 * ms timer steps across it. showBusy sets the texts, using the defaults for empty ones, centres
 * the window on the primary screen, shows it and starts the timer. hideBusy stops the timer and
 * hides the window.
 */
#include "service/unWait2.h"

#include "shell/Settings.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QScreen>

const QString TfrmWait2::DefaultTitle = QStringLiteral("Várjon...");
const QString TfrmWait2::DefaultMessage = QStringLiteral("Munka folyik (ha nem is látszik)!");

TfrmWait2::TfrmWait2(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool) {
    setObjectName(QStringLiteral("frmWait2"));
    setFixedSize(409, 99);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, WinColor(Settings::Color3));
    palette.setColor(QPalette::WindowText, Qt::white);
    setPalette(palette);

    QFont title(QStringLiteral("Times New Roman"), 15);
    title.setBold(true);
    Label2 = new QLabel(DefaultTitle, this);
    Label2->setFont(title);
    Label2->setGeometry(16, 8, 380, 30);
    Label3 = new QLabel(DefaultMessage, this);
    Label3->setFont(QFont(QStringLiteral("Times New Roman"), 13));
    Label3->setGeometry(16, 42, 380, 24);

    Panel1 = new QFrame(this);
    Panel1->setAutoFillBackground(true);
    QPalette bar = Panel1->palette();
    bar.setColor(QPalette::Window, WinColor(Settings::Color4));
    Panel1->setPalette(bar);
    Panel1->setGeometry(34, 76, 120, 14);

    Timer1.setInterval(50);
    connect(&Timer1, &QTimer::timeout, this, &TfrmWait2::Timer1Timer);
}

// There are 16 positions, at x = step·17+10, so the bar runs from 10 to 265 and jumps back. At its
// widest position the 120-pixel bar ends at 385, inside the 409-pixel window.
void TfrmWait2::Timer1Timer() {
    m_step = (m_step + 1) % 16;
    Panel1->move(m_step * 17 + 10, Panel1->y());
}

void TfrmWait2::showBusy(const QString &title, const QString &message) {
    Label2->setText(title.isEmpty() ? DefaultTitle : title);
    Label3->setText(message.isEmpty() ? DefaultMessage : message);
    // Events are processed so the window is painted even if the caller then works without
    // returning to the event loop.
    QCoreApplication::processEvents();
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    show();
    QCoreApplication::processEvents();
    // A few steps at once so the bar is seen moving before the work starts.
    m_step = 0;
    for (int i = 0; i < 5; ++i) {
        Timer1Timer();
        QCoreApplication::processEvents();
    }
    Timer1.start();
    QCoreApplication::processEvents();
}

void TfrmWait2::hideBusy() {
    Timer1.stop();
    hide();
}
