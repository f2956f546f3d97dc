#pragma once

#include "grades/gui/StudentGradesWindow.h"

class QCheckBox;
class QComboBox;
class QToolButton;

// "Jegyek" of the class teacher: the grades of one student of the own class at a time.
class ClassStudentGradesWindow : public StudentGradesWindow {
    Q_OBJECT
public:
    ClassStudentGradesWindow(ServiceContext &ctx, GradesState &grades, DialogSeam &dialogs);

    // Refills the student list from the own class's students and selects the first one.
    void FillStudents();
    // Requests the selected student's grades and shows them; a failed request leaves the
    // previous student's grades after its message. Opens the table view when the box is on.
    void ComboBox1Change();
    void Arrow1Click();
    void Arrow2Click();

    // The student whose grades the window shows: after a failed or put-off load that is not
    // the one chosen in the list.
    QString shownStudent() const;

    // How soon a student chosen while another request runs is loaded (ms).
    static constexpr int RetryInterval = 50;

    QComboBox *ComboBox1 = nullptr;
    QToolButton *Arrow1 = nullptr;
    QToolButton *Arrow2 = nullptr;
    QCheckBox *cbAutoTable = nullptr;    // unlabelled: open the table view on every student
    QToolButton *SpeedButton2 = nullptr; // smaller font
    QToolButton *SpeedButton3 = nullptr; // larger font
    QToolButton *SpeedButton4 = nullptr; // font dialog

private:
    void selectStudent(int index);
    void updateArrows();

    bool m_retryPending = false;
};
