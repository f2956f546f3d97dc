/*
 * Builds the request wait window and the look that both wait windows share. SetUpWaitWindow gives
 * a window its frameless on-top style, its colours and its bar, and ShowCentred places it on the
 * primary screen. WaitWindow lays fixed-position labels over that. The runner then changes only
 * the texts, the countdown and the bar's left edge through the WaitView methods.
 */
#include "service/gui/WaitWindow.h"

#include "base/Settings.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QScreen>
#include <QStyle>

namespace {
// Only WindowText is changed, in a copy of the label's own palette; the font and the geometry are
// given in absolute window pixels.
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
    // Without autoFillBackground a child frame does not paint its palette's Window colour, so the
    // bar would not be seen.
    bar->setAutoFillBackground(true);
    QPalette barPalette = bar->palette();
    barPalette.setColor(QPalette::Window, WinColor(Settings::Color4));
    bar->setPalette(barPalette);
    bar->setGeometry(barPlace);
    return bar;
}

void ShowCentred(QWidget *window) {
    // The window's own centre is subtracted so that its middle, not its top-left corner, lands on
    // the screen's centre; with no primary screen the window is shown where it already is.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        window->move(screen->availableGeometry().center() - window->rect().center());
    window->show();
}

WaitWindow::WaitWindow(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmWait"));
    // The window is 409 × 118 with a 280 × 16 bar near the bottom at y 96; setBarLeft later
    // changes only the bar's x.
    m_bar = SetUpWaitWindow(this, QSize(409, 118), QRect(10, 96, 280, 16));

    QFont title(QStringLiteral("Times New Roman"), 15);
    title.setBold(true);
    m_taskLabel = makeLabel(this, title, Qt::white, QRect(16, 8, 330, 30));
    m_noteLabel = makeLabel(this, QFont(QStringLiteral("Times New Roman"), 13), Qt::white,
                            QRect(16, 42, 300, 24));
    QFont note(QStringLiteral("Arial"), 9);
    note.setItalic(true);
    m_countdownCaption = makeLabel(this, note, Qt::yellow, QRect(16, 72, 90, 16));
    m_countdownCaption->setText(QStringLiteral("Vészleállítás:"));
    m_countdownLabel = makeLabel(this, note, Qt::yellow, QRect(108, 72, 40, 16));

    m_picture = new QLabel(this);
    m_picture->setGeometry(353, 14, 40, 40);
    // A standard style icon at 32 pixels, inside a 40 × 40 label.
    m_picture->setPixmap(style()->standardIcon(QStyle::SP_BrowserReload).pixmap(32, 32));
}

void WaitWindow::showWait(const QString &task, const QString &note) {
    m_taskLabel->setText(task);
    m_noteLabel->setText(note);
    ShowCentred(this);
}

void WaitWindow::setNote(const QString &note) {
    m_noteLabel->setText(note);
}

void WaitWindow::setCountdown(int value) {
    m_countdownLabel->setText(QString::number(value));
}

void WaitWindow::setBarLeft(int left) {
    // The bar's y is kept, so only its horizontal place changes; no range is enforced here, so the
    // caller must keep left within the window.
    m_bar->move(left, m_bar->y());
}

void WaitWindow::hideWait() {
    hide();
}
