#pragma once

#include <QAction>
#include <QKeySequence>
#include <QList>
#include <QMenu>
#include <QString>

// A command of the window's popup menu whose shortcut works anywhere in the window.
QAction *AddPopupCommand(QWidget *owner, QMenu *menu, const QString &caption,
                         const QKeySequence &keys = QKeySequence());
// Opens `menu` on a right click on each of `targets`.
void PopupOn(QMenu *menu, const QList<QWidget *> &targets);

// The font commands every window's popup offers: F4 one point larger, F2 one point smaller,
// F3 the font dialog.
struct FontCommands {
    QAction *larger = nullptr;
    QAction *smaller = nullptr;
    QAction *choose = nullptr;
};
FontCommands AddFontCommands(QWidget *owner, QMenu *menu);

template <class Window>
void AddFontCommands(Window *owner, QMenu *menu, void (Window::*larger)(),
                     void (Window::*smaller)(), void (Window::*choose)()) {
    const FontCommands commands = AddFontCommands(owner, menu);
    QObject::connect(commands.larger, &QAction::triggered, owner, larger);
    QObject::connect(commands.smaller, &QAction::triggered, owner, smaller);
    QObject::connect(commands.choose, &QAction::triggered, owner, choose);
}
