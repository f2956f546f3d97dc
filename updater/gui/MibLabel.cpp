/*
 * A label widget whose setters each store one property and schedule a repaint. paintEvent then
 * draws the text up to three times: the relief copies first, and the real text last on top.
 */
#include "gui/MibLabel.h"

#include <QPainter>

namespace freshet {

MibLabel::MibLabel(const QString &text, QWidget *parent)
    : QWidget(parent), m_text(text), m_shadowColor(palette().color(QPalette::Dark)) {}

void MibLabel::setText(const QString &text) {
    m_text = text;
    update();
}

void MibLabel::setTextStyle(TTextStyle style) {
    m_style = style;
    update();
}

void MibLabel::setShadowDepth(int depth) {
    m_shadowDepth = depth;
    update();
}

void MibLabel::setShadowColor(const QColor &colour) {
    m_shadowColor = colour;
    update();
}

void MibLabel::setAlignment(Qt::Alignment alignment) {
    m_alignment = alignment;
    update();
}

void MibLabel::setWordWrap(bool wrap) {
    m_wordWrap = wrap;
    update();
}

void MibLabel::setTransparent(bool transparent) {
    m_transparent = transparent;
    update();
}

void MibLabel::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    // Transparent is the default, so the parent's background shows through unless the label is
    // filled here.
    if (!m_transparent)
        painter.fillRect(rect(), palette().color(QPalette::Window));
    painter.setFont(font());
    const int flags = int(m_alignment) | Qt::TextExpandTabs | (m_wordWrap ? Qt::TextWordWrap : 0);
    auto draw = [&](int dx, int dy, const QColor &colour) {
        painter.setPen(colour);
        painter.drawText(rect().translated(dx, dy), flags, m_text);
    };
    const QColor shadow = palette().color(QPalette::Dark);
    const QColor highlight = palette().color(QPalette::Light);
    switch (m_style) {
    // Raised puts the dark copy one pixel down-right and the light copy one pixel up-left;
    // Recessed swaps the two colours.
    case tsRaised:
        draw(1, 1, shadow);
        draw(-1, -1, highlight);
        break;
    case tsRecessed:
        draw(1, 1, highlight);
        draw(-1, -1, shadow);
        break;
    case tsShadow:
        draw(m_shadowDepth, m_shadowDepth, m_shadowColor);
        break;
    case tsNone:
        break;
    }
    // Drawn last at the unshifted spot so it covers the copies. A disabled label uses the
    // palette's disabled text colour.
    draw(0, 0,
         isEnabled() ? palette().color(QPalette::WindowText)
                     : palette().color(QPalette::Disabled, QPalette::WindowText));
}

} // namespace freshet
