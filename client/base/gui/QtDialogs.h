#pragma once

#include "base/gui/DialogSeam.h"

// The dialog seam with the real Qt dialogs.
class QtDialogs : public DialogSeam {
public:
    std::optional<QFont> chooseFont(const QFont &current, QWidget *parent) override;
    std::optional<QColor> chooseColor(const QColor &current, const QList<QColor> &custom,
                                      QWidget *parent) override;
    void showModal(QDialog &dialog) override;
    std::optional<QString> chooseSaveFile(const QString &caption, const QString &suggested,
                                          const QString &filter, QWidget *parent) override;

    // Makes the colour dialog show `colours`: those its standard grid lacks fill its custom
    // slots in their order (as many as there are slots).
    static void offerCustomColours(const QList<QColor> &colours);
};
