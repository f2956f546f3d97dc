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

TEST(GradeDiagram, BarsFollowTheLargestCount) {
    const struct {
        std::array<int, 5> counts;
        int count, height;
    } cases[] = {
        {{0, 0, 0, 0, 0}, 0, 0},
        {{1, 7, 3, 0, 0}, 7, 168}, // 24 pixels a student
        {{1, 7, 3, 0, 0}, 3, 72},
        {{0, 0, 1, 0, 0}, 1, 170},
        {{0, 170, 3, 0, 0}, 3, 3},
        // More students than pixels: the bars share the 170 pixels in proportion.
        {{0, 200, 50, 0, 0}, 200, 170},
        {{0, 200, 50, 0, 0}, 50, 42},
        {{0, 1000, 1, 0, 0}, 1, 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(BarHeight(Series(c.counts), c.count), c.height) << c.count;
}

TEST(GradeDiagram, MoreStudentsThanPixelsStillShowTheirBarsAndCounts) {
    const QImage image = DrawGradeDiagram(Series({0, 0, 0, 0, 171}), QStringLiteral("Év vég: 9"));
    // Grade 5 (x = 350): the whole 170 pixels, its two-pixel top edge ending on y = 30.
    EXPECT_EQ(image.pixel(350, 28), white);
    EXPECT_EQ(image.pixel(350, 29), barEdge);
    EXPECT_EQ(image.pixel(350, 30), barEdge);
    EXPECT_EQ(image.pixel(350, 100), barFill);
    // Its count stands above it, between the title lines and the bar.
    int written = 0;
    for (int y = 15; y < 28; ++y)
        for (int x = 340; x < 370; ++x)
            written += image.pixel(x, y) != white;
    EXPECT_GT(written, 0) << "no count above the bar";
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
