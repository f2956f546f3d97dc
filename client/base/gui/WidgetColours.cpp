#include "base/gui/WidgetColours.h"

#include <QPalette>
#include <QWidget>

void SetWidgetColours(QWidget *widget, const QColor &background, const QColor &text) {
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::Button, background);
    if (text.isValid()) {
        palette.setColor(QPalette::WindowText, text);
        palette.setColor(QPalette::ButtonText, text);
    }
    widget->setPalette(palette);
}
