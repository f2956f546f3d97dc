/*
 * Renders a reply JSON value as display text; null, missing, array and object values give an empty
 * string.
 */
#include "timetable/JsonText.h"

#include <QLocale>

QString JsonText(const QJsonValue &value) {
    if (value.isString())
        return value.toString();
    if (value.isBool())
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    // Uses the shortest form that round-trips: 3.0 gives "3" and 0.1 gives "0.1".
    if (value.isDouble())
        return QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    return {};
}
