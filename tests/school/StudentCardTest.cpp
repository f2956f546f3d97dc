/*
 * Tests CardValueText: each "<br>" or "<br />" in a value becomes " | ", so two breaks alone give
 * " |  | ", and text without a break is kept as it is.
 */
#include "school/StudentCard.h"

#include <gtest/gtest.h>

namespace {

TEST(StudentCardTest, LineBreaksOfTheSiteBecomeBars) {
    struct Case {
        const char16_t *in;
        const char16_t *out;
    };
    const Case cases[] = {
        {u"6720 Szeged<br>Fő utca 1.", u"6720 Szeged | Fő utca 1."},
        {u"6720 Szeged<br />Fő utca 1.<br>II. em.", u"6720 Szeged | Fő utca 1. | II. em."},
        {u"-", u"-"},
        {u"<br><br>", u" |  | "},
    };
    for (const Case &c : cases)
        EXPECT_EQ(CardValueText(QString::fromUtf16(c.in)), QString::fromUtf16(c.out));
}

} // namespace
