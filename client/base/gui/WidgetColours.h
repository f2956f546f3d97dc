#pragma once

#include <QColor>

class QWidget;

// Paints a window or panel in a colour of the settings (its buttons too); `text`, when valid,
// colours its texts.
void SetWidgetColours(QWidget *widget, const QColor &background, const QColor &text = QColor());
