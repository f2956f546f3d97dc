/*
 * Teacher timetable window: a combo box registered as the name selector is filled from the teacher
 * names. Its current index picks the id and name at the same position in TeacherTable through
 * EntryText. The print name is the bare teacher name, and the caption puts a prefix before it.
 */
#include "timetable/gui/unOrarendTanar.h"

#include "service/loaders/ServiceContext.h"

#include <QComboBox>

TfrmOrarendTanar::TfrmOrarendTanar(TimetableHost &host)
    : TimetableWindow(host, TimetableKind::Teacher, QStringLiteral("Órarend"),
                      QStringLiteral("frmOrarendTanar"), QStringLiteral("SpeedButton8")) {
    cbTanarNevek = new QComboBox(this);
    addNameSelector(cbTanarNevek, QStringLiteral("cbTanarNevek"), QStringLiteral("Tanár:"));
}

void TfrmOrarendTanar::FillNames() {
    FillNamesOnce(ctx().tables.TeacherNames);
}

QString TfrmOrarendTanar::selectedId() const {
    return EntryText(ctx().tables.TeacherTable, cbTanarNevek->currentIndex(), &TeacherEntry::Id);
}

QString TfrmOrarendTanar::nameAt(int index) const {
    return EntryText(ctx().tables.TeacherTable, index, &TeacherEntry::Name);
}

QString TfrmOrarendTanar::printName() const {
    return selectedName();
}

QString TfrmOrarendTanar::viewCaption() const {
    return QStringLiteral("Tanár órarend: ") + selectedName();
}
