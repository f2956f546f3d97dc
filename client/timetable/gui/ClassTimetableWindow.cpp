#include "timetable/gui/ClassTimetableWindow.h"

#include "service/loaders/ServiceContext.h"

#include <QComboBox>

ClassTimetableWindow::ClassTimetableWindow(TimetableHost &host)
    : TimetableWindow(host, TimetableKind::Class, QStringLiteral("Órarend"),
                      QStringLiteral("frmOrarendOsztaly"), QStringLiteral("SpeedButton8")) {
    cbOsztalyNevek = new QComboBox(this);
    addNameSelector(cbOsztalyNevek, QStringLiteral("cbOsztalyNevek"),
                    QStringLiteral("Osztály/csoport:"));
}

void ClassTimetableWindow::FillNames() {
    FillNamesOnce(ctx().tables.ClassGroupNames);
}

QString ClassTimetableWindow::selectedId() const {
    return EntryText(ctx().tables.ClassGroupTable, cbOsztalyNevek->currentIndex(),
                     &ClassGroupEntry::Id);
}

QString ClassTimetableWindow::nameAt(int index) const {
    return EntryText(ctx().tables.ClassGroupTable, index, &ClassGroupEntry::Name);
}

QString ClassTimetableWindow::printName() const {
    return QStringLiteral("Osztály/csoport: ") + selectedName();
}

QString ClassTimetableWindow::viewCaption() const {
    return QStringLiteral("Osztály/csoport órarend: ") + selectedName();
}
