/*
 * Builds the request descriptions for the timetable loads, each paired with the busy message shown
 * while its reply is processed. CalendarRequest chooses the request template from the kind, and
 * for the own timetable also from the signed-in role. It passes the week's dates and the selected
 * id as tokens to Request::of.
 */
#include "timetable/TimetableRequests.h"

namespace {

RequestId CalendarTemplate(TimetableKind kind, bool signedInAsTeacher) {
    switch (kind) {
    case TimetableKind::Teacher:
        return RequestId::reqTeacherTimetable;
    case TimetableKind::Class:
        return RequestId::reqClassTimetable;
    case TimetableKind::Room:
        return RequestId::reqRoomTimetable;
    case TimetableKind::Own:
        break;
    }
    // The break above routes Own here, where it maps to the teacher or the student template by
    // role.
    return signedInAsTeacher ? RequestId::reqOwnTimetable : RequestId::reqStudentTimetable;
}

} // namespace

TimetableRequest SchoolWeeksRequest() {
    return {Request::of(RequestId::reqSchoolWeeks, QStringLiteral("Tanítási hetek letöltése...")),
            QStringLiteral("Hetek listájának feldolgozása")};
}

TimetableRequest CalendarRequest(TimetableKind kind, bool signedInAsTeacher,
                                 const SchoolWeekDate &week, const QString &id) {
    // Tokens are name/value pairs given to Request::of; "bbb" and "ccc" carry the week's first and
    // last day.
    QList<QPair<QString, QString>> tokens = {{QStringLiteral("bbb"), week.StartDate},
                                             {QStringLiteral("ccc"), week.EndDate}};
    // The own timetable sends no id, so "ddd" is added only for teacher, class and room
    // timetables.
    if (kind != TimetableKind::Own)
        tokens.append({QStringLiteral("ddd"), id});
    return {Request::of(CalendarTemplate(kind, signedInAsTeacher),
                        QStringLiteral("Órarend lekérése..."), tokens),
            kind == TimetableKind::Room ? QStringLiteral("Lekért adatok feldolgozása...")
                                        : QStringLiteral("Adatok feldolgozása folyik ...")};
}

QString LessonGridBusyMessage() {
    return QStringLiteral("Órarend összeállítása...");
}
