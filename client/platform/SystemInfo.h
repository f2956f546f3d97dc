#pragma once

#include <QMap>
#include <QString>

// What the system information window shows, read from the system's own sources.
namespace platform {

struct SystemInfo {
    QString family;        // "OS család:" kernel name (uname)
    QString name;          // "OS név:" os-release PRETTY_NAME
    QString version;       // "Verzió:" os-release VERSION_ID
    QString release;       // "Release:" os-release VERSION_CODENAME
    QString build;         // "Build:" kernel release (uname)
    QString cpu;           // "CPU:" model name from the CPU information
    QString cpuIdentifier; // below it: architecture, family, model, stepping
    QString memory;        // "Memória:" total and load
    QString systemFolder;  // the folder of the system's programs
};

// KEY=value lines of os-release (values may be quoted).
QMap<QString, QString> ParseOsRelease(const QString &text);

// "key : value" lines of the first processor in /proc/cpuinfo.
QMap<QString, QString> ParseCpuInfo(const QString &text);
// "GenuineIntel" etc. turned into the identifier line: "x86_64 Family 6 Model 85 Stepping 7".
QString CpuIdentifier(const QMap<QString, QString> &cpu, const QString &machine);

// MemTotal and MemAvailable of /proc/meminfo in KiB; -1 when missing.
struct MemoryFigures {
    qint64 totalKiB = -1;
    qint64 availableKiB = -1;
};
MemoryFigures ParseMemInfo(const QString &text);
// Whole MiB (rounded down) + "Mb , " + load + "% használatban"; empty when unknown.
QString MemoryText(const MemoryFigures &memory);

// Reads it all; a value that cannot be read stays empty.
SystemInfo ReadSystemInfo();

} // namespace platform
