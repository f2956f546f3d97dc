/*
 * Colours widgets through their palettes and turns on background filling each time. Frames made by
 * MakePanel are tagged with a dynamic property, so ApplyWindowColours can later find them among a
 * window's children and paint them in the panel colour.
 */
#include "base/gui/WidgetColours.h"

#include "base/Settings.h"

#include <QFrame>
#include <QPalette>
#include <QWidget>

namespace {
// Marks the panels that take the panel colour, so that a window finds them among its frames.
constexpr char PanelProperty[] = "windowPanel";
} // namespace

void SetWidgetColours(QWidget *widget, const QColor &background, const QColor &text) {
    // Without it, the palette's Window colour would not be painted behind the widget.
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::Button, background);
    // The default invalid QColor leaves the text colours as they are.
    if (text.isValid()) {
        palette.setColor(QPalette::WindowText, text);
        palette.setColor(QPalette::ButtonText, text);
    }
    widget->setPalette(palette);
}

void PaintBackground(QWidget *widget, const QColor &colour) {
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
}

QFrame *MakePanel(QWidget *parent, const QString &name) {
    auto *panel = new QFrame(parent);
    panel->setObjectName(name);
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setProperty(PanelProperty, true);
    return panel;
}

void ApplyWindowColours(QWidget *window, const QList<QWidget *> &panels, const Settings &settings) {
    PaintBackground(window, WinColor(settings.Color1));
    for (QWidget *panel : panels)
        PaintBackground(panel, WinColor(settings.Color2));
}

void ApplyWindowColours(QWidget *window, const Settings &settings) {
    QList<QWidget *> panels;
    // findChildren searches all descendants, so panels nested inside other widgets are found too.
    for (QFrame *frame : window->findChildren<QFrame *>())
        if (frame->property(PanelProperty).toBool())
            panels.append(frame);
    ApplyWindowColours(window, panels, settings);
}
