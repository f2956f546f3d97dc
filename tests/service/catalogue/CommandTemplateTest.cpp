/*
 * Checks CommandTemplate: only the template's own text is searched for tokens, while values put in
 * by replaced, filled or appendValue are carried along and never searched. Each case applies its
 * tokens one after another through replaced, keeps the returned template, and compares the final
 * text.
 */
#include "service/catalogue/CommandTemplate.h"
#include "support/Utf8Text.h"

#include <gtest/gtest.h>

namespace {

TEST(CommandTemplate, ReplacesEveryOccurrenceOfTheTemplatesOwnTokens) {
    struct Case {
        const char *name;
        CommandTemplate input;
        QList<QPair<QString, QString>> tokens;
        QString expected;
    };
    // In the empty-value case, removing aaaa leaves xbb and bx as separate pieces, so the text
    // reads xbbbx yet bbb is not found across the join. Two appendText calls, by contrast, merge,
    // so cc plus c is searched as ccc.
    const Case cases[] = {
        {"every occurrence",
         CommandTemplate(L("a=dddd&b=dddd")),
         {{L("dddd"), L("7")}},
         L("a=7&b=7")},
        {"case-sensitive",
         CommandTemplate(L("DDDD dddd Dddd")),
         {{L("dddd"), L("7")}},
         L("DDDD 7 Dddd")},
        {"inserted value not searched by later tokens",
         CommandTemplate(L("h=aaaa d=dddd")),
         {{L("aaaa"), L("dddd")}, {L("dddd"), L("aaaa")}},
         L("h=dddd d=aaaa")},
        {"an empty value does not join its neighbours into a token",
         CommandTemplate(L("xbbaaaabx")),
         {{L("aaaa"), QString()}, {L("bbb"), L("!")}},
         L("xbbbx")},
        {"values appended from outside are never searched",
         CommandTemplate(L("-o ")).appendValue(L("/tmp/aaaa/bbb")).appendText(L(" aaaa")),
         {{L("aaaa"), L("demo")}, {L("bbb"), L("!")}},
         L("-o /tmp/aaaa/bbb demo")},
        {"template texts appended next to each other form one text",
         CommandTemplate(L("x=cc")).appendText(L("c")),
         {{L("ccc"), L("2021-08-28")}},
         L("x=2021-08-28")},
    };
    for (const Case &c : cases) {
        CommandTemplate t = c.input;
        // Tokens are applied in list order. In the third case aaaa first becomes dddd, and that
        // inserted dddd is not replaced again by the second token.
        for (const auto &[token, value] : c.tokens)
            t = t.replaced(token, value);
        EXPECT_EQ(t.text(), c.expected) << c.name;
    }
}

TEST(CommandTemplate, FillsPlacesInOrderAndLeavesExtraPlaces) {
    const CommandTemplate t(L("-o %s -b %s -c %s"));
    // filled fills the token's places from left to right. A value that itself contains %s stays
    // literal, fewer values leave the remaining places as tokens, and containsToken does not see a
    // filled value.
    EXPECT_EQ(t.filled(L("%s"), {L("\"r\""), L("\"%s\""), L("\"j\"")}).text(),
              L("-o \"r\" -b \"%s\" -c \"j\""));
    EXPECT_EQ(t.filled(L("%s"), {L("1")}).text(), L("-o 1 -b %s -c %s"));
    EXPECT_TRUE(t.filled(L("%s"), {L("aaaa")}).containsToken(L("%s")));
    EXPECT_FALSE(t.filled(L("%s"), {L("aaaa"), L("b"), L("c")}).containsToken(L("aaaa")));
}

} // namespace
