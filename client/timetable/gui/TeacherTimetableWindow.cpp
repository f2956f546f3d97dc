/*
 * Shows any teacher's timetable. It adds a combo box filled once from TeacherNames, and it maps
 * the selector's row to an id and a name in TeacherTable by the same index.
 */
#include "timetable/gui/TeacherTimetableWindow.h"

#include "service/loaders/ServiceContext.h"

#include <QComboBox>

TeacherTimetableWindow::TeacherTimetableWindow(TimetableHost &host)
    : TimetableWindow(host, TimetableKind::Teacher, QStringLiteral("Órarend"),
                      QStringLiteral("frmOrarendTanar"), QStringLiteral("SpeedButton8")) {
    addNameSelector(new QComboBox(this), QStringLiteral("cbTanarNevek"), QStringLiteral("Tanár:"));
}

void TeacherTimetableWindow::fillNames() {
    fillNamesOnce(ctx().tables.TeacherNames);
}

QString TeacherTimetableWindow::selectedId() const {
    // The combo row is used as a table index, so TeacherNames and TeacherTable must keep the same
    // order.
    return entryText(ctx().tables.TeacherTable, nameSelector()->currentIndex(), &TeacherEntry::Id);
}

QString TeacherTimetableWindow::nameAt(int index) const {
    return entryText(ctx().tables.TeacherTable, index, &TeacherEntry::Name);
}

QString TeacherTimetableWindow::printName() const {
    return selectedName();
}

QString TeacherTimetableWindow::viewCaption() const {
    return QStringLiteral("Tanár órarend: ") + selectedName();
}
