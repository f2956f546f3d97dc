/*
 * Wraps Qt's font dialog so that a cancelled choice comes back as no value, and runs any dialog
 * modally.
 */
#include "base/gui/GuiQtDialogs.h"

#include <QDialog>
#include <QFontDialog>

std::optional<QFont> QtDialogs::chooseFont(const QFont &current, QWidget *parent) {
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, current, parent);
    if (!ok)
        return std::nullopt;
    return font;
}

void QtDialogs::showModal(QDialog &dialog) {
    dialog.exec();
}
