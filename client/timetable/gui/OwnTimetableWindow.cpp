/*
 * Shows the signed-in user's own timetable. It has no name selector, and its print name and
 * caption come from the session's user full name.
 */
#include "timetable/gui/OwnTimetableWindow.h"

#include "service/loaders/ServiceContext.h"

OwnTimetableWindow::OwnTimetableWindow(TimetableHost &host)
    : TimetableWindow(host, TimetableKind::Own, QStringLiteral("Órarendem"),
                      QStringLiteral("frmOrarend"), QStringLiteral("sbTablazatView"), false) {}

QString OwnTimetableWindow::printName() const {
    return ctx().session.userFullName;
}

QString OwnTimetableWindow::viewCaption() const {
    return QStringLiteral("Órarend: ") + ctx().session.userFullName;
}
