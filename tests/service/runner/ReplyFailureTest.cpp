/*
 * Checks the reply-failure helpers with tables of cases. HtmlPageText must turn an HTML error page
 * into its title and visible text, joined by carriage returns, or give no value when the reply is
 * not a page. It must also finish in one pass on pages built from hundreds of thousands of
 * unclosed parts. IsUnreachable, CurlReason and UnreachableText are checked as one path: curl's
 * exit code and progress output become the text that is shown.
 */
#include "service/runner/ReplyFailure.h"
#include "support/Utf8Text.h"

#include <gtest/gtest.h>

namespace {

TEST(ReplyFailure, ErrorPagesAreShownAsTheirTitleAndText) {
    // Each case pairs a reply with the text HtmlPageText should produce. A null shown means the
    // reply must be rejected as not being a page.
    struct Case {
        const char *name;
        const char *page;
        const char *shown; // nullptr: not a page
    };
    // Entities are decoded, both named and numeric in decimal or hex. Scripts, styles and comments
    // are dropped, and block boundaries become carriage returns while inline tags join their
    // words. Entities that cannot stand for a character (&#0;, a lone surrogate, an unknown name)
    // are kept as written.
    const Case cases[] = {
        {"service error page",
         "<!DOCTYPE html>\n<html lang=\"hu\">\n<head>\n<meta charset=\"utf-8\" />\n"
         "<title>Hiba - e-Kr&#233;ta</title>\n</head>\n<body>\n<h1>Hiba t&#246;rt&#233;nt!</h1>\n"
         "<p>A k&#233;r&#233;s feldolgoz&#225;sa k&#246;zben v&#225;ratlan hiba l&#233;pett "
         "fel.</p>\n</body>\n</html>\n",
         "Hiba - e-Kréta\rHiba történt!\rA kérés feldolgozása közben váratlan hiba lépett fel."},
        {"scripts, styles and comments say nothing",
         "  <HTML><HEAD><TITLE>503</TITLE><STYLE>p{color:red}</STYLE></HEAD><BODY>"
         "<script type=\"text/javascript\">var a = '<p>x</p>';</script><!-- <p>rejtett</p> -->"
         "Szolg&aacute;ltat&aacute;s<br>nem&nbsp;el&eacute;rhet&#x151;&#8230; &amp; &lt;ok&gt;"
         "</BODY></HTML>",
         "503\rSzolgáltatás\rnem elérhető… & <ok>"},
        {"no title, inline tags join their words",
         "<html><body><div>Object <b>moved</b> to <a href=\"/x\">here</a>.</div>"
         "<ul><li>egy</li><li>kettő</li></ul>&#0;&#xD800;&bogus;</body></html>",
         "Object moved to here.\regy\rkettő\r&#0;&#xD800;&bogus;"},
        {"an unclosed comment runs to the next tag end", "<html><body>a<!-- soha <p>b</p></body>",
         "a"},
        {"closers with blanks, names in any case, a title with attributes",
         "<html><title lang=hu>T</title ><SCRIPT>x</script  >y<Style>z</STYLE>", "T\rTy"},
        {"JSON is not a page", "{\"Message\":\"<b>An error</b>\"}", nullptr},
        {"a truncated list is not a page", "[{\"a\":1", nullptr},
        {"text that mentions html later is not a page", "Hiba: <html> hiányzik", nullptr},
    };
    for (const Case &c : cases) {
        const std::optional<QString> shown = replyfailure::HtmlPageText(L(c.page));
        // The null expectation is checked first, so a rejected page is never dereferenced below.
        if (!c.shown) {
            EXPECT_FALSE(shown.has_value()) << c.name;
            continue;
        }
        // ASSERT rather than EXPECT: *shown would be invalid if the page were wrongly rejected.
        ASSERT_TRUE(shown.has_value()) << c.name;
        EXPECT_EQ(*shown, L(c.shown)) << c.name;
    }
}

// Pages built to make a backtracking reader work for hours: every one of them is read in one
// pass (each would take minutes the other way, past the test's time limit).
TEST(ReplyFailure, PagesOfManyUnclosedPartsAreReadWhole) {
    // With n = 200000, the unclosed-script case alone repeats an 8-character opener into 1.6
    // million characters.
    const int n = 200000;
    struct Case {
        const char *name;
        QString page;
        QString shown;
    };
    // In the tag case each "<" that never meets a ">" stays as text, so all n of them follow the
    // x. In the closer case, "</style" without its ">" does not end the style block, and the
    // expected text is the n closers themselves.
    const Case cases[] = {
        {"unclosed scripts", L("<html>") + L("<script>").repeated(n) + L("vége"), L("vége")},
        {"unclosed comments", L("<html>") + L("<!--").repeated(n) + L(">vége"), L("vége")},
        {"tags that never end", L("<html>x") + L("<").repeated(n), L("x") + L("<").repeated(n)},
        {"titles that never close", L("<html>") + L("<title>").repeated(n) + L("vége"), L("vége")},
        {"closers without their end", L("<html><style>") + L("</style").repeated(n),
         L("</style").repeated(n)},
    };
    for (const Case &c : cases) {
        const std::optional<QString> shown = replyfailure::HtmlPageText(c.page);
        ASSERT_TRUE(shown.has_value()) << c.name;
        EXPECT_EQ(*shown, c.shown) << c.name;
    }
}

TEST(ReplyFailure, UnreachableServersAreToldApartByCurlsExitCode) {
    // Only these four exit codes count as an unreachable server. The list below covers -1, success
    // and other failures, which must all be shown as the reply.
    for (const int code : {5, 6, 7, 28})
        EXPECT_TRUE(replyfailure::IsUnreachable(code)) << code;
    // Ran and answered (0), or failed in other ways: the reply itself is shown.
    for (const int code : {-1, 0, 1, 3, 22, 52, 56})
        EXPECT_FALSE(replyfailure::IsUnreachable(code)) << code;

    // Curl's progress meter rewrites its line with bare carriage returns. CurlReason must keep
    // only the final "curl:" line, without its trailing newline.
    const QByteArray progressThenError =
        "  % Total    % Received\r\n  0     0    0     0\r  0     0    0     0\r"
        "curl: (7) Failed to connect to localhost port 9 after 0 ms: Couldn't connect to server\n";
    const QString reason = replyfailure::CurlReason(progressThenError);
    EXPECT_EQ(reason, L("curl: (7) Failed to connect to localhost port 9 after 0 ms: Couldn't "
                        "connect to server"));
    // Progress output with no "curl:" line gives an empty reason.
    EXPECT_TRUE(replyfailure::CurlReason("  % Total\r 100 5\r\n").isEmpty());

    // The text starts with a fixed heading and ends with the reason. With an empty reason it ends
    // by naming the exit code instead, as the code-28 check shows.
    const QString text = replyfailure::UnreachableText(reason, 7);
    EXPECT_TRUE(text.startsWith(L("A szerver nem érhető el!\r")));
    EXPECT_TRUE(text.endsWith(L("\r") + reason));
    EXPECT_TRUE(replyfailure::UnreachableText(QString(), 28).endsWith(L("curl hibakód: 28")));
}

} // namespace
