/*
 * Checks that SplitCommandLine turns each command line in a table into the exact argument list
 * expected, and that text from QuoteArgument and QuoteArgumentByDoubling splits back into the
 * original argument. Every check carries the case's label or input, so a failing row can be found
 * by its name. The round-trip test puts each quoted sample between two fixed words, which also
 * checks that the quoted text ends where it should and does not swallow its neighbours.
 */
#include "service/catalogue/CommandLineSplitter.h"
#include "support/Utf8Text.h"

#include <gtest/gtest.h>

namespace {

// One row of the splitting table: a label printed on failure, the command line, and the full
// argument list expected, empty arguments included.
struct SplitCase {
    const char *name;
    QString text;
    QStringList expected;
};

// The backslash rows follow one rule. 2n backslashes before a mark give n backslashes, and the
// mark opens or closes quoting. 2n+1 backslashes give n backslashes and a literal mark.
// Backslashes not before a mark stay as written. For example, a followed by four backslashes and a
// mark reads as a, two backslashes, and the start of a quoted part.
TEST(CommandLineSplitter, SplitsByTheWindowsRuntimeRules) {
    const SplitCase cases[] = {
        {"blanks and tabs separate, runs collapse", L("  a b\t\tc  "), {L("a"), L("b"), L("c")}},
        {"quoted part keeps blanks", L("\"a b\" c"), {L("a b"), L("c")}},
        {"quoted part joins what touches it", L("x\"a b\"y z"), {L("xa by"), L("z")}},
        {"empty quoted argument", L("a \"\" b"), {L("a"), L(""), L("b")}},
        {"backslashes not before a mark are literal",
         L("a\\\\b d\"e f\"g h"),
         {L("a\\\\b"), L("de fg"), L("h")}},
        {"odd backslashes give a literal mark", L("a\\\\\\\"b c d"), {L("a\\\"b"), L("c"), L("d")}},
        {"even backslashes halve and the mark delimits",
         L("a\\\\\\\\\"b c\" d e"),
         {L("a\\\\b c"), L("d"), L("e")}},
        {"two marks inside quotes give one literal mark", L("a\"b\"\" c d"), {L("ab\" c d")}},
        {"two marks outside quotes open and close", L("a\"\"b c"), {L("ab"), L("c")}},
        {"trailing backslashes stay", L("dir\\ x\\\\"), {L("dir\\"), L("x\\\\")}},
        {"user agent option and quoted path",
         L(" --user-agent \"Mozilla/5.0 (Windows NT 10.0) Gecko\" -o \"/tmp/a "
           "b/zenobit_data.dat\""),
         {L("--user-agent"), L("Mozilla/5.0 (Windows NT 10.0) Gecko"), L("-o"),
          L("/tmp/a b/zenobit_data.dat")}},
        {"bare student data loses its quotation marks",
         L("-H \"accept: */*\" https://x.e-kreta.hu/api/G?sort=&data=\\{\"tanuloId\":\"12\","
           "\"osztalyCsoportId\":\"34\"\\}&_=1629623130000"),
         {L("-H"), L("accept: */*"),
          L("https://x.e-kreta.hu/api/G?sort=&data=\\{tanuloId:12,osztalyCsoportId:34\\}&_="
            "1629623130000")}},
        {"escaped quotation marks of an address are kept",
         L("https://x.e-kreta.hu/api/T?data=\\{\\\"RegiSzamonkeresekElrejtese\\\":true\\}&_="),
         {L("https://x.e-kreta.hu/api/T?data=\\{\"RegiSzamonkeresekElrejtese\":true\\}&_=")}},
        {"doubled marks of a body with an inner JSON string",
         L("--data-raw \"{\"\"a\"\":\"\"\\\\\"\"x\\\\\"\"\"\"}\" next"),
         {L("--data-raw"), L("{\"a\":\"\\\"x\\\"\"}"), L("next")}},
        {"backslash-escaped body with an inner JSON string",
         L("--data-binary \"{\\\"K\\\":\\\"[{\\\\\\\"T\\\\\\\":1}]\\\"}\""),
         {L("--data-binary"), L("{\"K\":\"[{\\\"T\\\":1}]\"}")}},
        {"accented text passes unchanged",
         L("\"Előző osztályban\" é"),
         {L("Előző osztályban"), L("é")}},
    };
    // Comparing whole lists catches a wrong count as well as wrong content, such as a dropped
    // empty argument.
    for (const SplitCase &c : cases)
        EXPECT_EQ(SplitCommandLine(c.text), c.expected) << c.name;
}

// The samples include the empty string, which must come back as one empty argument, along with a
// tab, a lone mark, a trailing backslash, and backslashes directly before marks.
TEST(CommandLineSplitter, QuotedArgumentsComeBackUnchanged) {
    const QString samples[] = {
        L(""),
        L("plain"),
        L("with blank"),
        L("a\"b"),
        L("ends with backslash\\"),
        L("two\\\\\"marks\\\""),
        L("\"\""),
        L("tab\there"),
        L("{\"UserName\":\"x\\\\y\",\"K\":\"[{\\\"T\\\":7399}]\"}"),
        L("/tmp/zenobit-1000/zenobit_data.dat"),
    };
    for (const QString &sample : samples) {
        // Both quoting styles must come back through the same splitter, which accepts a mark
        // escaped by backslashes as well as a mark doubled inside quotes.
        for (const QString &quoted : {QuoteArgument(sample), QuoteArgumentByDoubling(sample)}) {
            const QStringList back =
                SplitCommandLine(QStringLiteral("first ") + quoted + QStringLiteral(" last"));
            EXPECT_EQ(back, QStringList({L("first"), sample, L("last")})) << quoted.toStdString();
        }
    }
}

TEST(CommandLineSplitter, QuotingStylesDifferOnlyInTheMark) {
    EXPECT_EQ(QuoteArgument(L("a \"b\"")), L("\"a \\\"b\\\"\""));
    EXPECT_EQ(QuoteArgumentByDoubling(L("a \"b\"")), L("\"a \"\"b\"\"\""));
    // A backslash not before a mark stays single, but the trailing one is doubled, because a
    // single backslash before the closing mark would turn that mark into a literal one.
    EXPECT_EQ(QuoteArgument(L("c:\\dir\\")), L("\"c:\\dir\\\\\""));
}

} // namespace
