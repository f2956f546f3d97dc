#include "service/runner/TextStamps.h"

#include "BuildInfo.h"
#include "base/Settings.h"

#include <QLocale>
#include <QTimeZone>

namespace textstamps {

QString MakeStamp(const QDateTime &now) {
    // The wall-clock reading of `now`, taken as UTC: the service's pages do the same.
    const QDateTime wallClock(now.date(), now.time(), QTimeZone::utc());
    return QString::number(qint64(wallClock.toSecsSinceEpoch())) + QStringLiteral("000");
}

QString MakeStamp() {
    return MakeStamp(QDateTime::currentDateTime());
}

QString MakeStampedName(const QString &a, const QString &b, const QDateTime &now) {
    QString s = a.trimmed() + QLatin1Char('-') + b.trimmed() + QLatin1Char('-') +
                now.toString(QStringLiteral("yyyyMMdd_HHmmsszzz"));
    const char *const steps[][2] = {{" ", "_"},  {"-", "_"},  {".", "_"},  {"/", "_"}, {":", "_"},
                                    {"__", "_"}, {"_-", "-"}, {"-_", "-"}, {"__", "_"}};
    for (const auto &step : steps)
        s.replace(QString::fromLatin1(step[0]), QString::fromLatin1(step[1]));
    return s;
}

QString MakeStampedName(const QString &a, const QString &b) {
    return MakeStampedName(a, b, QDateTime::currentDateTime());
}

QString MakeFooterLine(const QDateTime &now) {
    const QString month = QLocale(QLocale::Hungarian, QLocale::Hungary)
                              .monthName(now.date().month(), QLocale::LongFormat);
    const QString date = QString::number(now.date().year()) + QStringLiteral(". ") + month +
                         QLatin1Char(' ') + QString::number(now.date().day()) +
                         QStringLiteral(".  ") + now.toString(QStringLiteral("H:mm"));
    return date + QStringLiteral("   zenobit ") + QString::fromLatin1(programVersion) +
           QStringLiteral("   ") + QString::fromUtf8(buildinfo::copyright);
}

QString MakeFooterLine() {
    return MakeFooterLine(QDateTime::currentDateTime());
}

} // namespace textstamps
