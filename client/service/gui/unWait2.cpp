/*
 * Builds the processing window: a title, a message and a bar that a 50 ms timer steps across the
 * window. showBusy fills in the texts, using the defaults for empty ones, and starts the timer;
 * hideBusy stops the timer before hiding the window.
 */
#include "service/gui/unWait2.h"

#include "service/gui/unWait.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>

const QString TfrmWait2::DefaultTitle = QStringLiteral("Várjon...");
const QString TfrmWait2::DefaultMessage = QStringLiteral("Munka folyik (ha nem is látszik)!");

TfrmWait2::TfrmWait2(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmWait2"));
    Panel1 = SetUpWaitWindow(this, QSize(409, 99), QRect(34, 76, 120, 14));

    QFont title(QStringLiteral("Times New Roman"), 15);
    title.setBold(true);
    Label2 = new QLabel(DefaultTitle, this);
    Label2->setFont(title);
    Label2->setGeometry(16, 8, 380, 30);
    Label3 = new QLabel(DefaultMessage, this);
    Label3->setFont(QFont(QStringLiteral("Times New Roman"), 13));
    Label3->setGeometry(16, 42, 380, 24);

    Timer1.setInterval(50);
    connect(&Timer1, &QTimer::timeout, this, &TfrmWait2::Timer1Timer);
}

void TfrmWait2::Timer1Timer() {
    // There are sixteen steps, 17 pixels apart: step 0 puts the bar at x 10 and step 15 at x 265,
    // then it wraps back to step 0.
    m_step = (m_step + 1) % 16;
    Panel1->move(m_step * 17 + 10, Panel1->y());
}

void TfrmWait2::showBusy(const QString &title, const QString &message) {
    Label2->setText(title.isEmpty() ? DefaultTitle : title);
    Label3->setText(message.isEmpty() ? DefaultMessage : message);
    // Processing events around show lets the new texts and the window paint before the caller's
    // work starts.
    QCoreApplication::processEvents();
    ShowCentred(this);
    QCoreApplication::processEvents();
    // A few steps at once so the bar is seen moving before the work starts.
    m_step = 0;
    // After this loop the bar stands at step 5, x 95, and the timer carries on from there.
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
