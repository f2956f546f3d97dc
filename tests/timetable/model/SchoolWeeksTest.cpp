/*
 * Checks BuildSchoolWeeks, which turns the school-week reply, an array of Value/Text objects, into
 * a caption list, a matching list of start and end dates, and a current-week index. It also checks
 * FindCurrentWeekIndex, which picks that index by comparing the dates written in the captions with
 * a given day. The cases cover null values, end-date arithmetic, the choice of current week,
 * clearing of the result when a reply fails, independence from the default locale, and lists
 * longer than sixty-one weeks.
 */
#include "timetable/SchoolWeeks.h"

#include "TestSupport.h"

#include <QJsonObject>
#include <QLocale>
#include <gtest/gtest.h>

namespace {

// The null Value row carries no week and is dropped, so the third entry becomes index 1.
const char *const threeWeeksReply = R"json([
    {"Value": "2021-08-30", "Text": "1. hét (2021.08.30. - 2021.09.03.)"},
    {"Value": null, "Text": "Őszi szünet"},
    {"Value": "2021-09-06", "Text": "2. hét (2021.09.06. - 2021.09.10.)"},
    {"Value": "2021-12-27", "Text": "3. hét (2021.12.27. - 2021.12.31.)"}
])json";

// Builds one week whose caption holds the start and Friday dates in yyyy.MM.dd, the form the
// current-week search reads.
QJsonObject Week(const QDate &start) {
    const QString caption = QStringLiteral("hét (%1. - %2.)")
                                .arg(start.toString(QStringLiteral("yyyy.MM.dd")),
                                     start.addDays(4).toString(QStringLiteral("yyyy.MM.dd")));
    return {{QStringLiteral("Value"), start.toString(QStringLiteral("yyyy-MM-dd"))},
            {QStringLiteral("Text"), caption}};
}

} // namespace

// EndDate is StartDate plus five days, for example 2021-09-06 gives 2021-09-11.
TEST(SchoolWeeks, NullValuesAreSkippedAndTheFollowingWeeksCloseUp) {
    SchoolWeeks weeks;
    ASSERT_TRUE(BuildSchoolWeeks(JsonArray(threeWeeksReply), QDate(2021, 9, 1), weeks));

    EXPECT_EQ(weeks.SchoolWeekList,
              QStringList({QStringLiteral("1. hét (2021.08.30. - 2021.09.03.)"),
                           QStringLiteral("2. hét (2021.09.06. - 2021.09.10.)"),
                           QStringLiteral("3. hét (2021.12.27. - 2021.12.31.)")}));
    ASSERT_EQ(weeks.SchoolWeekDates.size(), 3);
    EXPECT_EQ(weeks.SchoolWeekDates[0].StartDate, QStringLiteral("2021-08-30"));
    EXPECT_EQ(weeks.SchoolWeekDates[0].EndDate, QStringLiteral("2021-09-04"));
    EXPECT_EQ(weeks.SchoolWeekDates[1].StartDate, QStringLiteral("2021-09-06"));
    EXPECT_EQ(weeks.SchoolWeekDates[1].EndDate, QStringLiteral("2021-09-11"));
    // The end date runs over the year's end.
    EXPECT_EQ(weeks.SchoolWeekDates[2].EndDate, QStringLiteral("2022-01-01"));
}

// The index is that of the caption holding the newest date not after today, as long as today is
// fewer than 29 days past that date. Otherwise it is 0. For example, on 2021-09-08 the newest such
// date is 2021.09.06, in caption 1. On 2022-01-28, 28 days after 2021.12.31, caption 2 still
// applies, but a day later the index falls back to 0.
TEST(SchoolWeeks, CurrentWeekIsTheNewestCaptionDateWithinTwentyNineDays) {
    struct Case {
        QDate today;
        int expected;
        const char *why;
    };
    const std::vector<Case> cases = {
        {QDate(2021, 8, 30), 0, "today is the first day of the first week"},
        {QDate(2021, 9, 11), 1, "yesterday closes the second week"},
        {QDate(2021, 9, 8), 1, "2021.09.06 is newer than 2021.09.03"},
        {QDate(2021, 12, 31), 2, "today is in the last caption"},
        {QDate(2022, 1, 28), 2, "28 days after the last caption date"},
        {QDate(2022, 1, 29), 0, "29 days after: out of reach"},
        {QDate(2021, 8, 1), 0, "before the school year"},
    };
    for (const Case &c : cases) {
        SchoolWeeks weeks;
        ASSERT_TRUE(BuildSchoolWeeks(JsonArray(threeWeeksReply), c.today, weeks));
        EXPECT_EQ(weeks.CurrentWeekIndex, c.expected) << c.why;
    }
}

// When the same date appears in several captions, the earliest of them wins. An empty list gives
// 0.
TEST(SchoolWeeks, TheFirstCaptionHoldingTheDateWins) {
    const QStringList captions = {QStringLiteral("a 2021.09.01"), QStringLiteral("b 2021.09.02"),
                                  QStringLiteral("c 2021.09.02")};
    EXPECT_EQ(FindCurrentWeekIndex(captions, QDate(2021, 9, 2)), 1);
    EXPECT_EQ(FindCurrentWeekIndex({}, QDate(2021, 9, 2)), 0);
}

// Each case first fills the object with a good build, then checks that a failing reply returns
// false and resets the object to empty lists and index 0. A null Value is skipped, but a missing
// key, a number, a date written with dots or free text fails the whole reply.
TEST(SchoolWeeks, ABrokenReplyEmptiesTheListSoTheNextCommandTriesAgain) {
    const std::vector<std::pair<const char *, const char *>> cases = {
        {"an object, not an array", R"json({"Value": "2021-08-30", "Text": "1. hét"})json"},
        {"an element that is not an object",
         R"json([{"Value": "2021-08-30", "Text": "1"}, 5])json"},
        {"a value that is not a date", R"json([{"Value": "2021-08-30", "Text": "1"},
                                          {"Value": "jövő hét", "Text": "2"}])json"},
        {"a date written with dots", R"json([{"Value": "2021.09.06", "Text": "2"}])json"},
        {"a numeric value", R"json([{"Value": 20210906, "Text": "2"}])json"},
        {"a missing value", R"json([{"Text": "2"}])json"},
    };
    for (const auto &[why, text] : cases) {
        SchoolWeeks weeks;
        ASSERT_TRUE(BuildSchoolWeeks(JsonArray(threeWeeksReply), QDate(2021, 9, 8), weeks));
        ASSERT_FALSE(weeks.isEmpty());

        // Wraps the parsed document as a value so the object case can exercise the path for a
        // reply that is not an array.
        const QJsonDocument document = QJsonDocument::fromJson(QByteArray(text));
        const QJsonValue reply =
            document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
        EXPECT_FALSE(BuildSchoolWeeks(reply, QDate(2021, 9, 8), weeks)) << why;
        EXPECT_TRUE(weeks.isEmpty()) << why;
        EXPECT_TRUE(weeks.SchoolWeekDates.isEmpty()) << why;
        EXPECT_EQ(weeks.CurrentWeekIndex, 0) << why;
    }
}

// LocaleScope restores the previous default locale when each iteration ends, so the other tests
// keep their locale.
TEST(SchoolWeeks, DatesAreTheSameWhateverTheLocale) {
    for (const QString &locale :
         {QStringLiteral("en_US"), QStringLiteral("hu_HU"), QStringLiteral("de_DE")}) {
        LocaleScope scope(locale);
        SchoolWeeks weeks;
        EXPECT_TRUE(BuildSchoolWeeks(JsonArray(threeWeeksReply), QDate(2021, 9, 8), weeks));
        ASSERT_EQ(weeks.count(), 3) << locale.toStdString();
        EXPECT_EQ(weeks.SchoolWeekDates[1].EndDate, QStringLiteral("2021-09-11"));
        EXPECT_EQ(weeks.CurrentWeekIndex, 1) << locale.toStdString();
    }
}

// Seventy weeks are built a week apart. Today falls two days after the start of week 65, which
// makes that week current and shows the list is not cut short.
TEST(SchoolWeeks, AYearOfMoreThanSixtyOneWeeksIsKeptWhole) {
    QJsonArray reply;
    const QDate first(2021, 8, 30);
    for (int week = 0; week < 70; ++week)
        reply.append(Week(first.addDays(7 * week)));
    SchoolWeeks weeks;
    ASSERT_TRUE(BuildSchoolWeeks(reply, first.addDays(7 * 65 + 2), weeks));
    EXPECT_EQ(weeks.count(), 70);
    EXPECT_EQ(weeks.SchoolWeekDates.size(), 70);
    EXPECT_EQ(weeks.CurrentWeekIndex, 65);
    EXPECT_EQ(weeks.SchoolWeekDates[69].StartDate,
              first.addDays(7 * 69).toString(QStringLiteral("yyyy-MM-dd")));
}
