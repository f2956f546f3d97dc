/*
 * Sets up the modal table of one group's grades on the shared table dialog. fillStudents always
 * puts the header row above the students. A font change made in the dialog is written back to the
 * Display setting, which the group grades window also reads and writes.
 */
#include "grades/gui/GroupGradesTableDialog.h"

#include "base/Settings.h"
#include "grades/GroupGrades.h"

GroupGradesTableDialog::GroupGradesTableDialog(Settings &settings, DialogSeam &dialogs,
                                               QWidget *parent)
    : TableViewDialog(dialogs, QStringLiteral("sgJegyekView"), QStringLiteral("&Elolvastam"),
                      parent),
      m_settings(settings) {
    setObjectName(QStringLiteral("frmJegyekView"));
    setWindowTitle(QStringLiteral("Jegyek táblázatos megtekintése"));
    resize(900, 560);
    setGridLook({.boldFirstColumn = true});
    setClampChosenFont(true);
    setColumnShares(26, 18, 4);
    setGridFont(SettingTextToFont(m_settings.Display));
    // Starts with the header row alone, so the table has its columns before any group is read.
    fillStudents({});
}

void GroupGradesTableDialog::fillStudents(const QList<QStringList> &students) {
    QList<QStringList> rows{GroupTableHeaders()};
    rows.append(students);
    fill(rows);
}

void GroupGradesTableDialog::fontChanged(const QFont &font) {
    m_settings.Display = FontToSettingText(font);
}
