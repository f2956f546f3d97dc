#pragma once

#include "grades/GradeStatistics.h"

#include <QImage>
#include <QString>

// The bar chart of one grade series: five bars over the base line, the count above each bar,
// the title and the series' average at the top left.
namespace gradediagram {
constexpr int Width = 420;
constexpr int Height = 220;
constexpr int BaseLineY = 200;
constexpr int BarHalfWidth = 30;
constexpr int Spacing = 70; // grade g stands at x = 70 g
constexpr int TallestBar = 170;
inline const QString AxisFont = QStringLiteral("Liberation Mono");  // the "Courier New" role
inline const QString TextFont = QStringLiteral("Liberation Serif"); // the "Times" role
} // namespace gradediagram

// The height in pixels of the bar of `count` students: `count` times (170 divided by the largest
// count, whole pixels). A series whose largest count is above 170 would get no pixel per
// student: its bars share the 170 pixels in proportion, the tallest reaching 170.
int BarHeight(const GradeSeries &series, int count);

// Draws the chart; `title` is the series' prefix and the group ("Mostani jegyek: 9.a matek").
QImage DrawGradeDiagram(const GradeSeries &series, const QString &title);
