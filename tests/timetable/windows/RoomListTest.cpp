/*
 * Checks RoomList, which takes a JSON reply and keeps one room name and one id per array element;
 * idAt returns an empty string outside the list, and a reply that is not an array is refused.
 */
#include "timetable/RoomList.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

// Parses the text into a QJsonValue that holds the array, or the document's object for anything
// else.
QJsonValue Json(const char *text) {
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray(text));
    return document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
}

TEST(RoomList, NamesAndIdsComeFromTheSameElement) {
    RoomList rooms;
    // Every element gets a row, so the string element and the nulls still count. A missing or null
    // Text becomes "-", a missing or null Value gives an empty id, and the number 18 is read as
    // "18".
    ASSERT_TRUE(rooms.assign(Json(R"([
        {"Value": "17", "Text": "101 Fizika"},
        {"Value": 18, "Text": "Tornaterem"},
        {"Value": "19"},
        {"Text": "Könyvtár"},
        "not a room",
        {"Value": null, "Text": null}
    ])")));
    EXPECT_EQ(rooms.names(),
              (QStringList{QStringLiteral("101 Fizika"), QStringLiteral("Tornaterem"),
                           QStringLiteral("-"), QStringLiteral("Könyvtár"), QStringLiteral("-"),
                           QStringLiteral("-")}));
    EXPECT_EQ(rooms.count(), 6);
    const QStringList ids = {QStringLiteral("17"),
                             QStringLiteral("18"),
                             QStringLiteral("19"),
                             QString(),
                             QString(),
                             QString()};
    for (int i = 0; i < ids.size(); ++i)
        EXPECT_EQ(rooms.idAt(i), ids[i]) << i;
    EXPECT_TRUE(rooms.idAt(-1).isEmpty());
    EXPECT_TRUE(rooms.idAt(6).isEmpty());
}

TEST(RoomList, AReplyThatIsNotAListEmptiesTheRooms) {
    RoomList rooms;
    ASSERT_TRUE(rooms.assign(Json(R"([{"Value": "1", "Text": "A"}])")));
    // Each refused reply returns false and also drops the room loaded before it.
    for (const char *reply : {R"({"Value": "1", "Text": "A"})", R"({"Data": []})"}) {
        SCOPED_TRACE(reply);
        EXPECT_FALSE(rooms.assign(Json(reply)));
        EXPECT_EQ(rooms.count(), 0);
        EXPECT_TRUE(rooms.idAt(0).isEmpty());
    }
    // A JSON string that only looks like an array is refused, while a real empty array is accepted
    // with no rooms.
    EXPECT_FALSE(rooms.assign(QJsonValue(QStringLiteral("[]"))));
    EXPECT_TRUE(rooms.assign(Json("[]")));
    EXPECT_EQ(rooms.count(), 0);
}

} // namespace
