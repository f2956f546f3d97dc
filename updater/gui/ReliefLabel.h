#pragma once

#include <QColor>
#include <QWidget>

namespace freshet {

// A label that draws its text with a relief: raised, recessed (the default) or a shadow.
class ReliefLabel : public QWidget {
    Q_OBJECT
public:
    enum class TextStyle { None, Raised, Recessed, Shadow };

    explicit ReliefLabel(const QString &text, QWidget *parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString &text);
    TextStyle textStyle() const { return m_style; }
    void setTextStyle(TextStyle style);
    int shadowDepth() const { return m_shadowDepth; }
    void setShadowDepth(int depth);
    QColor shadowColor() const { return m_shadowColor; }
    void setShadowColor(const QColor &colour);
    void setAlignment(Qt::Alignment alignment);
    void setWordWrap(bool wrap);
    // A transparent label leaves its background to its parent.
    void setTransparent(bool transparent);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_text;
    TextStyle m_style = TextStyle::Recessed;
    int m_shadowDepth = 2;
    QColor m_shadowColor;
    Qt::Alignment m_alignment = Qt::AlignLeft | Qt::AlignTop;
    bool m_wordWrap = false;
    bool m_transparent = true;
};

} // namespace freshet
