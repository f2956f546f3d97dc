/*
 * Builds the own-timetable window on TimetableWindow with the Own kind and a false flag; both the
 * print name and the caption come from the session's full user name.
 */
#include "timetable/gui/unOrarend.h"

#include "service/loaders/ServiceContext.h"

TfrmOrarend::TfrmOrarend(TimetableHost &host)
    : TimetableWindow(host, TimetableKind::Own, QStringLiteral("Órarendem"),
                      QStringLiteral("frmOrarend"), QStringLiteral("sbTablazatView"), false) {}

QString TfrmOrarend::printName() const {
    return ctx().session.userFullName;
}

QString TfrmOrarend::viewCaption() const {
    return QStringLiteral("Órarend: ") + ctx().session.userFullName;
}
