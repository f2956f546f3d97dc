/*
 * Linux versions of the platform functions: fixed program names, the locale check and starting a
 * detached process with its standard streams sent to the null device. It also has the file-system
 * steps for replacing a file: syncing data, renaming over the target, syncing the folder, setting
 * permission bits and probing a folder for write access.
 */
#include "platform/UpdaterPlatform.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace freshet::platform {

QString ownFolder() {
    // Callers append file names directly, so the slash is added only when it is missing.
    QString folder = QCoreApplication::applicationDirPath();
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

QString programFileName() {
    return QStringLiteral("freshet");
}

QString clientProgramFileName() {
    return QStringLiteral("zenobit");
}

QString pendingCopyName() {
    return QStringLiteral("freshet_");
}

bool systemLocaleIsHungarian() {
    return QLocale::system().language() == QLocale::Hungarian;
}

bool startDetached(const QString &program, const QStringList &arguments) {
    // The new copy outlives this one: it must not write into streams that may be gone by then.
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    return process.startDetached();
}

bool syncFile(QFile &file) {
    // flush moves Qt's buffer into the kernel, and fsync then pushes the kernel's pages to the
    // disk.
    if (!file.flush())
        return false;
    return fsync(file.handle()) == 0;
}

bool replaceFile(const QString &source, const QString &target) {
    const QByteArray from = QFile::encodeName(source);
    const QByteArray to = QFile::encodeName(target);
    // rename within one file system swaps the name in one step. After it succeeds, the result
    // stays true whatever the folder sync does.
    if (std::rename(from.constData(), to.constData()) != 0)
        return false;
    // The new name must survive a power cut as well.
    const QByteArray folder = QFile::encodeName(QFileInfo(target).absolutePath());
    const int fd = open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        fsync(fd);
        close(fd);
    }
    return true;
}

bool setFileMode(const QString &path, const QString &replaces, bool program) {
    mode_t mode = program ? 0755 : 0644;
    struct stat st {};
    if (stat(QFile::encodeName(replaces).constData(), &st) == 0 && S_ISREG(st.st_mode))
        mode = st.st_mode & 07777;
    // A replaced regular file's bits are kept, so 0640 stays 0640. For a program, each read bit
    // then gains its execute bit, so 0640 becomes 0750.
    if (program)
        mode |= S_IXUSR | ((mode & S_IRGRP) ? S_IXGRP : 0) | ((mode & S_IROTH) ? S_IXOTH : 0);
    return chmod(QFile::encodeName(path).constData(), mode) == 0;
}

bool canWriteFolder(const QString &folder) {
    QTemporaryFile probe(folder + QStringLiteral(".freshet-probe-XXXXXX"));
    return probe.open();
}

} // namespace freshet::platform
