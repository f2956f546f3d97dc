/*
 * Turns calendar reply JSON into lesson events and splits lesson titles into lines. A title breaks
 * at any control character, with a CR LF pair counting as a single break.
 */
#include "timetable/CalendarEvent.h"

#include "base/TextCut.h"
#include "service/runner/ReplyReader.h"

#include <QJsonObject>
#include <cmath>
#include <limits>

namespace {

QString Text(const QJsonObject &item, const QString &name) {
    return replyreader::MemberText(item, name, QString());
}

// Accepts only integral doubles within int range, so 3.0 gives 3 while 3.5, NaN and infinity give
// none. Strings are read with toInt, so "7" gives 7 and "3.0" gives none; any other JSON type
// gives none.
std::optional<int> WholeNumber(const QJsonValue &value) {
    if (value.isDouble()) {
        const double number = value.toDouble();
        if (std::floor(number) != number || number < std::numeric_limits<int>::min() ||
            number > std::numeric_limits<int>::max())
            return std::nullopt;
        return static_cast<int>(number);
    }
    if (value.isString()) {
        bool ok = false;
        const int number = value.toString().toInt(&ok);
        if (ok)
            return number;
    }
    return std::nullopt;
}

} // namespace

QList<CalendarEvent> ReadLessonEvents(const QJsonArray &reply) {
    QList<CalendarEvent> events;
    for (const QJsonValue &element : reply) {
        if (!element.isObject())
            continue;
        const QJsonObject item = element.toObject();
        if (!IsLesson(item))
            continue;
        // "hanyadikora" is read twice: once as text for the day list and once as a whole number.
        const QString lessonKey = QStringLiteral("hanyadikora");
        events.append({Text(item, QStringLiteral("TantargyKategoria")), LessonDate(item),
                       Text(item, lessonKey), WholeNumber(item.value(lessonKey)),
                       Text(item, QStringLiteral("title"))});
    }
    return events;
}

bool IsLesson(const QJsonObject &element) {
    const QJsonValue category = element.value(QStringLiteral("TantargyKategoria"));
    // Both an explicit JSON null and an absent member rule the element out; any other value, even
    // an empty string, makes it a lesson.
    return !category.isNull() && !category.isUndefined();
}

QStringList TitleLines(const QString &title) {
    // Starts with one empty line, so an empty title yields one empty line and a trailing break
    // yields an empty last line. For example, "a\r\nb\n" gives "a", "b" and "".
    QStringList lines{QString()};
    for (qsizetype i = 0; i < title.size(); ++i) {
        const QChar c = title.at(i);
        if (!IsTitleBreak(c)) {
            lines.last() += c;
            continue;
        }
        if (c == u'\r' && i + 1 < title.size() && title.at(i + 1) == u'\n')
            ++i;
        lines.append(QString());
    }
    return lines;
}

QString LessonDate(const QJsonObject &lesson) {
    return textcut::LeftCharacters(Text(lesson, QStringLiteral("datum")), 10);
}

QString OneBreakPerCrLf(QString title) {
    return title.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}
