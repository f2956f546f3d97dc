#pragma once

#include "timetable/gui/TimetableWindow.h"

// Any class's or group's timetable, picked from the class and group list.
class ClassTimetableWindow : public TimetableWindow {
    Q_OBJECT
public:
    explicit ClassTimetableWindow(TimetableHost &host);

    // Fills the class selector from the class and group list the first time, with no selection.
    void fillNames();

    QString printName() const override;
    QString viewCaption() const override;

protected:
    QString selectedId() const override;
    QString nameAt(int index) const override;
};
