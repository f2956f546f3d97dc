#pragma once

#include "grades/gui/GradeWindow.h"

#include "grades/AtRiskList.h"

#include <QStringList>

class QAction;
class QCheckBox;
class QMenu;
class QPlainTextEdit;
class QPushButton;

// "Bukásra állók": the students who stand to fail in any of the teacher's groups.
class AtRiskStudentsWindow : public GradeWindow {
    Q_OBJECT
public:
    void handExportTo(GradeExportSink &sink) override;
    AtRiskStudentsWindow(ServiceContext &ctx, GradesState &grades, DialogSeam &dialogs);

    // Reads the teacher's grade workbook, group by group, and builds the list. Returns why
    // the workbook could not be read whole (the list then stays as it was); empty otherwise.
    QString evaluate();
    // Builds the list again from the groups read last (the box changed).
    void buildList();

    void increaseFont();
    void decreaseFont();
    void chooseFont();

    // The list's lines as built, for the export.
    const QStringList &lines() const { return m_lines; }

    QCheckBox *withoutGradesCheck() const { return m_withoutGradesCheck; }
    QPushButton *exportButton() const { return m_exportButton; }
    QAction *withoutGradesCommand() const { return m_withoutGradesCommand; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void setListFont(const QFont &font);

    QList<GradeBookGroup> m_groups;
    // Kept as built: the text box gives no-break spaces back as plain ones.
    QStringList m_lines;
    QPlainTextEdit *m_listText = nullptr;      // Memo1
    QCheckBox *m_withoutGradesCheck = nullptr; // cbJegyNelkuli
    QPushButton *m_exportButton = nullptr;     // "Exportálás"
    QPushButton *m_closeButton = nullptr;      // "&Ablak bezárása"
    QMenu *m_popup = nullptr;
    QAction *m_withoutGradesCommand = nullptr; // "Jegy nélküliek is"
};
