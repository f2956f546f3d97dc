#pragma once

#include "grades/gui/GradeWindow.h"

#include <QStringList>

class DialogSeam;
class PreviousNextChooser;
class QAction;
class QCheckBox;
class QFrame;
class QMenu;
class QPushButton;
class QTableWidget;
class GroupGradesTableDialog;
struct GradesState;
struct ServiceContext;

// "Jegyek": the grades of one of the teacher's groups at a time, from the teacher's grade
// workbook, with the group's month-by-month table view.
class GroupGradesWindow : public GradeWindow {
    Q_OBJECT
public:
    void handExportTo(GradeExportSink &sink) override;
    GroupGradesWindow(ServiceContext &ctx, GradesState &grades, DialogSeam &dialogs);
    ~GroupGradesWindow() override;

    // Fills the group chooser from the workbook's sheet titles, the first time only, and
    // chooses the first group.
    void fillGroups();
    // Shows the chosen group's students; opens the table view when "Automata nyitás" is on.
    void showSelectedGroup();
    // The table view of the group shown last, modally.
    void showTableView();

    void increaseFont();
    void decreaseFont();
    void chooseFont();

    // What the window shows, for the export.
    QString selectedGroup() const;
    int rowCount() const;
    int columnCount() const;
    QString cellText(int column, int row) const;
    GroupGradesTableDialog &view() { return *m_view; }

    PreviousNextChooser *groupChooser() const { return m_groupChooser; }
    QCheckBox *autoTableCheck() const { return m_autoTableCheck; }
    QPushButton *exportButton() const { return m_exportButton; }
    QMenu *popup() const { return m_popup; }
    QAction *autoTableCommand() const { return m_autoTableCommand; }

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void setListFont(const QFont &font);
    void resizeColumns();

    GroupGradesTableDialog *m_view = nullptr;
    QFrame *m_listPanel = nullptr;
    PreviousNextChooser *m_groupChooser = nullptr; // Arrow1, ComboBox1, Arrow2
    QTableWidget *m_studentGrid = nullptr;         // sgJegyek
    QCheckBox *m_autoTableCheck = nullptr;         // "Automata nyitás"
    QPushButton *m_tableButton = nullptr;          // "Táblázatos megtekintés"
    QPushButton *m_exportButton = nullptr;         // "Exportálás"
    QPushButton *m_closeButton = nullptr;          // "&Ablak bezárása"
    QMenu *m_popup = nullptr;
    QAction *m_autoTableCommand = nullptr; // "Táblázat automatán nyílik"
};
