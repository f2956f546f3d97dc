/*
 * Shows any room's timetable. The window keeps its own RoomList, reloads it into the combo box on
 * demand, and maps the selected row to a room id through that list.
 */
#include "timetable/gui/RoomTimetableWindow.h"

#include "service/loaders/ServiceContext.h"

#include <QComboBox>

RoomTimetableWindow::RoomTimetableWindow(TimetableHost &host)
    : TimetableWindow(host, TimetableKind::Room, QStringLiteral("Órarend"),
                      QStringLiteral("frmOrarendTerem"), QStringLiteral("SpeedButton8")) {
    addNameSelector(new QComboBox(this), QStringLiteral("cbTeremNevek"), QStringLiteral("Terem:"));
}

bool RoomTimetableWindow::loadRooms() {
    const QString chosen = nameSelector()->currentText();
    // Blocking signals keeps the clear and the refill from emitting change signals to the
    // selector's listeners.
    const QSignalBlocker quiet(nameSelector());
    nameSelector()->clear();
    const bool loaded = m_rooms.Load(ctx().runner, ctx().messages);
    nameSelector()->addItems(m_rooms.names());
    // findText gives -1 when the previous room is gone, and an empty previous choice also gives
    // -1, so in both cases nothing is selected. Example: "Terem 12", still in the new list, stays
    // selected.
    nameSelector()->setCurrentIndex(chosen.isEmpty() ? -1 : nameSelector()->findText(chosen));
    return loaded;
}

QString RoomTimetableWindow::selectedId() const {
    return m_rooms.idAt(nameSelector()->currentIndex());
}

QString RoomTimetableWindow::printName() const {
    return selectedName();
}

QString RoomTimetableWindow::viewCaption() const {
    return QStringLiteral("Terem órarend: ") + selectedName();
}
