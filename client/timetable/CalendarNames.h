#pragma once

#include <QDate>
#include <QString>

// Hungarian day and month names used across the client.

// Day number 1..7 with 1 = Sunday ("vasárnap", "hétfő", ... "szombat"); anything else "??".
QString DayName(int dayNumber);
// DayName with its first character upper-cased ("Hétfő" for 2).
QString CapitalDayName(int dayNumber);
// DayName of the weekday of a date written YYYY-MM-DD; "??" when the text is not such a date.
QString DayNameOfDate(const QString &date);
// Month 1..12, short ("jan.", "febr.", ...) or long ("január", ...); anything else "??".
QString MonthName(int month, bool shortForm);

// Reads a date the service writes as YYYY-MM-DD: always year, month, day, whatever the
// regional settings. Returns an invalid date for anything else.
QDate ReadServiceDate(const QString &text);
// Writes a date the way the service reads it: YYYY-MM-DD.
QString WriteServiceDate(const QDate &date);
