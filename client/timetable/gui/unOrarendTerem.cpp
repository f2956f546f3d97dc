/*
 * Room timetable window whose selector is filled from its own room list m_rooms, loaded by
 * LoadRooms rather than taken from the shared tables; the selected index gives the room id through
 * m_rooms.
 */
#include "timetable/gui/unOrarendTerem.h"

#include "service/loaders/ServiceContext.h"

#include <QComboBox>

TfrmOrarendTerem::TfrmOrarendTerem(TimetableHost &host)
    : TimetableWindow(host, TimetableKind::Room, QStringLiteral("Órarend"),
                      QStringLiteral("frmOrarendTerem"), QStringLiteral("SpeedButton8")) {
    cbTeremNevek = new QComboBox(this);
    addNameSelector(cbTeremNevek, QStringLiteral("cbTeremNevek"), QStringLiteral("Terem:"));
}

bool TfrmOrarendTerem::LoadRooms() {
    // The chosen text is kept across a reload, and signals are blocked so that clearing and
    // refilling report no selection change. If "B12" was chosen and is still listed, findText
    // gives its new index; if it is gone, findText gives -1 and nothing is selected.
    const QString chosen = cbTeremNevek->currentText();
    const QSignalBlocker quiet(cbTeremNevek);
    cbTeremNevek->clear();
    const bool loaded = m_rooms.Load(ctx().runner, ctx().messages);
    cbTeremNevek->addItems(m_rooms.names());
    cbTeremNevek->setCurrentIndex(chosen.isEmpty() ? -1 : cbTeremNevek->findText(chosen));
    // True when m_rooms loaded; the names m_rooms then holds are added to the box either way.
    return loaded;
}

QString TfrmOrarendTerem::selectedId() const {
    return m_rooms.idAt(cbTeremNevek->currentIndex());
}

QString TfrmOrarendTerem::printName() const {
    return selectedName();
}

QString TfrmOrarendTerem::viewCaption() const {
    return QStringLiteral("Terem órarend: ") + selectedName();
}
