#include "timetable/gui/ClassTimetableWindow.h"

#include "service/loaders/ServiceContext.h"

#include <QComboBox>

ClassTimetableWindow::ClassTimetableWindow(TimetableHost &host)
    : TimetableWindow(host, TimetableKind::Class, QStringLiteral("Órarend"),
                      QStringLiteral("frmOrarendOsztaly"), QStringLiteral("SpeedButton8")) {
    addNameSelector(new QComboBox(this), QStringLiteral("cbOsztalyNevek"),
                    QStringLiteral("Osztály/csoport:"));
}

void ClassTimetableWindow::fillNames() {
    fillNamesOnce(ctx().tables.ClassGroupNames);
}

QString ClassTimetableWindow::selectedId() const {
    return entryText(ctx().tables.ClassGroupTable, nameSelector()->currentIndex(),
                     &ClassGroupEntry::Id);
}

QString ClassTimetableWindow::nameAt(int index) const {
    return entryText(ctx().tables.ClassGroupTable, index, &ClassGroupEntry::Name);
}

QString ClassTimetableWindow::printName() const {
    return QStringLiteral("Osztály/csoport: ") + selectedName();
}

QString ClassTimetableWindow::viewCaption() const {
    return QStringLiteral("Osztály/csoport órarend: ") + selectedName();
}
