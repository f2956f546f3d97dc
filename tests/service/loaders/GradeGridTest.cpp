/*
 * Checks the gradegrid readers. ReadGradeGrid turns a JSON reply into subject rows with a fixed
 * set of cells. ReplaceCharacterReferences turns numeric references for Hungarian letters into the
 * letters. ParseGradeCell splits one cell's markup into one GradeEntry per span element. The span
 * helper builds such an element with all four attributes, so cell tests can vary the values
 * without repeating the markup.
 */
#include "service/loaders/GradeGrid.h"
#include "support/Utf8Text.h"

#include <gtest/gtest.h>

namespace {

// The arg order maps weight, topic, date, evaluator and grade to %1 through %5, so the grade
// becomes the element's text and the other four become attributes.
QString span(const char *grade, const char *weight, const char *topic, const char *date,
             const char *evaluator) {
    return L("<span class='jegy' data-suly='%1' data-ertekelestema='%2' data-datum='%3' "
             "data-ertekelonyomtatasinev='%4'>%5</span>")
        .arg(L(weight), L(topic), L(date), L(evaluator), L(grade));
}

// Only the listed decimal references are replaced. Other numeric references and named ones such as
// &amp; are left unchanged, as the last row shows.
TEST(GradeGrid, CharacterReferencesBecomeHungarianLetters) {
    struct Case {
        const char *text;
        const char *expected;
    };
    const Case cases[] = {
        {"K&#246;r&#246;s", "Körös"},
        {"&#245;&#213;&#251;&#219;", "őŐűŰ"}, // double acute, not õ Õ û Û
        {"&#225;&#193;&#233;&#201;&#237;&#205;&#243;&#211;", "áÁéÉíÍóÓ"},
        {"&#214;&#250;&#218;&#252;&#220;", "ÖúÚüÜ"},
        {"&#244; &amp; &#2451;", "&#244; &amp; &#2451;"}, // others stay
    };
    for (const Case &c : cases)
        EXPECT_EQ(gradegrid::ReplaceCharacterReferences(L(c.text)), L(c.expected)) << c.text;
}

TEST(GradeGrid, SubjectRowsFromTheDataArray) {
    // The reply arrives as several pieces that together form one JSON text. The breaks fall inside
    // objects, so the pieces must be joined before parsing.
    const QStringList reply{
        L(R"({"Data":[{"TantargyNev":"Magyar nyelv &#233;s irodalom",)"),
        L(R"("Szeptember":"<span data-suly='100%'>5</span>","Oktober":"-","JanuarI":"",)"),
        L(R"("I":"<span>4</span>","II":null,"Atlag":"3,4567","Februar":3},)"),
        L(R"({"TantargyNev":"T&#246;rt&#233;nelem","Atlag":"4,5"}],"Total":2})"),
    };
    QString error;
    const auto rows = gradegrid::ReadGradeGrid(reply, &error);
    ASSERT_TRUE(rows.has_value()) << error.toStdString();
    ASSERT_EQ(rows->size(), 2);
    const GradeGridRow &first = rows->at(0);
    EXPECT_EQ(first.Subject, L("Magyar nyelv és irodalom"));
    // Every row gets one cell per GradeCellKeys entry, whatever keys the reply holds. A missing
    // key becomes "-", an empty string or null stays empty, and a number becomes its text.
    ASSERT_EQ(first.Cells.size(), gradegrid::GradeCellKeys.size());
    EXPECT_EQ(first.Cells[0], L("<span data-suly='100%'>5</span>"));
    EXPECT_EQ(first.Cells[1], L("-"));
    EXPECT_EQ(first.Cells[2], L("-")); // "November" is missing
    EXPECT_EQ(first.Cells[4], QString());
    EXPECT_EQ(first.Cells[6], L("3"));
    EXPECT_EQ(first.Cells[11], L("<span>4</span>"));
    EXPECT_EQ(first.Cells[12], QString());
    // The average is cut to two decimals, not rounded: 3,4567 becomes 3,45, where rounding would
    // give 3,46. An average with fewer decimals, like 4,5, stays as it is.
    EXPECT_EQ(first.Average, L("3,45"));
    EXPECT_EQ(rows->at(1).Subject, L("Történelem"));
    EXPECT_EQ(rows->at(1).Average, L("4,5"));
    EXPECT_EQ(rows->at(1).Cells, QStringList(gradegrid::GradeCellKeys.size(), L("-")));

    // A plain array (the own grades) reads the same way.
    const auto plain = gradegrid::ReadGradeGrid({L(R"([{"TantargyNev":"Kémia"}])")});
    ASSERT_TRUE(plain.has_value());
    EXPECT_EQ(plain->at(0).Subject, L("Kémia"));
    // An empty Data array is a valid reply that yields no rows, unlike the refused replies below.
    EXPECT_TRUE(gradegrid::ReadGradeGrid({L(R"({"Data":[],"Total":0})")}).value().isEmpty());
}

TEST(GradeGrid, RepliesThatAreNotAnArrayOfRowsAreRefused) {
    // These replies cover a missing Data array, an array of non-objects, a page that is not JSON,
    // and JSON cut off before its closing brace. Each must fail and fill in the error text.
    const char *replies[] = {R"({"Total":0})", R"({"Data":[1,2]})", "<html>Hiba</html>",
                             R"({"Data":[{"TantargyNev":"a"}})"};
    for (const char *reply : replies) {
        QString error;
        EXPECT_FALSE(gradegrid::ReadGradeGrid({L(reply)}, &error)) << reply;
        EXPECT_FALSE(error.isEmpty()) << reply;
    }
}

TEST(GradeCells, OneEntryPerSpanInOrder) {
    const QString cell = span("5", "100%", "Témazáró", "2021.09.20.", "Kovács Katalin") + L(" ") +
                         span("4/5", "200%", "Dolgozat > 1. rész", "2021.09.27.", "Nagy Péter");
    // The second topic contains '>' inside its quoted attribute and is expected whole, so a value
    // runs to its closing quote rather than to the end of the tag.
    const QList<GradeEntry> entries = gradegrid::ParseGradeCell(cell);
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0].GradeText, L("5"));
    EXPECT_EQ(entries[0].Weight, L("100%"));
    EXPECT_EQ(entries[0].Topic, L("Témazáró"));
    EXPECT_EQ(entries[0].GradeDate, L("2021.09.20."));
    EXPECT_EQ(entries[0].Evaluator, L("Kovács Katalin"));
    EXPECT_EQ(entries[1].GradeText, L("4/5"));
    EXPECT_EQ(entries[1].Topic, L("Dolgozat > 1. rész"));
    EXPECT_EQ(entries[1].Evaluator, L("Nagy Péter"));
}

TEST(GradeCells, CellsWithoutGrades) {
    struct Case {
        const char *cell;
        int count;
        const char *firstGrade;
    };
    // Text outside span elements gives no entries, so a dash, blanks or plain words yield nothing,
    // and text between two spans is not added to either grade.
    const Case cases[] = {
        {"", 0, ""},
        {"   ", 0, ""},
        {"-", 0, ""},
        {" - ", 0, ""},
        {"nincs jegy", 0, ""},
        // An element that is never closed holds no grade; the ones before it count.
        {"<span>3</span><span data-suly='50%'>2", 1, "3"},
        // Missing attributes are empty, not taken from the next one.
        {"<span data-datum='2021.10.01.'>1</span>", 1, "1"},
        {"<span>á</span>x<span>b</span>", 2, "á"},
    };
    for (const Case &c : cases) {
        const QList<GradeEntry> entries = gradegrid::ParseGradeCell(L(c.cell));
        ASSERT_EQ(entries.size(), c.count) << c.cell;
        if (c.count) {
            EXPECT_EQ(entries[0].GradeText, L(c.firstGrade)) << c.cell;
        }
    }
    // This is checked separately because only one attribute is present. The others must come back
    // empty rather than taking a value from elsewhere.
    const QList<GradeEntry> dated =
        gradegrid::ParseGradeCell(L("<span data-datum='2021.10.01.'>1</span>"));
    EXPECT_EQ(dated[0].Weight, QString());
    EXPECT_EQ(dated[0].GradeDate, L("2021.10.01."));
}

} // namespace
