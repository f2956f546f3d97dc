#pragma once

#include <QString>
#include <QStringList>
#include <array>

// The lower limits of the grades 5, 4, 3 and 2, in hundredths of a grade, as the statistics
// window's track bars set them.
struct GradeThresholds {
    int Five = 450;
    int Four = 350;
    int Three = 250;
    int Two = 200;

    struct Range {
        int min;
        int max;
    };
    static constexpr Range FiveRange{401, 499};
    static constexpr Range FourRange{301, 399};
    static constexpr Range ThreeRange{201, 299};
    static constexpr Range TwoRange{150, 200};
};

// A limit in hundredths as the window writes it: 450 is "4,50".
QString LimitText(int hundredths);
// The ranges of the grades 5 down to 1: "4,50 ≤ 5 ≤ 5,00" ... "0,01 ≤ 1 ≤ 1,99".
QStringList ThresholdLabels(const GradeThresholds &limits);

// The grade an average earns under the limits, compared as a number (a comma or a dot as the
// decimal separator; the average counts in whole hundredths). " " when the average is empty
// or not a number: such a student gets no grade.
QString CurrentGrade(const QString &average, const GradeThresholds &limits);

// How many students have each grade 1 to 5 in one series, and the series' average.
struct GradeSeries {
    std::array<int, 5> Counts{}; // grade g at index g - 1
    int Total = 0;               // students counted
    QString Average;             // hundredths cut off ("4,66"); empty without grades

    int Largest() const;
};

// Counts the cells that hold a whole grade 1 to 5; anything else ("-", "Felmentett", "4,5")
// is not a grade and is not counted.
GradeSeries CountGrades(const QStringList &cells);
