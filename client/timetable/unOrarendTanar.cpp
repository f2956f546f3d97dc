/*
 * Teacher timetable window: a combo box added as the name selector is filled once from the teacher
 * names. Its current index is looked up in TeacherTable at the same position for the id and the
 * name. The print name is the name alone.
 */
#include "timetable/unOrarendTanar.h"

#include "shell/AppContext.h"

#include <QComboBox>

TfrmOrarendTanar::TfrmOrarendTanar(TimetableWindows &windows)
    : TimetableWindow(windows, TimetableKind::Teacher, QStringLiteral("Órarend"),
                      QStringLiteral("frmOrarendTanar"), QStringLiteral("SpeedButton8")) {
    cbTanarNevek = new QComboBox(this);
    addNameSelector(cbTanarNevek, QStringLiteral("cbTanarNevek"), QStringLiteral("Tanár:"));
}

void TfrmOrarendTanar::FillNames() {
    // Filling happens only while the box is empty, so a later call keeps the current choice.
    if (cbTanarNevek->count() > 0)
        return;
    const QSignalBlocker quiet(cbTanarNevek);
    cbTanarNevek->addItems(ctx().tables.TeacherNames);
    // Signals are quiet during the fill, and -1 starts with no teacher selected.
    cbTanarNevek->setCurrentIndex(-1);
}

QString TfrmOrarendTanar::selectedId() const {
    const int index = cbTanarNevek->currentIndex();
    const auto &table = ctx().tables.TeacherTable;
    // An empty id is returned when nothing is selected or the index is out of the table's range.
    return index >= 0 && index < table.size() ? table[index].Id : QString();
}

QString TfrmOrarendTanar::nameAt(int index) const {
    const auto &table = ctx().tables.TeacherTable;
    return index >= 0 && index < table.size() ? table[index].Name : QString();
}

QString TfrmOrarendTanar::printName() const {
    return selectedName();
}

QString TfrmOrarendTanar::viewCaption() const {
    return QStringLiteral("Tanár órarend: ") + selectedName();
}
