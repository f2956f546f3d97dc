/*
 * Moves a window once to the centre of the primary screen's available area, marking the caller's
 * flag.
 */
#include "base/gui/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

void CentreOnce(QWidget *window, bool &placed) {
    if (placed)
        return;
    placed = true;
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        window->move(screen->availableGeometry().center() - window->rect().center());
}
