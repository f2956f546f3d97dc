/*
 * Builds a description of the running Linux system. The kernel name, release and machine type come
 * from uname. The distribution name, version and codename come from os-release, read from /etc
 * first and from /usr/lib when that gives no text. The CPU model comes from /proc/cpuinfo and the
 * memory text from /proc/meminfo. If uname fails, family and build are left unset and the machine
 * type is empty.
 */
#include "platform/SystemInfo.h"

#include <QFile>

#include <sys/utsname.h>

namespace platform {

namespace {
// Returns an empty text when the file cannot be opened. Reads at most 1 << 20 = 1048576 bytes and
// decodes them as UTF-8.
QString readText(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.read(1 << 20));
}
} // namespace

SystemInfo ReadSystemInfo() {
    SystemInfo info;
    struct utsname names {};
    QString machine;
    if (uname(&names) == 0) {
        info.family = QString::fromLocal8Bit(names.sysname);
        info.build = QString::fromLocal8Bit(names.release);
        machine = QString::fromLocal8Bit(names.machine);
    }
    QString osRelease = readText(QStringLiteral("/etc/os-release"));
    if (osRelease.isEmpty())
        osRelease = readText(QStringLiteral("/usr/lib/os-release"));
    const auto os = ParseOsRelease(osRelease);
    // Uses NAME when PRETTY_NAME is absent.
    info.name = os.value(QStringLiteral("PRETTY_NAME"), os.value(QStringLiteral("NAME")));
    info.version = os.value(QStringLiteral("VERSION_ID"));
    info.release = os.value(QStringLiteral("VERSION_CODENAME"));
    const auto cpu = ParseCpuInfo(readText(QStringLiteral("/proc/cpuinfo")));
    info.cpu = cpu.value(QStringLiteral("model name"), cpu.value(QStringLiteral("Model")));
    // machine is empty here when uname failed, so CpuIdentifier gets only the cpuinfo fields.
    info.cpuIdentifier = CpuIdentifier(cpu, machine);
    info.memory = MemoryText(ParseMemInfo(readText(QStringLiteral("/proc/meminfo"))));
    info.systemFolder = QStringLiteral("/usr/");
    return info;
}

} // namespace platform
