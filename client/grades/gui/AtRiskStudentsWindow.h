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
    AtRiskStudentsWindow(ServiceContext &ctx, GradesState &grades, DialogSeam &dialogs);

    // Reads the teacher's grade workbook, group by group, and builds the list.
    void Evaluate();
    // Builds the list again from the groups read last (the box changed).
    void BuildList();

    void IncreaseFont();
    void DecreaseFont();
    void ChooseFont();

    // The list's lines, for the export.
    QStringList lines() const;

    QPlainTextEdit *Memo1 = nullptr;
    QCheckBox *cbJegyNelkuli = nullptr;
    QPushButton *BitBtn2 = nullptr; // "Exportálás"
    QPushButton *BitBtn1 = nullptr; // "&Ablak bezárása"
    QMenu *popup = nullptr;
    QAction *mnJegyNelkuli = nullptr; // "Jegy nélküliek is"

protected:
    void showEvent(QShowEvent *event) override;

private:
    void setMemoFont(const QFont &font);

    QList<GradeBookGroup> m_groups;
};
