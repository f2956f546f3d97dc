#include "timetable/TimetableRequests.h"

#include <QUrl>

namespace {

const QString weekErrorCode = QStringLiteral("Ta01001");
const QString calendarErrorCode = QStringLiteral("Ta01002");

QString CalendarTemplate(TimetableKind kind, bool signedInAsTeacher) {
    switch (kind) {
    case TimetableKind::Own:
        return signedInAsTeacher ? QStringLiteral("reqOwnTimetable")
                                 : QStringLiteral("reqStudentTimetable");
    case TimetableKind::Teacher:
        return QStringLiteral("reqTeacherTimetable");
    case TimetableKind::Class:
        return QStringLiteral("reqClassTimetable");
    case TimetableKind::Room:
        return QStringLiteral("reqRoomTimetable");
    }
    return {};
}

} // namespace

TimetableRequest SchoolWeeksRequest() {
    TimetableRequest request;
    request.templateName = QStringLiteral("reqSchoolWeeks");
    request.errorCode = weekErrorCode;
    request.waitCaption = QStringLiteral("Tanítási hetek letöltése...");
    request.busyMessage = QStringLiteral("Hetek listájának feldolgozása");
    return request;
}

TimetableRequest CalendarRequest(TimetableKind kind, bool signedInAsTeacher,
                                 const SchoolWeekDate &week, const QString &id) {
    TimetableRequest request;
    request.templateName = CalendarTemplate(kind, signedInAsTeacher);
    request.tokens = {{QStringLiteral("bbb"), week.StartDate},
                      {QStringLiteral("ccc"), week.EndDate}};
    if (kind != TimetableKind::Own) {
        // The id comes from an earlier reply and ends up inside curl's argument text.
        request.tokens.append(
            {QStringLiteral("ddd"), QString::fromLatin1(QUrl::toPercentEncoding(id))});
    }
    request.errorCode = calendarErrorCode;
    request.waitCaption = QStringLiteral("Órarend lekérése...");
    request.busyMessage = kind == TimetableKind::Room
                              ? QStringLiteral("Lekért adatok feldolgozása...")
                              : QStringLiteral("Adatok feldolgozása folyik ...");
    return request;
}

QString LessonGridBusyMessage() {
    return QStringLiteral("Órarend összeállítása...");
}
