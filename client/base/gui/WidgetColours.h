#pragma once

#include <QColor>
#include <QList>

class QFrame;
class QString;
class QWidget;
struct Settings;

// Paints a window or panel in a colour of the settings (its buttons too); `text`, when valid,
// colours its texts.
void SetWidgetColours(QWidget *widget, const QColor &background, const QColor &text = QColor());

// Fills the widget's background with `colour`, leaving its buttons and texts as they are.
void PaintBackground(QWidget *widget, const QColor &colour);

// A framed panel that ApplyWindowColours paints in the panel colour.
QFrame *MakePanel(QWidget *parent, const QString &name);
// The window takes the background colour (Color1), `panels` the panel colour (Color2).
void ApplyWindowColours(QWidget *window, const QList<QWidget *> &panels, const Settings &settings);
// The same with the window's panels made by MakePanel.
void ApplyWindowColours(QWidget *window, const Settings &settings);
