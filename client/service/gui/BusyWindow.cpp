#include "service/gui/BusyWindow.h"

#include "service/gui/WaitWindow.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>

const QString BusyWindow::DefaultTitle = QStringLiteral("Várjon...");
const QString BusyWindow::DefaultMessage = QStringLiteral("Munka folyik (ha nem is látszik)!");

BusyWindow::BusyWindow(QWidget *parent) : QWidget(parent) {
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
    connect(&Timer1, &QTimer::timeout, this, &BusyWindow::Timer1Timer);
}

void BusyWindow::Timer1Timer() {
    m_step = (m_step + 1) % 16;
    Panel1->move(m_step * 17 + 10, Panel1->y());
}

void BusyWindow::showBusy(const QString &title, const QString &message) {
    Label2->setText(title.isEmpty() ? DefaultTitle : title);
    Label3->setText(message.isEmpty() ? DefaultMessage : message);
    QCoreApplication::processEvents();
    ShowCentred(this);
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

void BusyWindow::hideBusy() {
    Timer1.stop();
    hide();
}
