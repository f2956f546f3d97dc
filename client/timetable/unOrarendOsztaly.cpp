/*
 * Class/group timetable window: a combo box added as the name selector is filled once from the
 * class-group names. Its current index maps to the entry at the same position in ClassGroupTable,
 * and that entry gives the id for the view and the name for printing and the caption.
 */
#include "timetable/unOrarendOsztaly.h"

#include "shell/AppContext.h"

#include <QComboBox>

TfrmOrarendOsztaly::TfrmOrarendOsztaly(TimetableWindows &windows)
    : TimetableWindow(windows, TimetableKind::Class, QStringLiteral("Órarend"),
                      QStringLiteral("frmOrarendOsztaly"), QStringLiteral("SpeedButton8")) {
    cbOsztalyNevek = new QComboBox(this);
    addNameSelector(cbOsztalyNevek, QStringLiteral("cbOsztalyNevek"),
                    QStringLiteral("Osztály/csoport:"));
}

void TfrmOrarendOsztaly::FillNames() {
    // A box that already has items is left alone, so repeated calls keep the user's choice.
    if (cbOsztalyNevek->count() > 0)
        return;
    const QSignalBlocker quiet(cbOsztalyNevek);
    cbOsztalyNevek->addItems(ctx().tables.ClassGroupNames);
    // Signals are blocked while filling, and index -1 leaves nothing selected until the user picks
    // a class.
    cbOsztalyNevek->setCurrentIndex(-1);
}

QString TfrmOrarendOsztaly::selectedId() const {
    const int index = cbOsztalyNevek->currentIndex();
    const auto &table = ctx().tables.ClassGroupTable;
    // Index -1 (nothing chosen) or an index past the table's end gives an empty id.
    return index >= 0 && index < table.size() ? table[index].Id : QString();
}

QString TfrmOrarendOsztaly::nameAt(int index) const {
    const auto &table = ctx().tables.ClassGroupTable;
    return index >= 0 && index < table.size() ? table[index].Name : QString();
}

QString TfrmOrarendOsztaly::printName() const {
    return QStringLiteral("Osztály/csoport: ") + selectedName();
}

QString TfrmOrarendOsztaly::viewCaption() const {
    return QStringLiteral("Osztály/csoport órarend: ") + selectedName();
}
