#pragma once

#include "grades/gui/StudentGradesWindow.h"

class PreviousNextChooser;
class QCheckBox;
class QToolButton;

// "Jegyek" of the class teacher: the grades of one student of the own class at a time.
class ClassStudentGradesWindow : public StudentGradesWindow {
    Q_OBJECT
public:
    void handExportTo(GradeExportSink &sink) override;
    ClassStudentGradesWindow(ServiceContext &ctx, GradesState &grades, DialogSeam &dialogs);

    // Refills the student list from the own class's students and chooses the first one.
    void fillStudents();
    // Requests the chosen student's grades and shows them; a failed request leaves the
    // previous student's grades after its message. Opens the table view when the box is on.
    void showSelectedStudent();

    // The student whose grades the window shows: after a failed or put-off load that is not
    // the one chosen in the list.
    QString shownStudent() const;

    // How soon a student chosen while another request runs is loaded (ms).
    static constexpr int RetryInterval = 50;

    PreviousNextChooser *studentChooser() const { return m_studentChooser; }
    QToolButton *smallerFontButton() const { return m_smallerFontButton; }
    QToolButton *largerFontButton() const { return m_largerFontButton; }
    QToolButton *fontDialogButton() const { return m_fontDialogButton; }

private:
    bool m_retryPending = false;
    PreviousNextChooser *m_studentChooser = nullptr; // Arrow1, ComboBox1, Arrow2
    QCheckBox *m_autoTableCheck = nullptr;      // unlabelled: open the table view on every student
    QToolButton *m_smallerFontButton = nullptr; // "A-"
    QToolButton *m_largerFontButton = nullptr;  // "A+"
    QToolButton *m_fontDialogButton = nullptr;  // "F"
};
