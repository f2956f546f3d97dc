#include "service/gui/WaitWindow.h"

#include "base/Settings.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QScreen>
#include <QStyle>

namespace {
QLabel *makeLabel(QWidget *parent, const QFont &font, const QColor &colour, const QRect &place) {
    auto *label = new QLabel(parent);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    label->setGeometry(place);
    return label;
}
} // namespace

QFrame *SetUpWaitWindow(QWidget *window, const QSize &size, const QRect &barPlace) {
    window->setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                           Qt::Tool);
    window->setFixedSize(size);
    window->setAutoFillBackground(true);
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, WinColor(Settings::Color3));
    palette.setColor(QPalette::WindowText, Qt::white);
    window->setPalette(palette);

    auto *bar = new QFrame(window);
    bar->setAutoFillBackground(true);
    QPalette barPalette = bar->palette();
    barPalette.setColor(QPalette::Window, WinColor(Settings::Color4));
    bar->setPalette(barPalette);
    bar->setGeometry(barPlace);
    return bar;
}

void ShowCentred(QWidget *window) {
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        window->move(screen->availableGeometry().center() - window->rect().center());
    window->show();
}

WaitWindow::WaitWindow(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmWait"));
    Panel1 = SetUpWaitWindow(this, QSize(409, 118), QRect(10, 96, 280, 16));

    QFont title(QStringLiteral("Times New Roman"), 15);
    title.setBold(true);
    Label2 = makeLabel(this, title, Qt::white, QRect(16, 8, 330, 30));
    Label1 = makeLabel(this, QFont(QStringLiteral("Times New Roman"), 13), Qt::white,
                       QRect(16, 42, 300, 24));
    QFont note(QStringLiteral("Arial"), 9);
    note.setItalic(true);
    Label3 = makeLabel(this, note, Qt::yellow, QRect(16, 72, 90, 16));
    Label3->setText(QStringLiteral("Vészleállítás:"));
    Label4 = makeLabel(this, note, Qt::yellow, QRect(108, 72, 40, 16));

    Picture = new QLabel(this);
    Picture->setGeometry(353, 14, 40, 40);
    Picture->setPixmap(style()->standardIcon(QStyle::SP_BrowserReload).pixmap(32, 32));
}

void WaitWindow::showWait(const QString &task, const QString &note) {
    Label2->setText(task);
    Label1->setText(note);
    ShowCentred(this);
}

void WaitWindow::setNote(const QString &note) {
    Label1->setText(note);
}

void WaitWindow::setCountdown(int value) {
    Label4->setText(QString::number(value));
}

void WaitWindow::setBarLeft(int left) {
    Panel1->move(left, Panel1->y());
}

void WaitWindow::hideWait() {
    hide();
}
