#pragma once

#include "timetable/gui/TimetableWindow.h"

// Any teacher's timetable, the teacher picked from the teacher list.
class TeacherTimetableWindow : public TimetableWindow {
    Q_OBJECT
public:
    explicit TeacherTimetableWindow(TimetableHost &host);

    // Fills the teacher selector from the teacher list the first time, with no selection.
    void fillNames();

    QString printName() const override;
    QString viewCaption() const override;

protected:
    QString selectedId() const override;
    QString nameAt(int index) const override;
};
