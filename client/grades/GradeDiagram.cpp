#include "grades/GradeDiagram.h"

#include <QFont>
#include <QPainter>
#include <QPen>

namespace {

// The chart is drawn for a 96 dpi screen, where a 9 point font is 12 pixels high.
constexpr int DotsPerMeter = 3780;

// Writes `text` with its top left corner at (x, y), as a canvas does.
void textOut(QPainter &painter, int x, int y, const QString &text) {
    painter.drawText(QRect(x, y, gradediagram::Width, gradediagram::Height),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
}

} // namespace

int BarHeight(const GradeSeries &series, int count) {
    const int largest = series.Largest();
    if (largest <= 0 || count <= 0)
        return 0;
    const int scale = gradediagram::TallestBar / largest;
    if (scale > 0)
        return count * scale;
    return int(qint64(count) * gradediagram::TallestBar / largest);
}

QImage DrawGradeDiagram(const GradeSeries &series, const QString &title) {
    using namespace gradediagram;
    QImage image(Width, Height, QImage::Format_RGB32);
    image.setDotsPerMeterX(DotsPerMeter);
    image.setDotsPerMeterY(DotsPerMeter);
    image.fill(Qt::white);

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    QPen pen(Qt::black, 2);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // A two-pixel pen covers the pixel before a coordinate and the one at it, so the frame
    // fills the two outermost pixels along every edge.
    painter.drawRect(QRectF(1, 1, Width - 2, Height - 2));
    pen.setWidth(3);
    pen.setCapStyle(Qt::FlatCap); // the base line ends where it is told to
    painter.setPen(pen);
    painter.drawLine(20, BaseLineY, 400, BaseLineY);
    pen.setWidth(2);
    pen.setCapStyle(Qt::SquareCap);
    painter.setPen(pen);

    QFont axis(AxisFont);
    axis.setPointSize(9);
    axis.setBold(true);
    painter.setFont(axis);
    for (int g = 1; g <= 5; ++g)
        textOut(painter, Spacing * g - 3, BaseLineY + 2, QString::number(g));
    axis.setBold(false);
    painter.setFont(axis);

    for (int g = 1; g <= 5; ++g) {
        const int count = series.Counts[static_cast<size_t>(g - 1)];
        if (count == 0)
            continue;
        const int x = Spacing * g;
        const int height = BarHeight(series, count);
        textOut(painter, x - 3, 185 - height, QString::number(count));
        QPen barPen(QColor(0, 0, 255), 2);
        barPen.setJoinStyle(Qt::MiterJoin);
        painter.setPen(barPen);
        painter.setBrush(QColor(208, 240, 255));
        painter.drawRect(QRectF(x - BarHalfWidth, BaseLineY - height, 2 * BarHalfWidth, height));
        painter.setBrush(Qt::NoBrush);
        painter.setPen(pen);
    }

    QFont text(TextFont);
    text.setPointSize(9);
    painter.setFont(text);
    textOut(painter, 10, 2, title);
    textOut(painter, 10, 16, QStringLiteral("Átlag: ") + series.Average);
    painter.end();
    return image;
}
