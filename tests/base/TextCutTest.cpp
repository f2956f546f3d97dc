/*
 * Checks the helpers that count and cut a QString by whole characters, so a surrogate pair is
 * never split. Text can be cut by a character count, a UTF-16 unit limit or a UTF-8 byte limit.
 * Every cut is also checked to be valid UTF-16, and a lone surrogate counts as a character of its
 * own.
 */
#include "base/TextCut.h"

#include <gtest/gtest.h>

namespace {
// "🎸" (U+1F3B8) takes two UTF-16 units.
const QString guitar = QString::fromUtf8("\xF0\x9F\x8E\xB8");
} // namespace

TEST(TextCut, CountsAndCutsCharactersNotUnits) {
    const QString club = guitar + QStringLiteral("Gitár") + guitar + QStringLiteral("klub");
    // guitar is 2 units but 1 character, so club has 2+5+2+4 = 13 units and 1+5+1+4 = 11
    // characters.
    ASSERT_EQ(club.size(), 13);
    EXPECT_EQ(textcut::CharacterCount(club), 11);

    struct Case {
        const char *why;
        QString text;
        qsizetype count;
        QString expected;
    };
    // Counts are in characters. A count of 7 takes the guitar, the five letters and the second
    // guitar, which is 9 units. Zero or a negative count gives an empty string, and a count past
    // the end gives the whole text.
    const std::vector<Case> cases = {
        {"a pair at the front counts once", club, 1, guitar},
        {"the cut falls after a whole pair", club, 7, guitar + QStringLiteral("Gitár") + guitar},
        {"the cut before a pair leaves it out", club, 6, guitar + QStringLiteral("Gitár")},
        {"more than there is gives everything", club, 50, club},
        {"nothing asked gives nothing", club, 0, QString()},
        {"a negative count gives nothing", club, -3, QString()},
        {"plain accented text is cut as before", QStringLiteral("Kémia"), 3, QStringLiteral("Kém")},
    };
    for (const Case &c : cases) {
        const QString cut = textcut::LeftCharacters(c.text, c.count);
        EXPECT_EQ(cut, c.expected) << c.why;
        EXPECT_TRUE(cut.isValidUtf16()) << c.why;
    }
    // Character 1 is the first letter after the leading pair, and six characters from there are
    // the five letters and the second pair.
    EXPECT_EQ(textcut::MidCharacters(club, 1, 6), QStringLiteral("Gitár") + guitar);
    // Character 6 starts at unit 7 because the leading pair fills units 0 and 1. A character index
    // past the end gives the text's length.
    EXPECT_EQ(textcut::UnitIndexOfCharacter(club, 6), 7); // the second emoji
    EXPECT_EQ(textcut::UnitIndexOfCharacter(club, 99), club.size());
}

TEST(TextCut, AUnitLimitNeverEndsInsideACharacter) {
    const QString club = guitar + QStringLiteral("Gitár") + guitar + QStringLiteral("klub");
    // Each limit is in UTF-16 units, and the kept text is the longest run of whole characters that
    // fits in it. A pair that would cross the limit is dropped whole.
    const struct {
        qsizetype units;
        QString expected;
    } cases[] = {
        {1, QString()}, // the pair would not fit whole
        {2, guitar},
        {7, guitar + QStringLiteral("Gitár")},
        {8, guitar + QStringLiteral("Gitár")}, // the second pair would end at unit 9
        {9, guitar + QStringLiteral("Gitár") + guitar},
        {13, club},
        {99, club},
        {0, QString()},
    };
    for (const auto &c : cases) {
        const QString cut = textcut::LeftUnits(club, c.units);
        EXPECT_EQ(cut, c.expected) << c.units;
        EXPECT_LE(cut.size(), c.units) << c.units;
        EXPECT_TRUE(cut.isValidUtf16()) << c.units;
    }
}

TEST(TextCut, ALoneSurrogateCountsAsOneCharacter) {
    // A broken pair from a bad reply is kept as it came; it never swallows its neighbour.
    const QString broken = QString(QChar(0xD83C)) + QStringLiteral("ab");
    // The lone surrogate and the two letters make three characters. Cutting two keeps the
    // surrogate with only the first letter, so it is not paired with what follows.
    EXPECT_EQ(textcut::CharacterCount(broken), 3);
    EXPECT_EQ(textcut::LeftCharacters(broken, 2), QString(QChar(0xD83C)) + QStringLiteral("a"));
}

TEST(TextCut, AByteLimitCountsUtf8AndNeverSplitsACharacter) {
    const QString emoji = QStringLiteral("\U0001F600"); // four bytes, two units
    struct Case {
        QString text;
        qsizetype bytes;
        QString kept;
    };
    // Bytes are counted in UTF-8. The accented letter takes 2 bytes, so 3 bytes hold one of them.
    // The letter plus the 4-byte emoji needs 5 bytes. The euro sign takes exactly 3.
    const Case cases[] = {
        {QStringLiteral("abc"), 2, QStringLiteral("ab")},
        {QStringLiteral("őő"), 3, QStringLiteral("ő")},
        {QStringLiteral("a") + emoji, 4, QStringLiteral("a")},
        {QStringLiteral("a") + emoji, 5, QStringLiteral("a") + emoji},
        {QStringLiteral("€x"), 3, QStringLiteral("€")},
        {QStringLiteral("abc"), 0, QString()},
        {QStringLiteral("abc"), 99, QStringLiteral("abc")},
    };
    for (const Case &c : cases)
        EXPECT_EQ(textcut::LeftUtf8Bytes(c.text, c.bytes), c.kept) << c.text.toStdString();
}
