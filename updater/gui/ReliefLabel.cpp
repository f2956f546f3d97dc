/*
 * A label widget with a scoped TextStyle. Each setter stores its value and calls update, and
 * paintEvent draws the relief copies before the text itself.
 */
#include "gui/ReliefLabel.h"

#include <QPainter>

namespace freshet {

ReliefLabel::ReliefLabel(const QString &text, QWidget *parent)
    : QWidget(parent), m_text(text), m_shadowColor(palette().color(QPalette::Dark)) {}

void ReliefLabel::setText(const QString &text) {
    m_text = text;
    update();
}

void ReliefLabel::setTextStyle(TextStyle style) {
    m_style = style;
    update();
}

void ReliefLabel::setShadowDepth(int depth) {
    m_shadowDepth = depth;
    update();
}

void ReliefLabel::setShadowColor(const QColor &colour) {
    m_shadowColor = colour;
    update();
}

void ReliefLabel::setAlignment(Qt::Alignment alignment) {
    m_alignment = alignment;
    update();
}

void ReliefLabel::setWordWrap(bool wrap) {
    m_wordWrap = wrap;
    update();
}

void ReliefLabel::setTransparent(bool transparent) {
    m_transparent = transparent;
    update();
}

void ReliefLabel::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    if (!m_transparent)
        painter.fillRect(rect(), palette().color(QPalette::Window));
    painter.setFont(font());
    // The alignment is combined with tab expansion and, if set, word wrapping. Every copy is drawn
    // with the same flags, so all copies line up.
    const int flags = int(m_alignment) | Qt::TextExpandTabs | (m_wordWrap ? Qt::TextWordWrap : 0);
    auto draw = [&](int dx, int dy, const QColor &colour) {
        painter.setPen(colour);
        painter.drawText(rect().translated(dx, dy), flags, m_text);
    };
    const QColor shadow = palette().color(QPalette::Dark);
    const QColor highlight = palette().color(QPalette::Light);
    switch (m_style) {
    case TextStyle::Raised:
        draw(1, 1, shadow);
        draw(-1, -1, highlight);
        break;
    case TextStyle::Recessed:
        draw(1, 1, highlight);
        draw(-1, -1, shadow);
        break;
    // Shadow uses the custom colour, shifted by m_shadowDepth in both directions; the default of 2
    // puts it two pixels right and down.
    case TextStyle::Shadow:
        draw(m_shadowDepth, m_shadowDepth, m_shadowColor);
        break;
    case TextStyle::None:
        break;
    }
    // The final pass at offset zero overlays the copies. With style None it is the only text
    // drawn.
    draw(0, 0,
         isEnabled() ? palette().color(QPalette::WindowText)
                     : palette().color(QPalette::Disabled, QPalette::WindowText));
}

} // namespace freshet
