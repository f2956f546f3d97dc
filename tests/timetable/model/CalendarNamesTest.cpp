#include "timetable/CalendarNames.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

// Day 1 is Sunday (vasárnap) and 7 Saturday. The values 0, 8 and -1 show that both ends are
// guarded.
TEST(CalendarNames, DayNamesCountFromSunday) {
    const std::vector<std::pair<int, QString>> cases = {
        {1, QStringLiteral("vasárnap")},  {2, QStringLiteral("hétfő")},
        {3, QStringLiteral("kedd")},      {4, QStringLiteral("szerda")},
        {5, QStringLiteral("csütörtök")}, {6, QStringLiteral("péntek")},
        {7, QStringLiteral("szombat")},   {0, QStringLiteral("??")},
        {8, QStringLiteral("??")},        {-1, QStringLiteral("??")}};
    for (const auto &[number, name] : cases)
        EXPECT_EQ(DayName(number), name) << number;
}

TEST(CalendarNames, CapitalDayNameUpperCasesTheAccentedFirstLetter) {
    EXPECT_EQ(CapitalDayName(2), QStringLiteral("Hétfő"));
    EXPECT_EQ(CapitalDayName(5), QStringLiteral("Csütörtök"));
    EXPECT_EQ(CapitalDayName(9), QStringLiteral("??"));
}

TEST(CalendarNames, MonthNamesShortAndLong) {
    struct Case {
        int month;
        QString shortName;
        QString longName;
    };
    const std::vector<Case> cases = {{1, QStringLiteral("jan."), QStringLiteral("január")},
                                     {2, QStringLiteral("febr."), QStringLiteral("február")},
                                     {3, QStringLiteral("márc."), QStringLiteral("március")},
                                     {4, QStringLiteral("ápr."), QStringLiteral("április")},
                                     {5, QStringLiteral("máj."), QStringLiteral("május")},
                                     {6, QStringLiteral("jún."), QStringLiteral("június")},
                                     {7, QStringLiteral("júl."), QStringLiteral("július")},
                                     {8, QStringLiteral("aug."), QStringLiteral("augusztus")},
                                     {9, QStringLiteral("szept."), QStringLiteral("szeptember")},
                                     {10, QStringLiteral("okt."), QStringLiteral("október")},
                                     {11, QStringLiteral("nov."), QStringLiteral("november")},
                                     {12, QStringLiteral("dec."), QStringLiteral("december")},
                                     {0, QStringLiteral("??"), QStringLiteral("??")},
                                     {13, QStringLiteral("??"), QStringLiteral("??")}};
    for (const Case &c : cases) {
        EXPECT_EQ(MonthName(c.month, true), c.shortName) << c.month;
        EXPECT_EQ(MonthName(c.month, false), c.longName) << c.month;
    }
}

TEST(CalendarNames, DatesAreReadAsYearMonthDayWhateverTheLocale) {
    for (const QString &locale : {QStringLiteral("hu_HU"), QStringLiteral("en_US"),
                                  QStringLiteral("de_DE"), QStringLiteral("ar_EG")}) {
        SCOPED_TRACE(locale.toStdString());
        // Every check is repeated while each of the four locales is in force through LocaleScope.
        LocaleScope scope(locale);
        EXPECT_EQ(DayNameOfDate(QStringLiteral("2021-09-06")), QStringLiteral("hétfő"));
        // 2021-02-03 is a Wednesday; read as day-month it would be 2 March, a Tuesday.
        EXPECT_EQ(DayNameOfDate(QStringLiteral("2021-02-03")), QStringLiteral("szerda"));
        EXPECT_EQ(ReadServiceDate(QStringLiteral("2021-12-05")), QDate(2021, 12, 5));
        EXPECT_EQ(WriteServiceDate(QDate(2022, 1, 2)), QStringLiteral("2022-01-02"));
    }
}

TEST(CalendarNames, TextsThatAreNotServiceDatesGiveNoDay) {
    // Dotted and slashed forms, month 13, 30 February, a day name and the empty text must all be
    // refused by both functions.
    for (const char *text : {"", "2021.09.06", "06/09/2021", "2021-13-01", "2021-02-30", "hétfő"}) {
        EXPECT_FALSE(ReadServiceDate(QString::fromUtf8(text)).isValid()) << text;
        EXPECT_EQ(DayNameOfDate(QString::fromUtf8(text)), QStringLiteral("??")) << text;
    }
}
