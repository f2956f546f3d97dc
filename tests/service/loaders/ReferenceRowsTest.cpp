/*
 * Checks the referencerows readers and the SharedTables lookups that use their rows. ReadValueList
 * and FirstItem read lists of Value/Text items and report the first problem as a message naming
 * the item by its position, counted from 1. TeacherFromItem, ClassGroupFromItem and GroupFromItem
 * each turn one item into a table entry. FindGroupForSheet matches a sheet title through
 * GroupSearchKey against GroupNames and records the id from GroupTable in CurrentGroupId.
 * ReadGroupStudents reads a wrapped student grid, and SetGroupStudentIds copies its ids into
 * StudentNameTable by exact name.
 */
#include "service/loaders/ReferenceRows.h"
#include "service/loaders/SharedTables.h"
#include "support/Utf8Text.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

// Wrapping the text in brackets lets one helper return an object as well as an array: the text is
// parsed as an array and its first element is taken.
QJsonValue json(const char *text) {
    return QJsonDocument::fromJson(QByteArray("[") + text + "]").array().at(0);
}

TEST(TeacherNames, NameShortNameAndFullTextFromTheItemText) {
    struct Case {
        const char *text;
        const char *name;
        const char *shortName;
        const char *fullText;
    };
    // Name is the trimmed text before the first opening parenthesis, and FullText is the whole
    // trimmed text. ShortName is what follows that parenthesis, with leading blanks and the final
    // closing parenthesis removed, then cut to 19 characters; so " KE )" gives "KE ". The cut
    // counts whole characters, so it never splits one.
    const Case cases[] = {
        {"Tóth Anna (TA)", "Tóth Anna", "TA", "Tóth Anna (TA)"},
        {"  Kiss Éva  ( KE )  ", "Kiss Éva", "KE ", "Kiss Éva  ( KE )"},
        {"Szabó Ödön", "Szabó Ödön", "", "Szabó Ödön"},
        // Beginning with a parenthesis: the whole text is the name.
        {"(Vendég) Nagy Ilona", "(Vendég) Nagy Ilona", "", "(Vendég) Nagy Ilona"},
        // A long short form keeps its first 19 characters.
        {"Horváth Gábor (abcdefghijklmnopqrstuvwxyz)", "Horváth Gábor", "abcdefghijklmnopqrs",
         "Horváth Gábor (abcdefghijklmnopqrstuvwxyz)"},
        // Exactly 19 characters and the parenthesis fit.
        {"Fehér Dóra (1234567890123456789)", "Fehér Dóra", "1234567890123456789",
         "Fehér Dóra (1234567890123456789)"},
        // Two parentheses: the first one splits.
        {"Varga (Lili) (VL)", "Varga", "Lili) (VL", "Varga (Lili) (VL)"},
        {"Papp (", "Papp", "", "Papp ("},
        // An emoji is one character: it is never cut in half.
        {"Zene Tan\xC3\xA1r (\xF0\x9F\x8E\xB8ZT)", "Zene Tan\xC3\xA1r", "\xF0\x9F\x8E\xB8ZT",
         "Zene Tan\xC3\xA1r (\xF0\x9F\x8E\xB8ZT)"},
        {"Klub "
         "(\xF0\x9F\x8E\xB8\xF0\x9F\x8E\xB8\xF0\x9F\x8E\xB8\xF0\x9F\x8E\xB8\xF0\x9F\x8E\xB8\xF0\x9F"
         "\x8E\xB8\xF0\x9F\x8E\xB8\xF0\x9F\x8E\xB8\xF0\x9F\x8E\xB8\xF0\x9F\x8E\xB8\xF0\x9F\x8E\xB8"
         "\xF0\x9F\x8E\xB8\xF0\x9F\x8E\xB8\xF0\x9F\x8E\xB8\xF0\x9F\x8E\xB8\xF0\x9F\x8E\xB8\xF0\x9F"
         "\x8E\xB8\xF0\x9F\x8E\xB8\xF0\x9F\x8E\xB8\xF0\x9F\x8E\xB8\xF0\x9F\x8E\xB8)",
         "Klub",
         "\xF0\x9F\x8E\xB8\xF0\x9F\x8E\xB8\xF0\x9F\x8E\xB8\xF0\x9F\x8E\xB8\xF0\x9F\x8E\xB8\xF0\x9F"
         "\x8E\xB8\xF0\x9F\x8E\xB8\xF0\x9F\x8E\xB8\xF0\x9F\x8E\xB8\xF0\x9F\x8E\xB8\xF0\x9F\x8E\xB8"
         "\xF0\x9F\x8E\xB8\xF0\x9F\x8E\xB8\xF0\x9F\x8E\xB8\xF0\x9F\x8E\xB8\xF0\x9F\x8E\xB8\xF0\x9F"
         "\x8E\xB8\xF0\x9F\x8E\xB8\xF0\x9F\x8E\xB8",
         "Klub "
         "(\xF0\x9F\x8E\xB8\xF0\x9F\x8E\xB8\xF0\x9F\x8E\xB8\xF0\x9F\x8E\xB8\xF0\x9F\x8E\xB8\xF0\x9F"
         "\x8E\xB8\xF0\x9F\x8E\xB8\xF0\x9F\x8E\xB8\xF0\x9F\x8E\xB8\xF0\x9F\x8E\xB8\xF0\x9F\x8E\xB8"
         "\xF0\x9F\x8E\xB8\xF0\x9F\x8E\xB8\xF0\x9F\x8E\xB8\xF0\x9F\x8E\xB8\xF0\x9F\x8E\xB8\xF0\x9F"
         "\x8E\xB8\xF0\x9F\x8E\xB8\xF0\x9F\x8E\xB8\xF0\x9F\x8E\xB8\xF0\x9F\x8E\xB8)"},
        {"", "", "", ""},
    };
    for (const Case &c : cases) {
        // Id is taken from the item's Value in every case, including the empty text.
        const TeacherEntry entry = referencerows::TeacherFromItem({L("42"), L(c.text)});
        EXPECT_EQ(entry.Name, L(c.name)) << c.text;
        EXPECT_EQ(entry.ShortName, L(c.shortName)) << c.text;
        EXPECT_EQ(entry.FullText, L(c.fullText)) << c.text;
        EXPECT_EQ(entry.Id, L("42"));
    }
}

TEST(ValueLists, ItemsInReplyOrderWithNumbersAsText) {
    // A numeric Value becomes its decimal text, and a null Text becomes an empty string. Keys
    // other than Value and Text are ignored.
    const auto list = referencerows::ReadValueList(
        json(R"([{"Value":"7","Text":" 9.a ","Extra":1},{"Value":12,"Text":"10.b"},
                 {"Value":"13","Text":null}])"));
    ASSERT_TRUE(list.ok()) << list.error.toStdString();
    ASSERT_EQ(list.rows.size(), 3);
    EXPECT_EQ(list.rows[0].Value, L("7"));
    EXPECT_EQ(list.rows[0].Text, L(" 9.a ")); // as received; the class list trims
    EXPECT_EQ(list.rows[1].Value, L("12"));
    EXPECT_EQ(list.rows[2].Text, QString());
    // ClassGroupFromItem trims the text for both Name and FullText, while GroupFromItem keeps it
    // as received.
    EXPECT_EQ(referencerows::ClassGroupFromItem(list.rows[0]).Name, L("9.a"));
    EXPECT_EQ(referencerows::ClassGroupFromItem(list.rows[0]).FullText, L("9.a"));
    EXPECT_EQ(referencerows::GroupFromItem(list.rows[0]).Name, L(" 9.a "));
    // An empty list is a success with no rows.
    EXPECT_TRUE(referencerows::ReadValueList(json("[]")).ok());
}

TEST(ValueLists, WrongShapesAreRefusedWithTheReason) {
    struct Case {
        const char *reply;
        const char *reason;
    };
    // A Value that is an object is reported the same way as a missing one.
    const Case cases[] = {
        {R"({"Value":"1","Text":"a"})", "A válasz nem lista."},
        {R"([{"Value":"1","Text":"a"}, 5])", "A válasz 2. eleme nem objektum."},
        {R"([{"Value":"1"}])", "A válasz 1. eleméből hiányzik a(z) \"Text\" adat."},
        {R"([{"Text":"a"}])", "A válasz 1. eleméből hiányzik a(z) \"Value\" adat."},
        {R"([{"Value":{"x":1},"Text":"a"}])", "A válasz 1. eleméből hiányzik a(z) \"Value\" adat."},
    };
    for (const Case &c : cases) {
        const auto list = referencerows::ReadValueList(json(c.reply));
        EXPECT_FALSE(list.ok()) << c.reply;
        // A failure returns no rows at all, even when earlier items were valid.
        EXPECT_TRUE(list.rows.isEmpty()) << c.reply;
        EXPECT_EQ(list.error, L(c.reason)) << c.reply;
    }
}

TEST(ValueLists, FirstItemNeedsOnlyWhatIsRead) {
    QString error;
    // The second argument says whether Text is required. With false, only the first item's Value
    // is read and later items are not checked.
    auto first = referencerows::FirstItem(json(R"([{"Value":"5"},{"x":1}])"), false, &error);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->Value, L("5"));
    EXPECT_FALSE(referencerows::FirstItem(json(R"([{"Value":"5"}])"), true, &error));
    EXPECT_EQ(error, L("A válasz 1. eleméből hiányzik a(z) \"Text\" adat."));
    // An empty list fails with its own message about the missing first item.
    EXPECT_FALSE(referencerows::FirstItem(json("[]"), false, &error));
    EXPECT_EQ(error, L("A válaszból hiányzik a(z) 1. elem."));
}

TEST(ClassStudentGrid, DataArrayOfTheWrappedGrid) {
    QString error;
    // The helper's extra brackets make the argument a list whose first element is the wrapper
    // object. A list whose first element is not an object, or whose object has no Data, is
    // refused.
    const auto data = referencerows::WrappedGridData(
        json(R"([{"Data":[{"TanuloNeve":"Kiss Ádám"}],"Total":1}])"), &error);
    ASSERT_TRUE(data.has_value());
    EXPECT_EQ(data->size(), 1);
    EXPECT_FALSE(referencerows::WrappedGridData(json(R"([{"Total":0}])"), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(referencerows::WrappedGridData(json(R"([[1]])"), &error));
}

TEST(FindGroupForSheet, MatchesTheTitleWithoutNumberBlanksAndDots) {
    SharedTables tables;
    // Group ids are 100 plus the group's position, so each expected id shows which group was
    // chosen. The fourth name is only a number.
    const QStringList names{L("10.b történelem"), L("9.a matek"), L("9.a Matek emelt"), L("12")};
    for (int i = 0; i < names.size(); ++i) {
        tables.GroupNames.append(names[i]);
        tables.GroupTable.append({names[i], QString::number(100 + i)});
    }
    struct Case {
        const char *title;
        bool strip;
        const char *result;
        const char *id;
    };
    // With strip set, a leading ASCII number followed by a blank or dot is dropped, and blanks and
    // dots are removed from both title and names. So "7 9amatek" and "9.a matek" both give
    // 9amatek. A title that matches nothing comes back unchanged. An empty key matches nothing, so
    // "12." finds no group. Without strip the leading number stays part of the title, so "12 9.a
    // matek" matches no group.
    const Case cases[] = {
        {"12 9.a matek", true, "9.a matek", "101"},
        {" 3 9.a   matek ", true, "9.a matek", "101"},
        // Case matters: "Matek" is the third group.
        {"4 9.a Matek", true, "9.a Matek emelt", "102"},
        // A part of a name matches; the first group wins.
        {"2 matek", true, "9.a matek", "101"},
        {"7 9amatek", true, "9.a matek", "101"},
        {"5 9.a kémia", true, "5 9.a kémia", "0"},
        // Only a number followed by a blank or a dot is dropped.
        {"12. 10.b történelem", true, "10.b történelem", "100"},
        {"12.", true, "12.", "0"},
        {"12", true, "12", "103"},
        {"12 9.a matek", false, "12 9.a matek", "0"},
        {"9.a matek", false, "9.a matek", "101"},
        {"", false, "", "0"},
    };
    for (const Case &c : cases) {
        // Resetting the id before every call shows that each call overwrites it, writing 0 when
        // nothing matches.
        tables.CurrentGroupId = L("stale");
        EXPECT_EQ(tables.FindGroupForSheet(L(c.title), c.strip), L(c.result)) << c.title;
        EXPECT_EQ(tables.CurrentGroupId, L(c.id)) << c.title;
    }
}

// A sheet is matched to the group of the same name before one whose name merely contains it.
TEST(FindGroupForSheet, TheSameNameWinsOverALongerOne) {
    SharedTables tables;
    const QStringList names{L("9.a angol 2"), L("9.a angol"), L("9.b német")};
    for (int i = 0; i < names.size(); ++i) {
        tables.GroupNames.append(names[i]);
        tables.GroupTable.append({names[i], QString::number(200 + i)});
    }
    struct Case {
        const char *title;
        const char *result;
        const char *id;
    };
    // The key of "9.a angol" is contained in the earlier "9.a angol 2", yet the group whose key
    // equals the title's key wins. Containment is used only when no key is equal.
    const Case cases[] = {
        {"3 9.a angol", "9.a angol", "201"},
        {"4 9.a angol 2", "9.a angol 2", "200"},
        {"5 9.a. angol", "9.a angol", "201"},
        // No group of that name: the containing one, as before.
        {"6 német", "9.b német", "202"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(tables.FindGroupForSheet(L(c.title), true), L(c.result)) << c.title;
        EXPECT_EQ(tables.CurrentGroupId, L(c.id)) << c.title;
    }
}

TEST(FindGroupForSheet, SearchKeyTable) {
    struct Case {
        const char *title;
        bool strip;
        const char *key;
    };
    // Only the first number is dropped, and leading blanks before it are skipped. In "1 2 3" the 1
    // goes and the blank between 2 and 3 is removed, leaving 23. A number with nothing after it,
    // as in "12", is kept.
    const Case cases[] = {
        {"12 9.a matek", true, "9amatek"},
        {"12.", true, ""},
        {"12", true, "12"},
        {"  7 x ", true, "x"},
        {"matek 2", true, "matek2"},
        {"1 2 3", true, "23"},
        {"٣ matek", true, "٣matek"}, // only ASCII digits are a number
    };
    for (const Case &c : cases)
        EXPECT_EQ(SharedTables::GroupSearchKey(L(c.title), c.strip), L(c.key)) << c.title;
}

TEST(GroupStudentIds, ExactNameMatchesAndTheLastDuplicateWins) {
    SharedTables tables;
    // SetStudentName writes at the given index and the table grows to fit, so index 3 is left as
    // an empty entry.
    tables.SetStudentName(0, L("Kiss Ádám"), L("71111"));
    tables.SetStudentName(1, L("Nagy Éva"), L("72222"));
    tables.SetStudentName(2, L("Kiss Ádám"), L("73333"));
    tables.SetStudentName(4, L("Tóth Béla"), L("75555")); // after an empty entry
    ASSERT_EQ(tables.StudentNameTable.size(), 5);

    // ID may be a number or text, and both are accepted. Other keys and the extra Zaro array do
    // not stop the read.
    const auto students = referencerows::ReadGroupStudents(
        json(R"({"Data":[{"TanuloNevElotagNelkul":"Kiss Ádám","ID":1},
         {"TanuloNevElotagNelkul":"nagy éva","ID":"2"},
         {"TanuloNevElotagNelkul":"Kiss Ádám","ID":"3"},
         {"TanuloNevElotagNelkul":"Tóth Béla","ID":"5"},
         {"TanuloNevElotagNelkul":"Ismeretlen","ID":"9"}],"Total":5,"Zaro":[1]})"));
    ASSERT_TRUE(students.ok()) << students.error.toStdString();
    ASSERT_EQ(students.rows.size(), 5);
    // Each row is matched to the first table entry with exactly the same name, scanning from the
    // start and stopping at the first empty name. Later rows overwrite earlier ones, so the
    // repeated name's second id, 3, replaces 1 on entry 0, and entry 2 stays empty.
    tables.SetGroupStudentIds(students.rows);

    EXPECT_EQ(tables.StudentNameTable[0].Id, L("3"));
    EXPECT_EQ(tables.StudentNameTable[1].Id, QString()); // case and accents must match
    EXPECT_EQ(tables.StudentNameTable[2].Id, QString()); // the first entry of the name only
    EXPECT_EQ(tables.StudentNameTable[4].Id, QString()); // the search ends at an empty name
    // Setting ids leaves EducationId as SetStudentName wrote it.
    EXPECT_EQ(tables.StudentNameTable[0].EducationId, L("71111"));

    // Writing a name again keeps the id.
    tables.SetStudentName(0, L("Kiss Ádám"), L("70000"));
    EXPECT_EQ(tables.StudentNameTable[0].Id, L("3"));
}

TEST(GroupStudentIds, RepliesWithoutTheStudentArrayAreRefused) {
    const char *replies[] = {
        R"({"Total":0})",
        R"({"Data":[{"TanuloNevElotagNelkul":"Kiss Ádám"}],"Total":1})",
        R"({"Data":[17],"Total":1})",
        R"({"Data":{"ID":1},"Total":1})",
        R"([{"TanuloNevElotagNelkul":"Kiss Ádám","ID":1}])", // a list, but not the grid's
    };
    for (const char *reply : replies) {
        const auto students = referencerows::ReadGroupStudents(json(reply));
        EXPECT_FALSE(students.ok()) << reply;
        EXPECT_TRUE(students.rows.isEmpty()) << reply;
    }
    // An empty Data array is accepted as a reply with no students.
    EXPECT_TRUE(referencerows::ReadGroupStudents(json(R"({"Data":[],"Total":0})")).ok());
}

} // namespace
