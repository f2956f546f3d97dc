#include "grades/GradeStatistics.h"

#include <algorithm>
#include <cmath>

QString LimitText(int hundredths) {
    // Padding to three digits keeps a digit before the comma: 5 becomes "005" and then "0,05",
    // while 433 becomes "4,33".
    const QString digits = QString::number(hundredths).rightJustified(3, QLatin1Char('0'));
    return digits.left(digits.size() - 2) + QLatin1Char(',') + digits.right(2);
}

QStringList ThresholdLabels(const GradeThresholds &limits) {
    const QString le = QStringLiteral(" ≤ ");
    // Each label's upper bound is one hundredth below the next grade's limit. For example, Four
    // 350 and Five 450 give "3,50 ≤ 4 ≤ 4,49".
    return {LimitText(limits.Five) + le + QStringLiteral("5") + le + QStringLiteral("5,00"),
            LimitText(limits.Four) + le + QStringLiteral("4") + le + LimitText(limits.Five - 1),
            LimitText(limits.Three) + le + QStringLiteral("3") + le + LimitText(limits.Four - 1),
            LimitText(limits.Two) + le + QStringLiteral("2") + le + LimitText(limits.Three - 1),
            QStringLiteral("0,01") + le + QStringLiteral("1") + le + LimitText(limits.Two - 1)};
}

QString CurrentGrade(const QString &average, const GradeThresholds &limits) {
    QString text = average.trimmed();
    // The comma is swapped so both "4,33" and "4.33" parse; text that is not a finite number,
    // empty text included, yields a single space.
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return QStringLiteral(" ");
    // Whole hundredths, as the shown average has them; the small margin keeps 4.33 from
    // becoming 432.99999.
    const double hundredths = std::floor(value * 100.0 + 1e-6);
    // The limits are tested from the highest down, so the first one reached decides. Anything
    // below Two, zero and negatives included, gives "1".
    if (hundredths >= limits.Five)
        return QStringLiteral("5");
    if (hundredths >= limits.Four)
        return QStringLiteral("4");
    if (hundredths >= limits.Three)
        return QStringLiteral("3");
    if (hundredths >= limits.Two)
        return QStringLiteral("2");
    return QStringLiteral("1");
}

int GradeSeries::Largest() const {
    // With every count zero this returns 0, which BarHeight turns into no bar.
    return *std::max_element(Counts.begin(), Counts.end());
}

GradeSeries CountGrades(const QStringList &cells) {
    GradeSeries series;
    for (const QString &cell : cells) {
        const QString text = cell.trimmed();
        if (text.isEmpty())
            continue;
        bool ok = false;
        const int grade = text.toInt(&ok);
        // Non-integer text such as "4,5" and grades outside 1 to 5 are skipped and left out of
        // Total.
        if (!ok || grade < 1 || grade > 5)
            continue;
        ++series.Counts[static_cast<size_t>(grade - 1)];
        ++series.Total;
    }
    if (series.Total > 0) {
        int sum = 0;
        for (int g = 1; g <= 5; ++g)
            sum += g * series.Counts[static_cast<size_t>(g - 1)];
        // The division truncates: grades 5, 4 and 4 give sum 13, then 1300 / 3 = 433, shown as
        // "4,33". With no grade, Average keeps its default.
        series.Average = LimitText(sum * 100 / series.Total);
    }
    return series;
}
