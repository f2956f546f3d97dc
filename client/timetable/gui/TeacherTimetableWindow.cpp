#include "timetable/gui/TeacherTimetableWindow.h"

#include "service/loaders/ServiceContext.h"

#include <QComboBox>

TeacherTimetableWindow::TeacherTimetableWindow(TimetableHost &host)
    : TimetableWindow(host, TimetableKind::Teacher, QStringLiteral("Órarend"),
                      QStringLiteral("frmOrarendTanar"), QStringLiteral("SpeedButton8")) {
    cbTanarNevek = new QComboBox(this);
    addNameSelector(cbTanarNevek, QStringLiteral("cbTanarNevek"), QStringLiteral("Tanár:"));
}

void TeacherTimetableWindow::FillNames() {
    FillNamesOnce(ctx().tables.TeacherNames);
}

QString TeacherTimetableWindow::selectedId() const {
    return EntryText(ctx().tables.TeacherTable, cbTanarNevek->currentIndex(), &TeacherEntry::Id);
}

QString TeacherTimetableWindow::nameAt(int index) const {
    return EntryText(ctx().tables.TeacherTable, index, &TeacherEntry::Name);
}

QString TeacherTimetableWindow::printName() const {
    return selectedName();
}

QString TeacherTimetableWindow::viewCaption() const {
    return QStringLiteral("Tanár órarend: ") + selectedName();
}
