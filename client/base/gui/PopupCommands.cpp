/*
 * Builds popup-menu commands and opens the menu on right clicks. Each action goes both to the
 * owner widget, so its shortcut fires anywhere in it, and to the menu.
 */
#include "base/gui/PopupCommands.h"

#include <QWidget>

QAction *AddPopupCommand(QWidget *owner, QMenu *menu, const QString &caption,
                         const QKeySequence &keys) {
    auto *action = new QAction(caption, owner);
    if (!keys.isEmpty())
        action->setShortcut(keys);
    // Without this the shortcut would work only while the menu is open.
    owner->addAction(action);
    menu->addAction(action);
    return action;
}

void PopupOn(QMenu *menu, const QList<QWidget *> &targets) {
    for (QWidget *target : targets) {
        target->setContextMenuPolicy(Qt::CustomContextMenu);
        QObject::connect(
            target, &QWidget::customContextMenuRequested, menu,
            [menu, target](const QPoint &at) { menu->popup(target->mapToGlobal(at)); });
    }
}

FontCommands AddFontCommands(QWidget *owner, QMenu *menu) {
    FontCommands commands;
    commands.larger = AddPopupCommand(owner, menu, QStringLiteral("Betűméret növelése"),
                                      QKeySequence(Qt::Key_F4));
    commands.smaller = AddPopupCommand(owner, menu, QStringLiteral("Betűméret csökkentése"),
                                       QKeySequence(Qt::Key_F2));
    commands.choose =
        AddPopupCommand(owner, menu, QStringLiteral("Font beállítása"), QKeySequence(Qt::Key_F3));
    return commands;
}
