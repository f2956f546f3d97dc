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
    void openFor(TimetableWindow &source);
    // Fills the list from `source` without showing the dialog.
    void fillFrom(TimetableWindow &source);
    // "Tömeges exportálás indítása": for each checked name in list order, select it in the
    // source window, load its week and export it; a name whose week did not load (its message
    // shown) is left out. Waits for a request still running (the keep-alive); one run at a time.
    void startExport();

    // The text of the target label for an export target (0..5, anything else " - ").
    static QString targetText(int target);

    // The names to check, one row per item of the source's name selector.
    QListWidget *nameList() const { return m_nameList; }
    // The name being exported.
    QLabel *progressLabel() const { return m_progressLabel; }
    // "Figyelem! ..." and the chosen target.
    QLabel *warningLabel() const { return m_warningLabel; }
    QLabel *targetLabel() const { return m_targetLabel; }
    // "Tömeges exportálás indítása".
    QPushButton *startButton() const { return m_startButton; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void exportChecked();

    TimetableHost &m_host;
    QListWidget *m_nameList = nullptr;
    QLabel *m_progressLabel = nullptr;
    QLabel *m_warningLabel = nullptr;
    QLabel *m_targetLabel = nullptr;
    QPushButton *m_startButton = nullptr;
    QPointer<TimetableWindow> m_source;
    bool m_running = false;
};
