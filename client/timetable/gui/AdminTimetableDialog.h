#pragma once

#include <QDialog>
#include <QPointer>

class QLabel;
class QListWidget;
class QPushButton;
class TimetableWindow;
class TimetableHost;

// "Tömeges exportálás": exports the timetables of the checked teachers, classes or rooms one
// after the other with the options of the timetable export dialog.
class AdminTimetableDialog : public QDialog {
    Q_OBJECT
public:
    explicit AdminTimetableDialog(TimetableHost &host);

    // Lists the names of `source`'s name selector, none checked, and shows the dialog modally.
    void Open(TimetableWindow &source);
    // Fills the list from `source` without showing the dialog.
    void Prepare(TimetableWindow &source);
    // "Tömeges exportálás indítása": for each checked name in list order, select it in the
    // source window, load its week and export it; a name whose week did not load (its message
    // shown) is left out. Waits for a request still running (the keep-alive); one run at a time.
    void Button1Click();

    // The text of Label5 for an export target (0..5, anything else " - ").
    static QString TargetText(int target);

    QListWidget *CheckListBox1 = nullptr;
    QLabel *Label3 = nullptr; // the name being exported
    QLabel *Label4 = nullptr;
    QLabel *Label5 = nullptr; // the chosen target
    QPushButton *Button1 = nullptr;
    QPushButton *BitBtn1 = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void exportChecked();

    TimetableHost &m_host;
    QPointer<TimetableWindow> m_source;
    bool m_running = false;
};
