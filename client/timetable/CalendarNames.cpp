#include "timetable/CalendarNames.h"

#include <array>

namespace {

// Index 0 is Sunday, so DayName reads this table at the day number minus one, with Sunday numbered
// 1.
const std::array<QString, 7> dayNames = {QStringLiteral("vasárnap"),  QStringLiteral("hétfő"),
                                         QStringLiteral("kedd"),      QStringLiteral("szerda"),
                                         QStringLiteral("csütörtök"), QStringLiteral("péntek"),
                                         QStringLiteral("szombat")};

const std::array<QString, 12> shortMonthNames = {
    QStringLiteral("jan."), QStringLiteral("febr."), QStringLiteral("márc."),
    QStringLiteral("ápr."), QStringLiteral("máj."),  QStringLiteral("jún."),
    QStringLiteral("júl."), QStringLiteral("aug."),  QStringLiteral("szept."),
    QStringLiteral("okt."), QStringLiteral("nov."),  QStringLiteral("dec.")};

const std::array<QString, 12> longMonthNames = {
    QStringLiteral("január"),  QStringLiteral("február"),   QStringLiteral("március"),
    QStringLiteral("április"), QStringLiteral("május"),     QStringLiteral("június"),
    QStringLiteral("július"),  QStringLiteral("augusztus"), QStringLiteral("szeptember"),
    QStringLiteral("október"), QStringLiteral("november"),  QStringLiteral("december")};

const QString unknownName = QStringLiteral("??");

} // namespace

QString DayName(int dayNumber) {
    if (dayNumber < 1 || dayNumber > 7)
        return unknownName;
    return dayNames[static_cast<size_t>(dayNumber - 1)];
}

QString CapitalDayName(int dayNumber) {
    QString name = DayName(dayNumber);
    name[0] = name[0].toUpper();
    return name;
}

QString DayNameOfDate(const QString &date) {
    const QDate parsed = ReadServiceDate(date);
    if (!parsed.isValid())
        return unknownName;
    // Qt counts Monday = 1 ... Sunday = 7; the names count Sunday = 1.
    return DayName(parsed.dayOfWeek() % 7 + 1);
}

QString MonthName(int month, bool shortForm) {
    if (month < 1 || month > 12)
        return unknownName;
    // The arrays are zero-based: month 1 reads index 0 and month 12 reads index 11, in both the
    // short and the long table.
    const auto index = static_cast<size_t>(month - 1);
    return shortForm ? shortMonthNames[index] : longMonthNames[index];
}

QDate ReadServiceDate(const QString &text) {
    // A fixed format, never QLocale: the service's dates do not follow the regional settings.
    return QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
}

QString WriteServiceDate(const QDate &date) {
    // An invalid date gives an empty string, because QDate::toString returns empty text for
    // invalid dates.
    return date.toString(QStringLiteral("yyyy-MM-dd"));
}
