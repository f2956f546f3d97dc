#pragma once

#include <QColor>
#include <QWidget>

namespace freshet {

// A label that draws its text with a relief: raised, recessed (the default) or a shadow.
class MibLabel : public QWidget {
    Q_OBJECT
public:
    enum TTextStyle { tsNone, tsRaised, tsRecessed, tsShadow };

    explicit MibLabel(const QString &text, QWidget *parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString &text);
    TTextStyle TextStyle() const { return m_style; }
    void setTextStyle(TTextStyle style);
    int ShadowDepth() const { return m_shadowDepth; }
    void setShadowDepth(int depth);
    QColor ShadowColor() const { return m_shadowColor; }
    void setShadowColor(const QColor &colour);
    void setAlignment(Qt::Alignment alignment);
    void setWordWrap(bool wrap);
    // A transparent label leaves its background to its parent.
    void setTransparent(bool transparent);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_text;
    TTextStyle m_style = tsRecessed;
    int m_shadowDepth = 2;
    QColor m_shadowColor;
    Qt::Alignment m_alignment = Qt::AlignLeft | Qt::AlignTop;
    bool m_wordWrap = false;
    bool m_transparent = true;
};

} // namespace freshet
