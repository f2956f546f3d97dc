/*
 * Parsers for the text of os-release, /proc/cpuinfo and /proc/meminfo, plus the two lines built
 * from them for the system information window. Each function takes text already read and returns
 * plain values, so it can be fed any sample text. ParseMemInfo's figures feed MemoryText, and
 * ParseCpuInfo's map feeds CpuIdentifier.
 */
#include "platform/SystemInfo.h"

#include <QRegularExpression>
#include <QStringList>

namespace platform {

QMap<QString, QString> ParseOsRelease(const QString &text) {
    QMap<QString, QString> values;
    for (const QString &raw : text.split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        // Comment lines and lines without a key before '=' are skipped; a key that appears again
        // replaces the earlier value.
        if (line.startsWith(QLatin1Char('#')) || eq <= 0)
            continue;
        QString value = line.mid(eq + 1).trimmed();
        // Quotes are stripped only when both ends carry the same quote sign, e.g.
        // PRETTY_NAME="Debian 12" gives Debian 12 and NAME="a\"b" gives a"b.
        if (value.size() >= 2 &&
            (value.front() == QLatin1Char('"') || value.front() == QLatin1Char('\'')) &&
            value.back() == value.front()) {
            value = value.mid(1, value.size() - 2);
            value.replace(QStringLiteral("\\\""), QStringLiteral("\""));
            value.replace(QStringLiteral("\\\\"), QStringLiteral("\\"));
        }
        values.insert(line.left(eq), value);
    }
    return values;
}

QMap<QString, QString> ParseCpuInfo(const QString &text) {
    QMap<QString, QString> values;
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        if (line.trimmed().isEmpty()) {
            // Blank lines before the first key are skipped; the first blank line after it ends the
            // first processor's block.
            if (!values.isEmpty())
                break; // the first processor is enough
            continue;
        }
        const qsizetype colon = line.indexOf(QLatin1Char(':'));
        if (colon <= 0)
            continue;
        const QString key = line.left(colon).trimmed();
        // The first value of a repeated key is kept.
        if (!values.contains(key))
            values.insert(key, line.mid(colon + 1).trimmed());
    }
    return values;
}

QString CpuIdentifier(const QMap<QString, QString> &cpu, const QString &machine) {
    // Without "cpu family" the line is only the machine name.
    if (!cpu.contains(QStringLiteral("cpu family")))
        return machine;
    return QStringLiteral("%1 Family %2 Model %3 Stepping %4")
        .arg(machine, cpu.value(QStringLiteral("cpu family")), cpu.value(QStringLiteral("model")),
             cpu.value(QStringLiteral("stepping")))
        .trimmed();
}

MemoryFigures ParseMemInfo(const QString &text) {
    MemoryFigures memory;
    static const QRegularExpression line(QStringLiteral(R"(^(\w+):\s+(\d+)\s*kB)"),
                                         QRegularExpression::MultilineOption);
    auto it = line.globalMatch(text);
    while (it.hasNext()) {
        const auto match = it.next();
        if (match.captured(1) == QLatin1String("MemTotal"))
            memory.totalKiB = match.captured(2).toLongLong();
        else if (match.captured(1) == QLatin1String("MemAvailable"))
            memory.availableKiB = match.captured(2).toLongLong();
    }
    return memory;
}

QString MemoryText(const MemoryFigures &memory) {
    if (memory.totalKiB <= 0)
        return QString();
    // Available memory is clamped into 0..total; a missing MemAvailable (-1) gives a load of 0.
    // Example: total 8192000, available 2048000 gives 100*6144000/8192000 = 75, so "8000Mb , 75%
    // használatban".
    const qint64 available = qBound<qint64>(0, memory.availableKiB, memory.totalKiB);
    const qint64 load =
        memory.availableKiB < 0 ? 0 : (100 * (memory.totalKiB - available)) / memory.totalKiB;
    return QString::number(memory.totalKiB / 1024) + QStringLiteral("Mb , ") +
           QString::number(load) + QStringLiteral("% használatban");
}

} // namespace platform
