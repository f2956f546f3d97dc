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
    bool load();

    void setFilter(const QString &text);
    void checkAll();
    void uncheckAll();
    void invertChecks();

    // The full list on the left, the entries that pass the filter on the right.
    QListWidget *fullList() const { return m_fullList; }
    QListWidget *filteredList() const { return m_filteredList; }
    QLineEdit *filterEdit() const { return m_filterEdit; }
    // The number of checked entries, and "/ " + the total + the kind word after it.
    QLabel *checkedCountLabel() const { return m_checkedCountLabel; }
    QLabel *totalLabel() const { return m_totalLabel; }
    QToolButton *checkAllButton() const { return m_checkAllButton; }

protected:
    CheckListWindow(SchoolHost &host, CheckListKind kind, const QString &objectName);
    void handExportTo(SchoolExportSink &sink) override;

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
    QListWidget *m_fullList = nullptr;
    QListWidget *m_filteredList = nullptr;
    QLineEdit *m_filterEdit = nullptr;
    QLabel *m_checkedCountLabel = nullptr;
    QLabel *m_totalLabel = nullptr;
    QToolButton *m_checkAllButton = nullptr;
    QToolButton *m_invertButton = nullptr;
    QToolButton *m_uncheckAllButton = nullptr;
    QPushButton *m_exportButton = nullptr;
    QPushButton *m_closeButton = nullptr;
    QLabel *m_hintImage = nullptr; // "use the right mouse button too"
    QFrame *m_panel = nullptr;
    QFrame *m_divider = nullptr;
    bool m_filling = false;
};
