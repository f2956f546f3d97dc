#include "service/runner/TextStamps.h"

#include "BuildInfo.h"
#include "base/Settings.h"
#include "base/TextCut.h"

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

namespace {

// A name from the service as part of a file name: control characters (NUL included) would cut
// the name short where it meets the system, so they go; what a file system refuses becomes "_".
QString FileNamePart(const QString &text) {
    static const QString refused = QStringLiteral("\\*?\"<>|");
    QString part;
    part.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x20 || (u >= 0x7f && u <= 0x9f) || u == 0x2028 || u == 0x2029)
            continue;
        part += refused.contains(c) ? QLatin1Char('_') : c;
    }
    return part.trimmed();
}

} // namespace

QString MakeStampedName(const QString &a, const QString &b, const QDateTime &now) {
    const QString time = now.toString(QStringLiteral("yyyyMMdd_HHmmsszzz"));
    QString s = FileNamePart(a) + QLatin1Char('-') + FileNamePart(b) + QLatin1Char('-') + time;
    const char *const steps[][2] = {{" ", "_"},  {"-", "_"},  {".", "_"},  {"/", "_"}, {":", "_"},
                                    {"__", "_"}, {"_-", "-"}, {"-_", "-"}, {"__", "_"}};
    for (const auto &step : steps)
        s.replace(QString::fromLatin1(step[0]), QString::fromLatin1(step[1]));
    // Room for the folder's temporary names and an extension under the file system's 255
    // bytes; the names give way, the time stays.
    if (s.toUtf8().size() > MaxStampedNameBytes) {
        const QString tail = s.right(time.size() + 1);
        s = textcut::LeftUtf8Bytes(s.chopped(tail.size()),
                                   MaxStampedNameBytes - tail.toUtf8().size()) +
            tail;
    }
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
