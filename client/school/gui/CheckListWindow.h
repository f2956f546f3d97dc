#pragma once

#include "school/CheckList.h"
#include "school/gui/SchoolWindow.h"

class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QToolButton;

// The room, teacher and class lists: the full list with check boxes on the left, the entries
// that pass the filter on the right with the same check marks, and the number of checked
// entries. The export takes the checked entries of the full list.
class CheckListWindow : public SchoolWindow {
    Q_OBJECT
public:
    const CheckListVariant &variant() const { return m_variant; }
    const CheckListModel &model() const { return m_model; }
    // The checked entries of the full list: what the export prints or writes.
    QStringList checkedEntries() const { return m_model.checkedTexts(); }

    // Fetches the list anew (the filter is emptied, every entry unchecked). On failure the
    // full list keeps its earlier entries and the right list stays empty.
    bool Load();

    void SetFilter(const QString &text);
    void CheckAll();
    void UncheckAll();
    void Invert();

    QListWidget *clbLista = nullptr;     // full list
    QListWidget *clbSelect = nullptr;    // filtered list
    QLineEdit *Edit1 = nullptr;          // filter
    QLabel *Label4 = nullptr;            // checked entries
    QLabel *Label3 = nullptr;            // "/ " + total + kind word
    QToolButton *SpeedButton1 = nullptr; // check all
    QToolButton *SpeedButton3 = nullptr; // invert
    QToolButton *SpeedButton2 = nullptr; // uncheck all
    QPushButton *BitBtn2 = nullptr;      // "Exportálás"
    QPushButton *BitBtn1 = nullptr;      // "&Ablak bezárása"
    QLabel *Image1 = nullptr;

protected:
    CheckListWindow(SchoolHost &host, CheckListKind kind, const QString &objectName);

    void applyFont(const QFont &font) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void fillFullList();
    void fillShownList();
    void refreshCounter();
    void fullListChanged(QListWidgetItem *item);
    void shownListChanged(QListWidgetItem *item);

    const CheckListVariant &m_variant;
    CheckListModel m_model;
    QFrame *m_panel = nullptr;
    QFrame *m_divider = nullptr;
    bool m_filling = false;
};
