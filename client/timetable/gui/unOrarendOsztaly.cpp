/*
 * Class/group timetable window: a combo box is added as the base window's name selector and filled
 * from the context's class-group names. The current index then picks the entry at the same
 * position in ClassGroupTable for the id and the name, so the names list and the table must line
 * up index for index.
 */
#include "timetable/gui/unOrarendOsztaly.h"

#include "service/loaders/ServiceContext.h"

#include <QComboBox>

TfrmOrarendOsztaly::TfrmOrarendOsztaly(TimetableHost &host)
    : TimetableWindow(host, TimetableKind::Class, QStringLiteral("Órarend"),
                      QStringLiteral("frmOrarendOsztaly"), QStringLiteral("SpeedButton8")) {
    // The combo box is parented to the window, so Qt deletes it together with the window.
    cbOsztalyNevek = new QComboBox(this);
    addNameSelector(cbOsztalyNevek, QStringLiteral("cbOsztalyNevek"),
                    QStringLiteral("Osztály/csoport:"));
}

void TfrmOrarendOsztaly::FillNames() {
    FillNamesOnce(ctx().tables.ClassGroupNames);
}

QString TfrmOrarendOsztaly::selectedId() const {
    return EntryText(ctx().tables.ClassGroupTable, cbOsztalyNevek->currentIndex(),
                     &ClassGroupEntry::Id);
}

QString TfrmOrarendOsztaly::nameAt(int index) const {
    return EntryText(ctx().tables.ClassGroupTable, index, &ClassGroupEntry::Name);
}

QString TfrmOrarendOsztaly::printName() const {
    return QStringLiteral("Osztály/csoport: ") + selectedName();
}

QString TfrmOrarendOsztaly::viewCaption() const {
    return QStringLiteral("Osztály/csoport órarend: ") + selectedName();
}
