#pragma once

#include "base/gui/TableViewDialog.h"

struct Settings;

// "Jegyek táblázatos megtekintése": the group's grades month by month, one row per student.
// Its font is the "Display" setting, and its font commands change that setting.
class GroupGradesTableDialog : public TableViewDialog {
    Q_OBJECT
public:
    GroupGradesTableDialog(Settings &settings, DialogSeam &dialogs, QWidget *parent = nullptr);

    // One row per student (exactly as many rows as the group has students), under the headers.
    void fillStudents(const QList<QStringList> &students);

protected:
    void fontChanged(const QFont &font) override;

private:
    Settings &m_settings;
};
