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
    offerCustomColours(custom);
    // Qt's own dialog: a desktop's dialog would not show the custom colours.
    const QColor chosen =
        QColorDialog::getColor(current, parent, QString(), QColorDialog::DontUseNativeDialog);
    if (!chosen.isValid())
        return std::nullopt;
    return chosen;
}

void QtDialogs::offerCustomColours(const QList<QColor> &colours) {
    // The dialog's grid of 48 standard colours already shows some of them; only the others
    // take one of its 16 custom slots, so more than 16 fit. A slot left over is white, as
    // Qt leaves an unused one.
    constexpr int StandardColourCount = 48;
    QList<QColor> standard;
    for (int i = 0; i < StandardColourCount; ++i)
        standard.append(QColorDialog::standardColor(i));
    QList<QColor> inSlots;
    for (const QColor &colour : colours)
        if (!standard.contains(colour) && !inSlots.contains(colour))
            inSlots.append(colour);
    for (int i = 0; i < QColorDialog::customCount(); ++i)
        QColorDialog::setCustomColor(i, i < inSlots.size() ? inSlots.at(i) : QColor(Qt::white));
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
