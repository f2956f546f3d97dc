#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// One lesson of a calendar reply, with the members the timetables read and nothing else.
struct CalendarEvent {
    QString Category;          // "TantargyKategoria"
    QString Date;              // the first 10 characters of "datum": YYYY-MM-DD
    QString LessonText;        // "hanyadikora" as sent, for the day list
    std::optional<int> Lesson; // "hanyadikora" as a whole number; empty when it is none
    QString Title;             // "title": lines separated by control characters
};

// The lessons of a calendar reply (a JSON array), in reply order. Elements whose
// "TantargyKategoria" is null or missing are not lessons and are left out, as are elements that
// are not objects. Missing text members read as empty.
QList<CalendarEvent> ReadLessonEvents(const QJsonArray &reply);

// True when a calendar element is a lesson: its "TantargyKategoria" is there and not null.
bool IsLesson(const QJsonObject &element);

// A lesson's day as the lists show it: the first 10 characters of its "datum" (YYYY-MM-DD). A
// number or truth value reads as its JSON text, anything else as empty.
QString LessonDate(const QJsonObject &lesson);

// True for the characters that separate the lines of a title: any character below 32.
inline bool IsTitleBreak(QChar c) {
    return c.unicode() < 32;
}

// The lines of a title. A CR LF pair is one break; any other such character, a lone CR or LF
// among them, is one break of its own.
QStringList TitleLines(const QString &title);
// The title with each CR LF pair made one LF, so that splitting at IsTitleBreak counts the
// pair as one break.
QString OneBreakPerCrLf(QString title);
