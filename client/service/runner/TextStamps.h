#pragma once

#include <QDateTime>
#include <QString>

// Small texts made from the current time.
namespace textstamps {

// Cache-busting value for the "_=" parameter: the local wall-clock time counted in seconds
// as if it were UTC, followed by "000" (13 digits for present-day dates).
QString MakeStamp(const QDateTime &now);
QString MakeStamp();

// File-name stem for exports: trim(a) + "-" + trim(b) + "-" + "yyyyMMdd_HHmmsszzz", with
// blanks, dashes, dots, slashes and colons made into "_" and doubled separators folded. Names
// come from the service: their control characters are dropped, the characters file systems
// refuse (\ * ? " < > |) made into "_", and the stem is held to MaxStampedNameBytes of UTF-8.
constexpr qsizetype MaxStampedNameBytes = 200;
QString MakeStampedName(const QString &a, const QString &b, const QDateTime &now);
QString MakeStampedName(const QString &a, const QString &b);

// "2021. augusztus 22.  9:05" followed by the program's name, version and holder.
QString MakeFooterLine(const QDateTime &now);
QString MakeFooterLine();

} // namespace textstamps
