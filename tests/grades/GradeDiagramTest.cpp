#include "grades/GradeDiagram.h"

#include <gtest/gtest.h>

namespace {

GradeSeries Series(std::array<int, 5> counts) {
    GradeSeries series;
    series.Counts = counts;
    for (int c : counts)
        series.Total += c;
    return series;
}

const QRgb white = qRgb(255, 255, 255);
const QRgb black = qRgb(0, 0, 0);
const QRgb barFill = qRgb(208, 240, 255);
const QRgb barEdge = qRgb(0, 0, 255);

TEST(GradeDiagram, ScaleFollowsTheLargestCount) {
    EXPECT_EQ(DiagramScale(Series({0, 0, 0, 0, 0})), 0);
    EXPECT_EQ(DiagramScale(Series({1, 7, 3, 0, 0})), 24);
    EXPECT_EQ(DiagramScale(Series({0, 0, 1, 0, 0})), 170);
    EXPECT_EQ(DiagramScale(Series({0, 200, 0, 0, 0})), 0); // more students than pixels
}

TEST(GradeDiagram, FrameBaseLineAndBars) {
    // Seven students with grade 2: scale 24, that bar reaches from 200 up to 32.
    const QImage image = DrawGradeDiagram(Series({0, 7, 3, 0, 0}), QStringLiteral("I. félév: 9.a"));
    ASSERT_EQ(image.size(), QSize(420, 220));
    // The frame, two pixels wide along every edge.
    for (const QPoint &at : {QPoint(0, 110), QPoint(1, 110), QPoint(418, 110), QPoint(419, 110),
                             QPoint(210, 0), QPoint(210, 1), QPoint(210, 218), QPoint(210, 219)})
        EXPECT_EQ(image.pixel(at), black) << at.x() << "," << at.y();
    EXPECT_EQ(image.pixel(2, 110), white);
    EXPECT_EQ(image.pixel(417, 110), white);
    // The base line, three pixels thick around y = 200, from x = 20 to 400.
    for (int y : {199, 200, 201})
        EXPECT_EQ(image.pixel(25, y), black) << y;
    for (const QPoint &at : {QPoint(25, 198), QPoint(25, 202), QPoint(19, 200), QPoint(401, 200)})
        EXPECT_EQ(image.pixel(at), white) << at.x() << "," << at.y();
    EXPECT_EQ(image.pixel(20, 200), black);
    EXPECT_EQ(image.pixel(399, 200), black);
    // The bar of grade 2 (x = 140): its two-pixel edges end on x = 110 and 170 and on the
    // top y = 32, and it stands on the base line.
    const struct {
        int x, y;
        QRgb colour;
    } bar[] = {
        {140, 30, white},
        {140, 31, barEdge},
        {140, 32, barEdge},
        {140, 33, barFill},
        {108, 100, white},
        {109, 100, barEdge},
        {110, 100, barEdge},
        {111, 100, barFill},
        {169, 100, barEdge},
        {170, 100, barEdge},
        {171, 100, white},
        {140, 198, barFill},
        {140, 199, barEdge},
        {140, 200, barEdge},
        {140, 201, black},
        // Grade 3 (x = 210): three students, 72 pixels high.
        {210, 126, white},
        {210, 127, barEdge},
        {210, 128, barEdge},
        {210, 129, barFill},
    };
    for (const auto &p : bar)
        EXPECT_EQ(image.pixel(p.x, p.y), p.colour) << p.x << "," << p.y;
    // No bar where nobody has the grade.
    for (int g : {1, 4, 5})
        EXPECT_EQ(image.pixel(70 * g, 150), white) << g;
}

TEST(GradeDiagram, EmptySeriesHasNoBar) {
    const QImage image = DrawGradeDiagram(Series({0, 0, 0, 0, 0}), QStringLiteral("Év vég: 9.a"));
    int coloured = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (qRed(p) != qGreen(p) || qGreen(p) != qBlue(p))
                ++coloured;
        }
    EXPECT_EQ(coloured, 0) << "a bar was drawn";
    EXPECT_EQ(image.pixel(210, 200), black);
}

} // namespace
