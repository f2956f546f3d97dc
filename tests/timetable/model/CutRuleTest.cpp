/*
 * Checks how a timetable cut rule is read from and written to its comma-separated settings text.
 * The text holds St and four flags, then for each of the three info lines an R label, a maximum
 * length and enabled/start cut pairs, and ends with Vg. ApplyCutRuleString and MakeCutRuleString
 * must undo each other. Unreadable, missing or out-of-range items fall back to fixed values, and
 * CutRuleSettingIndex picks which of the five stored rules a timetable window uses.
 */
#include "timetable/CutRule.h"

#include "base/Settings.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

// The four default rules of the settings file.
const QString ruleTeacher = QStringLiteral(
    "St,0,1,1,0,R1,20,1,10,0,10,0,10,0,10,0,10,0,10,0,10,0,10,0,10,0,10,0,10,0,10,0,10,0,10,0,10,"
    "0,10,R2,20,0,10,0,10,0,10,0,10,0,10,0,10,0,10,0,10,0,10,0,10,0,10,0,10,0,10,0,10,0,10,0,10,R3,"
    "20,0,10,0,10,0,10,0,10,0,10,0,10,0,10,0,10,0,10,0,10,0,10,0,10,0,10,0,10,0,10,0,10,Vg");
const QString ruleRoom = QStringLiteral(
    "St,0,1,0,1,R1,20,1,10,0,10,0,10,0,10,0,10,0,10,0,10,0,10,0,10,0,10,0,10,0,10,0,10,0,10,0,10,"
    "0,10,R2,20,0,10,0,10,0,10,0,10,0,10,0,10,0,10,0,10,0,10,0,10,0,10,0,10,0,10,0,10,0,10,0,10,R3,"
    "20,0,10,0,10,0,10,0,10,0,10,0,10,0,10,0,10,0,10,0,10,0,10,0,10,0,10,0,10,0,10,0,10,Vg");
const QString ruleStudent = QStringLiteral(
    "St,0,1,0,1,R1,20,1,10,1,6,0,10,0,10,0,10,0,10,0,10,0,10,0,10,0,10,0,10,0,10,0,10,0,10,0,10,0,"
    "10,R2,20,0,10,0,10,0,10,0,10,0,10,0,10,0,10,0,10,0,10,0,10,0,10,0,10,0,10,0,10,0,10,0,10,R3,"
    "20,"
    "0,10,0,10,0,10,0,10,0,10,0,10,0,10,0,10,0,10,0,10,0,10,0,10,0,10,0,10,0,10,0,10,Vg");
const QString ruleClass = QStringLiteral(
    "St,0,1,1,0,R1,20,1,10,1,6,0,10,0,10,0,10,0,10,0,10,0,10,0,10,0,10,0,10,0,10,0,10,0,10,0,10,0,"
    "10,R2,20,1,5,1,5,0,10,0,10,0,10,0,10,0,10,0,10,0,10,0,10,0,10,0,10,0,10,0,10,0,10,0,10,R3,20,"
    "0,"
    "10,0,10,0,10,0,10,0,10,0,10,0,10,0,10,0,10,0,10,0,10,0,10,0,10,0,10,0,10,0,10,Vg");

} // namespace

TEST(CutRule, TheDefaultRulesReadAsTheirPositionsSay) {
    const CutRule rule = ApplyCutRuleString(ruleClass);
    EXPECT_FALSE(rule.showCategory);
    EXPECT_EQ(rule.showInfo, (std::array<bool, 3>{true, true, false}));
    for (const InfoLineRule &line : rule.info)
        EXPECT_EQ(line.maxLength, 20);
    EXPECT_TRUE(rule.info[0].cuts[0].enabled); // "_" from 10
    EXPECT_EQ(rule.info[0].cuts[0].start, 10);
    EXPECT_TRUE(rule.info[0].cuts[1].enabled); // "-" from 6
    EXPECT_EQ(rule.info[0].cuts[1].start, 6);
    EXPECT_FALSE(rule.info[0].cuts[2].enabled);
    EXPECT_TRUE(rule.info[1].cuts[0].enabled);
    EXPECT_EQ(rule.info[1].cuts[0].start, 5);
    EXPECT_TRUE(rule.info[1].cuts[1].enabled);
    EXPECT_EQ(rule.info[1].cuts[1].start, 5);
    EXPECT_FALSE(rule.info[2].cuts[0].enabled);

    const CutRule room = ApplyCutRuleString(ruleRoom);
    EXPECT_EQ(room.showInfo, (std::array<bool, 3>{true, false, true}));
    // The panel's design values are the teacher rule.
    EXPECT_EQ(ApplyCutRuleString(ruleTeacher), CutRule());
}

TEST(CutRule, TheSettingsStartWithTheseRules) {
    const Settings settings;
    // The five stored rules, in the order CutRuleSettingIndex numbers them.
    EXPECT_EQ(settings.Vagas,
              (std::array<QString, 5>{ruleTeacher, ruleTeacher, ruleRoom, ruleStudent, ruleClass}));
}

TEST(CutRule, MakeWritesBackExactlyWhatApplyRead) {
    for (const QString &text : {ruleTeacher, ruleRoom, ruleStudent, ruleClass}) {
        // Each default text has 108 items; reading and writing it back must reproduce it character
        // for character.
        EXPECT_EQ(text.split(QLatin1Char(',')).size(), 108);
        EXPECT_EQ(MakeCutRuleString(ApplyCutRuleString(text)), text);
    }
}

TEST(CutRule, ApplyRestoresEveryValueThatMakeWrote) {
    CutRule rule;
    rule.showCategory = true;
    rule.showInfo = {false, true, true};
    int value = 1;
    for (InfoLineRule &line : rule.info) {
        line.maxLength = value * 7 % 99 + 1;
        for (CharacterCut &cut : line.cuts) {
            cut.enabled = value % 2 == 0;
            cut.start = value * 13 % 99 + 1;
            ++value;
        }
    }
    // The two range limits are set too, so both edges survive the round trip.
    rule.info[2].maxLength = CutRule::MaxNumber;
    rule.info[1].cuts[4].start = CutRule::MinNumber;

    const QString text = MakeCutRuleString(rule);
    // The prefix shows the flag order: showCategory true, then showInfo false, true, true.
    EXPECT_TRUE(text.startsWith(QStringLiteral("St,1,0,1,1,R1,")));
    EXPECT_TRUE(text.endsWith(QStringLiteral(",0,10,Vg")));
    EXPECT_EQ(text.split(QLatin1Char(',')).size(), 108);
    EXPECT_EQ(ApplyCutRuleString(text), rule);
}

// Parsing never fails; each unreadable or missing item falls back as listed.
TEST(CutRule, MissingOrUnreadableItemsCountAsZero) {
    CutRule zero;
    // This is the expected result where nothing is readable: every flag false and every number at
    // MinNumber.
    zero.showInfo = {false, false, false};
    for (InfoLineRule &line : zero.info) {
        line.maxLength = CutRule::MinNumber; // the spin edits' minimum
        for (CharacterCut &cut : line.cuts)
            cut = {false, CutRule::MinNumber};
    }

    CutRule twoFlags = zero;
    twoFlags.showCategory = true;
    twoFlags.showInfo[0] = true;

    CutRule firstLineOnly = zero;
    firstLineOnly.showInfo = {true, true, false};
    firstLineOnly.info[0].maxLength = 20;
    firstLineOnly.info[0].cuts[0] = {true, 10};

    CutRule garbage = zero;
    garbage.showInfo = {true, false, true};

    CutRule outOfRange = zero;
    outOfRange.info[0].maxLength = CutRule::MaxNumber;
    outOfRange.info[0].cuts[0] = {false, CutRule::MinNumber};

    // "St,1,1" sets only the category flag and the first info flag. The cut text ends at
    // R1,20,1,10, so only the first line's length and first cut are read. "St,x,1,y,1" reads x and
    // y as false. "2" is not a true flag, 150 is clamped to MaxNumber, and the pair 2,-3 gives a
    // disabled cut at MinNumber.
    const std::vector<std::tuple<const char *, QString, CutRule>> cases = {
        {"empty", QString(), zero},
        {"flags only", QStringLiteral("St,1,1"), twoFlags},
        {"cut after the first line's first pair",
         ruleTeacher.left(ruleTeacher.indexOf(QStringLiteral("1,10")) + 4), firstLineOnly},
        {"not numbers", QStringLiteral("St,x,1,y,1,R1,abc,one"), garbage},
        {"out of range", QStringLiteral("St,2,0,0,0,R1,150,2,-3"), outOfRange},
    };
    for (const auto &[why, text, expected] : cases)
        EXPECT_EQ(ApplyCutRuleString(text), expected) << why;
}

// Own gives 0 or 3 depending on the flag, and Teacher, Room and Class each have their own slot in
// the settings array.
TEST(CutRule, EachTimetableWindowHasItsSetting) {
    EXPECT_EQ(CutRuleSettingIndex(TimetableKind::Own, true), 0);
    EXPECT_EQ(CutRuleSettingIndex(TimetableKind::Teacher, true), 1);
    EXPECT_EQ(CutRuleSettingIndex(TimetableKind::Room, false), 2);
    EXPECT_EQ(CutRuleSettingIndex(TimetableKind::Own, false), 3);
    EXPECT_EQ(CutRuleSettingIndex(TimetableKind::Class, true), 4);
}
