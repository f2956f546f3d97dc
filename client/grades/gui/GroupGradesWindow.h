#pragma once

#include "grades/gui/GradeWindow.h"

#include <QStringList>

class DialogSeam;
class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QMenu;
class QPushButton;
class QTableWidget;
class QToolButton;
class GroupGradesTableDialog;
struct GradesState;
struct ServiceContext;

// "Jegyek": the grades of one of the teacher's groups at a time, from the teacher's grade
// workbook, with the group's month-by-month table view.
class GroupGradesWindow : public GradeWindow {
    Q_OBJECT
public:
    GroupGradesWindow(ServiceContext &ctx, GradesState &grades, DialogSeam &dialogs);
    ~GroupGradesWindow() override;

    // Fills the group selector from the workbook's sheet titles, the first time only, and
    // selects the first group.
    void FillGroups();
    // Shows the selected group's students; opens the table view when "Automata nyitás" is on.
    void ComboBox1Change();
    void Arrow1Click();
    void Arrow2Click();
    // The table view of the group shown last, modally.
    void ShowTableView();

    void IncreaseFont();
    void DecreaseFont();
    void ChooseFont();

    // What the window shows, for the export.
    QString selectedGroup() const;
    int rowCount() const;
    int columnCount() const;
    QString cellText(int column, int row) const;
    GroupGradesTableDialog &view() { return *m_view; }

    QComboBox *ComboBox1 = nullptr;
    QToolButton *Arrow1 = nullptr;
    QToolButton *Arrow2 = nullptr;
    QTableWidget *sgJegyek = nullptr;
    QCheckBox *cbAutoTable = nullptr;
    QPushButton *SpeedButton5 = nullptr;
    QPushButton *BitBtn2 = nullptr;
    QPushButton *BitBtn1 = nullptr;
    QMenu *popup = nullptr;
    QAction *mnAutoTable = nullptr; // "Táblázat automatán nyílik"

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void setListFont(const QFont &font);
    void resizeColumns();
    void selectGroup(int index);

    GroupGradesTableDialog *m_view = nullptr;
    QFrame *m_listPanel = nullptr;
};
