#pragma once

#include <QJsonArray>
#include <QJsonValue>
#include <QString>
#include <QStringList>

class Messages;
class Runner;

// The rooms of the room timetable: the room-list reply kept as it came, so that the room
// selector's item i and the id sent for it come from the same element.
class RoomList {
public:
    // Replaces the list with a room-list reply (an array of objects with "Text" and "Value").
    // A missing "Text" shows as "-". Returns false, with the list emptied, when the reply is
    // not an array.
    bool assign(const QJsonValue &reply);
    void clear();

    const QStringList &names() const { return m_names; }
    int count() const { return static_cast<int>(m_names.size()); }
    // The "Value" of element `index` as text; empty when out of range or missing.
    QString idAt(int index) const;

    // Runs the room-list request ("Termek listája...", checked with Sy01001) and keeps its
    // reply. The list is emptied first; false after a message when the request failed or the
    // reply is not a list.
    bool Load(Runner &runner, const Messages &messages);

private:
    QJsonArray m_reply;
    QStringList m_names;
};
