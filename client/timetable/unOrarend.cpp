/*
 * Own-timetable window built on TimetableWindow from TimetableWindows, with the Own kind and a
 * false flag; the printed name and the caption use the signed-in user's full name.
 */
#include "timetable/unOrarend.h"

#include "shell/AppContext.h"

TfrmOrarend::TfrmOrarend(TimetableWindows &windows)
    : TimetableWindow(windows, TimetableKind::Own, QStringLiteral("Órarendem"),
                      QStringLiteral("frmOrarend"), QStringLiteral("sbTablazatView"), false) {}

QString TfrmOrarend::printName() const {
    return ctx().session.userFullName;
}

QString TfrmOrarend::viewCaption() const {
    return QStringLiteral("Órarend: ") + ctx().session.userFullName;
}
