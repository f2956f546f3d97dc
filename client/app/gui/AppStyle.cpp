/*
 * Replaces only the menu bar's extension-button icon with a 16 by 16 pixmap drawn in code, passing
 * every other standard icon unchanged to the wrapped style.
 */
#include "app/gui/AppStyle.h"

#include <QPainter>
#include <QPixmap>
#include <QWidget>

namespace {
// Two chevrons pointing right, in the text colour.
QIcon overflowArrow(const QWidget *widget) {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(widget ? widget->palette().color(QPalette::WindowText) : QColor(Qt::black));
    pen.setWidthF(1.5);
    painter.setPen(pen);
    // Each chevron is two strokes meeting at mid-height (y 8): x 4 gives (4,4) to (8,8) to (4,12),
    // and x 9 gives the same shape 5 pixels further right.
    for (const int x : {4, 9}) {
        painter.drawLine(QPointF(x, 4), QPointF(x + 4, 8));
        painter.drawLine(QPointF(x + 4, 8), QPointF(x, 12));
    }
    return QIcon(pixmap);
}
} // namespace

QIcon AppStyle::standardIcon(StandardPixmap icon, const QStyleOption *option,
                             const QWidget *widget) const {
    if (icon == SP_ToolBarHorizontalExtensionButton)
        return overflowArrow(widget);
    return QProxyStyle::standardIcon(icon, option, widget);
}
