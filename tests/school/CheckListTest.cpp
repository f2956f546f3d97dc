/*
 * Tests the check-list helpers: filter matching, cutting entry text from a received item, ordering
 * entries by list kind, and window geometry. It also tests the model, which keeps one check per
 * full-list entry while showing a filtered view. The model tests share a fixture whose four
 * entries include one name twice, so checks must follow the entry's index in the full list, not
 * its text.
 */
#include "school/CheckList.h"

#include <gtest/gtest.h>

namespace {

// Turns a QString into std::string so gtest failure messages print readable text.
std::string s(const QString &text) {
    return text.toStdString();
}

// The cases show that the filter may match anywhere in the text ("ko" inside "Jankovics"). Plain
// letters match in either case, but accented ones such as "ó" and "É" match only in the same case,
// so "A NÉ" fails on "9.a német" while "A né" matches. An empty filter matches everything, and a
// filter longer than the text never does.
TEST(CheckListFilter, LettersAToZMatchInEitherCaseAccentedOnlyInTheSame) {
    struct Case {
        const char16_t *text;
        const char16_t *filter;
        bool shown;
    };
    const Case cases[] = {
        {u"Kovács", u"ko", true},       {u"Jankovics", u"ko", true},   {u"Bakó", u"ko", false},
        {u"Bakó", u"kó", true},         {u"KÓRÓDI", u"kó", false},     {u"KÓRÓDI", u"KÓ", true},
        {u"Énekterem", u"é", false},    {u"Énekterem", u"É", true},    {u"9.a német", u"NÉ", false},
        {u"9.a német", u"A NÉ", false}, {u"9.a német", u"A né", true}, {u"Tornaterem", u"", true},
        {u"Tor", u"Tornaterem", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(FilterMatches(QString::fromUtf16(c.text), QString::fromUtf16(c.filter)), c.shown)
            << s(QString::fromUtf16(c.text)) << " / " << s(QString::fromUtf16(c.filter));
}

// For teachers, a trailing parenthesised part is cut off together with the space before it. An
// item that starts with a parenthesis stays whole. Room items keep their parenthesis.
TEST(CheckListEntries, TeachersAndClassesAreCutAtTheParenthesisRoomsNot) {
    const CheckListVariant &teachers = VariantOf(CheckListKind::Teachers);
    const CheckListVariant &rooms = VariantOf(CheckListKind::Rooms);
    struct Case {
        const CheckListVariant &variant;
        const char16_t *item;
        const char16_t *entry;
    };
    const Case cases[] = {
        {teachers, u"Tóth Anna (TA)", u"Tóth Anna"},
        {teachers, u"Nagy Péter", u"Nagy Péter"},
        {teachers, u"(Óraadó) Vincze Gábor", u"(Óraadó) Vincze Gábor"},
        {teachers, u"Molnár Éva (Igazgatóhelyettes, matematika)", u"Molnár Éva"},
        {rooms, u"Kémia labor (2. emelet)", u"Kémia labor (2. emelet)"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(s(CheckListEntryText(c.variant, QString::fromUtf16(c.item))),
                  s(QString::fromUtf16(c.entry)));
}

// Rooms come out in Hungarian order: the lower-case item first, "Előadó" before "Ének terem", and
// "Zenei terem" last. Teachers keep the order in which they were received.
TEST(CheckListEntries, RoomsAndClassesInHungarianOrderTeachersAsReceived) {
    const QStringList items{QStringLiteral("Zenei terem"), QStringLiteral("Ének terem"),
                            QStringLiteral("csillagvizsgáló"), QStringLiteral("Előadó")};
    EXPECT_EQ(CheckListEntries(VariantOf(CheckListKind::Rooms), items),
              (QStringList{QStringLiteral("csillagvizsgáló"), QStringLiteral("Előadó"),
                           QStringLiteral("Ének terem"), QStringLiteral("Zenei terem")}));
    EXPECT_EQ(CheckListEntries(VariantOf(CheckListKind::Teachers), items), items);
}

class CheckListModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        model.setEntries({QStringLiteral("Kiss Anna"), QStringLiteral("Nagy Béla"),
                          QStringLiteral("Kiss Anna"), QStringLiteral("Kovács Éva")});
    }
    CheckListModel model;
};

// With filter "kiss", shown() holds full-list indexes 0 and 2. Checking position 1 of that view
// marks index 2. The mark stays on that second copy of the name through later filter changes.
TEST_F(CheckListModelTest, AMarkInTheFilteredViewStaysOnThatEntryWhenNamesRepeat) {
    model.setFilter(QStringLiteral("kiss"));
    ASSERT_EQ(model.shown(), (QList<int>{0, 2}));
    model.setChecked(model.shown().at(1), true); // the second "Kiss Anna"
    model.setFilter(QStringLiteral("a"));        // another view
    model.setFilter(QString());
    EXPECT_EQ(model.checks(), (QList<bool>{false, false, true, false}));
    EXPECT_EQ(model.checkedCount(), 1);
}

// The three buttons change only the entries shown under the current filter. Inverting under "Kiss"
// checks 0 and 2 and leaves the earlier check on 1. Unchecking clears 0 and 2. Checking under "Ko"
// adds index 3. checkedTexts lists the checked entries in full-list order.
TEST_F(CheckListModelTest, ButtonsActOnTheShownEntriesOfTheFullList) {
    model.setChecked(1, true);
    model.setFilter(QStringLiteral("Kiss"));
    model.invertShown();
    EXPECT_EQ(model.checks(), (QList<bool>{true, true, true, false}));
    model.uncheckShown();
    EXPECT_EQ(model.checks(), (QList<bool>{false, true, false, false}));
    model.setFilter(QStringLiteral("Ko"));
    model.checkShown();
    model.setFilter(QString());
    EXPECT_EQ(model.checkedTexts(),
              (QStringList{QStringLiteral("Nagy Béla"), QStringLiteral("Kovács Éva")}));
    EXPECT_EQ(model.checkedCount(), 2);
}

// Replacing the entries drops the checks made on the old list, and the shown list then covers the
// new entries.
TEST_F(CheckListModelTest, ANewListStartsUnchecked) {
    model.checkShown();
    model.setEntries({QStringLiteral("Terem 1")});
    EXPECT_EQ(model.checkedCount(), 0);
    EXPECT_EQ(model.shown(), (QList<int>{0}));
}

// For each client size, the panel is inset 10 pixels on three sides and 50 at the bottom, so
// 600x360 gives (10, 10, 580, 310). The divider is half the panel width. The filtered list starts
// 10 pixels right of the divider and ends 10 short of the panel edge. The full list has the same
// size and lies left of the divider. The filter box starts 15 pixels right of the divider, and the
// three buttons sit 120, 150 and 180 pixels further on. The close button is 130 pixels from the
// right and 35 from the bottom. The export button is centred for the given width of 120.
TEST(CheckListLayoutTest, PanelListsAndButtonsFollowTheWindowSize) {
    for (const QSize client : {QSize(600, 360), QSize(901, 700)}) {
        const CheckListGeometry g = CheckListLayout(client, QSize(120, 28), 24, 44);
        EXPECT_EQ(g.panel, QRect(10, 10, client.width() - 20, client.height() - 50));
        const int divider = g.panel.width() / 2;
        EXPECT_EQ(g.filteredList.left(), divider + 10);
        EXPECT_EQ(g.filteredList.right(), g.panel.width() - 11); // 10 pixels short of the edge
        EXPECT_EQ(g.fullList.size(), g.filteredList.size());
        EXPECT_LT(g.fullList.right(), divider);
        EXPECT_EQ(g.filter.left(), divider + 15);
        EXPECT_EQ(g.checkAll.left() - g.filter.left(), 120);
        EXPECT_EQ(g.invert.left() - g.filter.left(), 150);
        EXPECT_EQ(g.uncheckAll.left() - g.filter.left(), 180);
        EXPECT_EQ(g.closeButton, QPoint(client.width() - 130, client.height() - 35));
        EXPECT_EQ(g.exportButton.x(), (client.width() - 120) / 2);
    }
}

} // namespace
