#include "platform/Platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {
QString withSlash(QString path) {
    if (!path.isEmpty() && !path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return path;
}

// A folder we own, not a symlink, with no access for others.
bool isPrivateFolder(const QByteArray &path) {
    struct stat st {};
    if (lstat(path.constData(), &st) != 0)
        return false;
    return S_ISDIR(st.st_mode) && st.st_uid == getuid() && (st.st_mode & 077) == 0;
}
} // namespace

SingleInstanceLock::SingleInstanceLock() = default;

SingleInstanceLock::~SingleInstanceLock() {
    if (m_fd >= 0)
        close(m_fd);
}

bool SingleInstanceLock::acquire(const QString &name, const QString &privateFolder) {
    int fd = -1;
    if (!privateFolder.isEmpty()) {
        // The folder itself is locked: a lock file inside it would fall to the start-up
        // clean-up of the "zenobit*" files, and a read-only folder can still be locked.
        fd = open(QFile::encodeName(privateFolder).constData(),
                  O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOFOLLOW);
    }
    if (fd < 0) {
        QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
        if (dir.isEmpty())
            dir = QDir::tempPath();
        const QByteArray path = QFile::encodeName(withSlash(dir) + name + QStringLiteral(".lock"));
        fd = open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    }
    if (fd < 0)
        return false;
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        close(fd);
        return false;
    }
    if (m_fd >= 0)
        close(m_fd);
    m_fd = fd;
    return true;
}

namespace {

QByteArray privateFolderPrefix() {
    return "zenobit-" + QByteArray::number(getuid()) + '-';
}

// The files of a folder of ours, then the folder; nothing that is not ours is followed.
void removeFolderOfOurs(const QByteArray &path) {
    const int fd = open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return;
    if (DIR *dir = fdopendir(fd)) {
        while (const dirent *entry = readdir(dir)) {
            const QByteArray name(entry->d_name);
            if (name != "." && name != "..")
                unlinkat(dirfd(dir), entry->d_name, 0);
        }
        closedir(dir);
    } else {
        close(fd);
    }
    rmdir(path.constData());
}

// Folders that earlier runs of this user left behind and no run holds any more. A folder of
// another owner, a link or a folder in use is left alone.
void removeLeftFolders(const QByteArray &base) {
    DIR *dir = opendir(base.constData());
    if (!dir)
        return;
    const QByteArray prefix = privateFolderPrefix();
    QList<QByteArray> left;
    while (const dirent *entry = readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name.startsWith(prefix) && isPrivateFolder(base + name))
            left << base + name;
    }
    closedir(dir);
    for (const QByteArray &path : left) {
        const int fd = open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOFOLLOW);
        if (fd < 0)
            continue;
        if (flock(fd, LOCK_EX | LOCK_NB) == 0)
            removeFolderOfOurs(path);
        close(fd);
    }
}

// The session's runtime folder when it is really ours and private, else the temporary folder.
QByteArray privateFolderBase() {
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && runtime.startsWith('/') && isPrivateFolder(runtime))
        return QFile::encodeName(withSlash(QFile::decodeName(runtime)));
    return QFile::encodeName(withSlash(QDir::tempPath()));
}

} // namespace

QString privateTempFolderPath() {
    return QFile::decodeName(privateFolderBase() + privateFolderPrefix() + "XXXXXX/");
}

QString privateTempFolder() {
    const QByteArray base = privateFolderBase();
    removeLeftFolders(base);
    // A new name nobody can guess, made by us with no access for others: a folder another
    // account planted can neither be taken for it nor stop the start.
    QByteArray name = base + privateFolderPrefix() + "XXXXXX";
    if (!mkdtemp(name.data()) || !isPrivateFolder(name))
        return QString();
    return QFile::decodeName(name) + QLatin1Char('/');
}

void removePrivateTempFolder(const QString &folder) {
    if (folder.isEmpty())
        return;
    const QByteArray path =
        QFile::encodeName(folder.endsWith(QLatin1Char('/')) ? folder.chopped(1) : folder);
    if (isPrivateFolder(path))
        removeFolderOfOurs(path);
}

bool writePrivateFile(const QString &path, const QByteArray &data) {
    const QByteArray name = QFile::encodeName(path);
    unlink(name.constData());
    const int fd =
        open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return false;
    // The clean-up after a failure must not hide why it failed.
    const auto fail = [&] {
        const int error = errno;
        close(fd);
        unlink(name.constData());
        errno = error;
        return false;
    };
    qsizetype done = 0;
    while (done < data.size()) {
        const ssize_t n = write(fd, data.constData() + done, size_t(data.size() - done));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return fail();
        }
        done += n;
    }
    if (close(fd) != 0) {
        const int error = errno;
        unlink(name.constData());
        errno = error;
        return false;
    }
    return true;
}

WriteFailure lastWriteFailure() {
    switch (errno) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return WriteFailure::NoSpace;
    case EACCES:
    case EPERM:
    case EROFS:
        return WriteFailure::NotWritable;
    default:
        return WriteFailure::Other;
    }
}

bool restrictToUser(const QString &path) {
    return chmod(QFile::encodeName(path).constData(), 0600) == 0;
}

QString documentsFolder() {
    // Read the way QStandardPaths reads it (the user's XDG directories, the last entry
    // winning, $HOME replaced, else ~/Documents), without its regular expression: that
    // would be the only one compiled at start and pulls the matcher's code into memory.
    const QString home = QDir::homePath();
    QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (config.isEmpty())
        config = home + QStringLiteral("/.config");
    QString dir;
    QFile file(config + QStringLiteral("/user-dirs.dirs"));
    if (file.open(QIODevice::ReadOnly)) {
        // A desktop's file of a dozen lines; more is not one.
        const QString text = QString::fromUtf8(file.read(std::min(file.size(), qint64(1) << 20)));
        for (QStringView line : QStringView(text).split(QLatin1Char('\n'))) {
            if (line.endsWith(QLatin1Char('\r')))
                line.chop(1);
            const qsizetype end = line.lastIndexOf(QLatin1String("_DIR="));
            if (!line.startsWith(QLatin1String("XDG_")) || end < 4 ||
                line.mid(4, end - 4) != QLatin1String("DOCUMENTS"))
                continue;
            QStringView value = line.mid(end + 5);
            if (value.size() > 2 && value.startsWith(QLatin1Char('"')) &&
                value.endsWith(QLatin1Char('"')))
                value = value.mid(1, value.size() - 2);
            dir = value.startsWith(QLatin1String("$HOME")) ? home + value.mid(5).toString()
                                                           : value.toString();
        }
    }
    if (dir.isNull())
        dir = home + QStringLiteral("/Documents");
    while (dir.size() > 1 && dir.endsWith(QLatin1Char('/')))
        dir.chop(1);
    return dir;
}

QString executableFolder() {
    if (QCoreApplication::instance())
        return withSlash(QCoreApplication::applicationDirPath());
    // Before or without an application object (benchmarks, fuzzers): the kernel's link.
    const QString program = QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
    return withSlash(QFileInfo(program).absolutePath());
}

bool shellOpen(const QString &pathOrUrl) {
    const QUrl url = QUrl::fromUserInput(pathOrUrl, QDir::currentPath(), QUrl::AssumeLocalFile);
    // The desktop's opener is run directly: Qt's own fallback, like the opener itself when it
    // finds no browser, writes the address to the error output, and the addresses handed
    // over here may hold a one-time secret. Its output goes nowhere; its exit code tells.
    QString opener;
    for (const char *name : {"xdg-open", "sensible-browser"}) {
        opener = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (!opener.isEmpty())
            break;
    }
    if (opener.isEmpty())
        return false;
    auto *process = new QProcess(QCoreApplication::instance());
    process->setProgram(opener);
    process->setArguments({url.isLocalFile() ? url.toLocalFile() : url.toString()});
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    process->start();
    if (!process->waitForStarted(3000)) {
        delete process;
        return false;
    }
    // The opener hands the address over and ends; without a browser it ends at once with an
    // error. Some stay until the browser they started closes: that is a success too.
    if (process->waitForFinished(2000)) {
        const bool opened =
            process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0;
        delete process;
        return opened;
    }
    QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
    return true;
}

bool isShiftDown() {
    return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier);
}

bool isShiftCtrlDown() {
    const auto mods = QGuiApplication::queryKeyboardModifiers();
    return mods.testFlag(Qt::ShiftModifier) && mods.testFlag(Qt::ControlModifier);
}

} // namespace platform
