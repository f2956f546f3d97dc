#include "timetable/gui/RoomTimetableWindow.h"

#include "service/loaders/ServiceContext.h"

#include <QComboBox>

RoomTimetableWindow::RoomTimetableWindow(TimetableHost &host)
    : TimetableWindow(host, TimetableKind::Room, QStringLiteral("Órarend"),
                      QStringLiteral("frmOrarendTerem"), QStringLiteral("SpeedButton8")) {
    cbTeremNevek = new QComboBox(this);
    addNameSelector(cbTeremNevek, QStringLiteral("cbTeremNevek"), QStringLiteral("Terem:"));
}

bool RoomTimetableWindow::LoadRooms() {
    const QString chosen = cbTeremNevek->currentText();
    const QSignalBlocker quiet(cbTeremNevek);
    cbTeremNevek->clear();
    const bool loaded = m_rooms.Load(ctx().runner, ctx().messages);
    cbTeremNevek->addItems(m_rooms.names());
    cbTeremNevek->setCurrentIndex(chosen.isEmpty() ? -1 : cbTeremNevek->findText(chosen));
    return loaded;
}

QString RoomTimetableWindow::selectedId() const {
    return m_rooms.idAt(cbTeremNevek->currentIndex());
}

QString RoomTimetableWindow::printName() const {
    return selectedName();
}

QString RoomTimetableWindow::viewCaption() const {
    return QStringLiteral("Terem órarend: ") + selectedName();
}
