#pragma once

#include "timetable/TimetableKind.h"

#include <QList>
#include <QStringList>
#include <QWidget>

class QAction;
class QComboBox;
class QFrame;
class QHBoxLayout;
class QLabel;
class QMenu;
class QPlainTextEdit;
class PreviousNextChooser;
class QPushButton;
class QToolButton;
class TimetableHost;
struct ServiceContext;
struct TimetableData;
struct SchoolWeeks;

// What the four timetable windows share: the week selector with its arrows, the day list in a
// read-only text box, the table view, the font commands and the buttons. A window with a name
// selector (teacher, class, room) loads nothing until a name is picked.
class TimetableWindow : public QWidget {
    Q_OBJECT
public:
    ~TimetableWindow() override;

    TimetableKind kind() const { return m_kind; }

    // Fills the week selector the first time (no selection yet) and selects the current week;
    // later openings keep the user's week.
    void fillWeeks(const SchoolWeeks &weeks);
    // Loads and shows the selected week of the selected name (nothing without either); while
    // another request runs, as soon as it has ended.
    void loadSelectedWeek();
    // One week back or forward, as the arrows beside the week selector; neither wraps around.
    void showPreviousWeek();
    void showNextWeek();
    // Direction 1 as the "next" arrow, anything else as the "previous" one; returns the week
    // index then selected. The export reads the new day list with dayListLines().
    int stepWeek(int direction);
    // The shown week was loaded by the last change (false after a failed request, or while a
    // change waits for another request to end).
    bool weekLoaded() const { return m_weekLoaded; }

    // The day list shown in the text box.
    QStringList dayListLines() const;
    // The name the export prints above the timetable.
    virtual QString printName() const = 0;
    // The caption of the table view opened from this window.
    virtual QString viewCaption() const = 0;
    // The name selector, none in the own timetable.
    QComboBox *nameSelector() const { return m_nameSelector; }
    // The name of the timetable shown last (empty before the first).
    const QString &selectedName() const { return m_name; }
    // Bulk export: selects the selector's item `index` (or, when that item is not `name`, the
    // first item that is) and loads its week. True only when the window then shows that
    // timetable: false when there is no such item, or its week failed, was put off behind
    // another request or could not start because a load was already under way.
    bool selectName(int index, const QString &name);

    // "Táblázatos megtekintés": the table view of this window's week, shown modally.
    void showTableView();
    // A week is chosen, and a name in the windows that have a name selector.
    bool hasSelection() const;
    // Makes sure the shared lesson grid holds this window's week (another window may have
    // built one since), reloading it when not.
    void claimLessonGrid();

    // The text-box font commands; the font is kept in the "Display" setting.
    void increaseFont();
    void decreaseFont();
    void chooseFont();

    // The text rule setting (0 = Vagas1 ... 4 = Vagas5) stored on close.
    void setCutRuleIndex(int index) { m_cutRuleIndex = index; }
    int cutRuleIndex() const { return m_cutRuleIndex; }
    // Opened by a bulk command: "Tömeges export" is offered (once an export is installed).
    void setBulkMode(bool bulk);
    bool bulkMode() const { return m_bulk; }

    // How soon a change made while another request runs is tried again (ms).
    static constexpr int RetryInterval = 50;

    // The week selector between its arrows ("Arrow1", "cbHetek", "Arrow2").
    PreviousNextChooser *weekChooser() const { return m_weekChooser; }
    QToolButton *previousWeekButton() const;
    QToolButton *nextWeekButton() const;
    // The read-only text box with the day list.
    QPlainTextEdit *dayListBox() const { return m_dayListBox; }
    // "Táblázatos megtekintés", as a button and as the popup menu's command.
    QPushButton *tableButton() const { return m_tableButton; }
    QAction *tableViewAction() const { return m_tableViewAction; }
    QPushButton *exportButton() const { return m_exportButton; }
    // "Tömeges export".
    QPushButton *bulkExportButton() const { return m_bulkExportButton; }
    QPushButton *closeButton() const { return m_closeButton; }
    // The hint to use the right mouse button.
    QLabel *hintImage() const { return m_hintImage; }

protected:
    // Every window but the own timetable offers "Exportálás" only once a day list is shown.
    TimetableWindow(TimetableHost &host, TimetableKind kind, const QString &caption,
                    const QString &objectName, const QString &tableButtonName,
                    bool exportNeedsLines = true);

    // Adds the name selector with its label to the top panel.
    void addNameSelector(QComboBox *selector, const QString &name, const QString &label);
    // Fills the name selector the first time it is opened, with no name selected.
    void fillNamesOnce(const QStringList &names);
    // A member of entry `index` of a reference table, empty when there is no such entry.
    template <typename Entry>
    static QString entryText(const QList<Entry> &table, int index, QString Entry::*member) {
        return index >= 0 && index < table.size() ? table[index].*member : QString();
    }
    // The id the calendar request sends for the selected name, and the name it shows.
    virtual QString selectedId() const { return QString(); }
    virtual QString nameAt(int index) const;

    ServiceContext &ctx() const;
    TimetableData &timetable() const;
    TimetableHost &host() const { return m_host; }

    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void buildWindow(const QString &tableButtonName);
    void buildMenu();
    void setDayListFont(const QFont &font);
    void updateButtons();
    void openExport();
    void openBulkExport();

    TimetableHost &m_host;
    TimetableKind m_kind;
    bool m_exportNeedsLines;
    PreviousNextChooser *m_weekChooser = nullptr;
    QPlainTextEdit *m_dayListBox = nullptr;
    QPushButton *m_tableButton = nullptr; // sbTablazatView / SpeedButton8
    QPushButton *m_exportButton = nullptr;
    QPushButton *m_bulkExportButton = nullptr;
    QPushButton *m_closeButton = nullptr;
    QLabel *m_hintImage = nullptr;
    QMenu *m_popup = nullptr;
    QAction *m_tableViewAction = nullptr;
    QFrame *m_topPanel = nullptr;
    QHBoxLayout *m_nameRow = nullptr;
    QComboBox *m_nameSelector = nullptr;
    QString m_name;
    int m_cutRuleIndex = 0;
    bool m_bulk = false;
    bool m_loading = false;
    bool m_placed = false;
    bool m_retryPending = false;
    bool m_weekLoaded = false;
};
