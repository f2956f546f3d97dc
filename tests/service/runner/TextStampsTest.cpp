/*
 * Checks the runner's text helpers for time stamps, stamped file names, the footer line and
 * browser agent strings. Each test feeds fixed dates or draw numbers and compares the output with
 * exact expected text, so any change in format, separator folding or range boundaries shows up as
 * a mismatch. The agent test also runs the built option back through SplitCommandLine, which ties
 * the option's quoting to the splitter's rules.
 */
#include "service/runner/TextStamps.h"
#include "base/Settings.h"
#include "service/catalogue/CommandLineSplitter.h"
#include "service/runner/UserAgent.h"

#include "BuildInfo.h"
#include "support/Utf8Text.h"

#include <QTimeZone>

#include <gtest/gtest.h>

namespace {

// Shared fixed moment for the name cases. Its 123 milliseconds become the last three digits of
// every expected suffix, "_20210822_090530123".
const QDateTime August22(QDate(2021, 8, 22), QTime(9, 5, 30, 123));

TEST(TextStamps, StampCountsTheWallClockAsIfItWereUtc) {
    // Budapest summer time: 09:05:30 local is 07:05:30 UTC, but the stamp reads 09:05:30.
    const QDateTime local(QDate(2021, 8, 22), QTime(9, 5, 30, 999), QTimeZone(7200));
    // The wall clock read as UTC is 1629590400 for midnight of the day plus 32730 seconds, giving
    // 1629623130. The 999 milliseconds are dropped, not rounded, which is why the stamp ends in
    // 000.
    EXPECT_EQ(textstamps::MakeStamp(local), L("1629623130000"));
    // The true epoch value is 7200 seconds earlier, 1629615930, so this check fails if the stamp
    // ever starts honouring the zone offset.
    EXPECT_NE(textstamps::MakeStamp(local),
              QString::number(local.toSecsSinceEpoch()) + QStringLiteral("000"));

    const QString now = textstamps::MakeStamp();
    // With no argument the current time is used. Ten digits of seconds plus the three zeros make
    // 13 characters, as long as the seconds count keeps ten digits.
    EXPECT_EQ(now.size(), 13);
    EXPECT_TRUE(now.endsWith(L("000")));
}

TEST(TextStamps, StampedNameFoldsSeparatorsAndEndsInTheTime) {
    // Each case is first part, second part and expected name. Runs of spaces, slashes, colons,
    // dots and dashes fold into one underscore, and the ends are trimmed. An empty second part
    // adds no extra separator before the time.
    const std::tuple<const char *, const char *, const char *> cases[] = {
        {"Órarend", "Kiss Péter", "Órarend_Kiss_Péter_20210822_090530123"},
        {"  Jegyek  ", " Dr. Nagy/Kis: 9.a ", "Jegyek_Dr_Nagy_Kis_9_a_20210822_090530123"},
        {"a - b", "c", "a_b_c_20210822_090530123"},
        {"x--y", "", "x_y_20210822_090530123"},
        // Names from the service: control characters go, refused characters become "_".
        {"Órarend", "Kiss\tAnna\x1b\r\n", "Órarend_KissAnna_20210822_090530123"},
        {"a", "b\\c*d?e\"f<g>h|i", "a_b_c_d_e_f_g_h_i_20210822_090530123"},
    };
    for (const auto &[a, b, expected] : cases)
        EXPECT_EQ(textstamps::MakeStampedName(L(a), L(b), August22), L(expected)) << a;
    // A NUL inside a name (a C string would end there) and an endless name.
    EXPECT_EQ(textstamps::MakeStampedName(L("Órarend"), L("Kiss") + QChar(0) + L("Anna"), August22),
              L("Órarend_KissAnna_20210822_090530123"));
    // A 100000-character name of a letter that takes two UTF-8 bytes must be cut to the byte limit
    // while the time suffix survives whole, so the cut falls on the name and not on the stamp.
    const QString endless =
        textstamps::MakeStampedName(L("Órarend"), QString(100000, QChar(0x0151)), August22);
    EXPECT_LE(endless.toUtf8().size(), textstamps::MaxStampedNameBytes);
    EXPECT_TRUE(endless.endsWith(L("_20210822_090530123")));
}

TEST(TextStamps, FooterLineHasTheHungarianDateAndTheProgram) {
    // Date and time follow the Hungarian long form: year with a dot, month name, day with a dot,
    // then two spaces and the hour without a leading zero.
    const QString line = textstamps::MakeFooterLine(QDateTime(QDate(2021, 8, 22), QTime(9, 5)));
    EXPECT_TRUE(line.startsWith(L("2021. augusztus 22.  9:05"))) << line.toStdString();
    EXPECT_TRUE(line.contains(QString::fromLatin1(programVersion)));
    EXPECT_TRUE(line.endsWith(QString::fromUtf8(buildinfo::copyright)));
    // The two-digit hour still has two spaces before it, so the gap is fixed and is not padding to
    // a width.
    EXPECT_TRUE(textstamps::MakeFooterLine(QDateTime(QDate(2022, 1, 5), QTime(14, 30)))
                    .startsWith(L("2022. január 5.  14:30")));
}

TEST(UserAgent, DrawPicksTheAgentOfItsRange) {
    const QString chromeWow = L("Mozilla/5.0 (Windows NT 10.0; WOW64) AppleWebKit/537.36 (KHTML, "
                                "like Gecko) Chrome/87.0.4280.66 Safari/537.36");
    const QString chrome = L("Mozilla/5.0 (Windows NT 10.0) AppleWebKit/537.36 (KHTML, like "
                             "Gecko) Chrome/87.0.4280.66 Safari/537.36");
    const QString firefox = L("Mozilla/5.0 (Windows NT 10.0; rv:83.0) Gecko/20100101 Firefox/83.0");
    const QString firefox64 =
        L("Mozilla/5.0 (Windows NT 10.0; Win64; x64; rv:83.0) Gecko/20100101 Firefox/83.0");
    const QString edge = L("Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, "
                           "like Gecko)Chrome/87.0.4280.67 Safari/537.36 Edg/87.0.4280.67");
    // The draws sit on range edges, pinning the boundaries 19/20, 29/30, 30/31, 34/35 and 37/38. A
    // shifted boundary flips one of these pairs.
    const std::pair<int, QString> cases[] = {
        {0, chromeWow},  {19, chromeWow}, {20, chrome},  {29, chrome},
        {30, chromeWow}, {31, firefox},   {34, firefox}, {35, firefox64},
        {37, firefox64}, {38, edge},      {39, edge},
    };
    for (const auto &[r, agent] : cases)
        EXPECT_EQ(useragent::AgentForDraw(r), agent) << r;

    // The option has a leading and a trailing space and quotes the agent, so it can stand between
    // other arguments. Splitting it must give back exactly the flag and the unbroken agent, spaces
    // included.
    const QString option = useragent::OptionFor(edge);
    EXPECT_TRUE(option.startsWith(L(" --user-agent \"")));
    EXPECT_TRUE(option.endsWith(L("\" ")));
    EXPECT_EQ(SplitCommandLine(option), QStringList({L("--user-agent"), edge}));
    // A random draw is checked only for its shape, since which agent it picks is not fixed.
    EXPECT_EQ(SplitCommandLine(useragent::DrawOption()).size(), 2);
}

} // namespace
