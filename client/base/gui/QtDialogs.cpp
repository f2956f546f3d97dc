#include "base/gui/QtDialogs.h"

#include <QColorDialog>
#include <QDialog>
#include <QFileDialog>
#include <QFontDialog>

std::optional<QFont> QtDialogs::chooseFont(const QFont &current, QWidget *parent) {
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, current, parent);
    if (!ok)
        return std::nullopt;
    return font;
}

std::optional<QColor> QtDialogs::chooseColor(const QColor &current, const QList<QColor> &custom,
                                             QWidget *parent) {
    for (int i = 0; i < custom.size() && i < QColorDialog::customCount(); ++i)
        QColorDialog::setCustomColor(i, custom[i]);
    const QColor chosen = QColorDialog::getColor(current, parent);
    if (!chosen.isValid())
        return std::nullopt;
    return chosen;
}

void QtDialogs::showModal(QDialog &dialog) {
    dialog.exec();
}

std::optional<QString> QtDialogs::chooseSaveFile(const QString &caption, const QString &suggested,
                                                 const QString &filter, QWidget *parent) {
    const QString file = QFileDialog::getSaveFileName(parent, caption, suggested, filter);
    if (file.isEmpty())
        return std::nullopt;
    return file;
}
