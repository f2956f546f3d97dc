#pragma once

#include <QString>
#include <QStringList>

class QFile;

// What Freshet needs from the operating system. Linux files live in linux/.
namespace freshet::platform {

// Folder of the running program file, ending with "/".
QString ownFolder();
// The name of the program file in that folder ("freshet").
QString programFileName();
// The name of the client's program file, which lies in the same folder ("zenobit").
QString clientProgramFileName();
// The name the new copy of Freshet waits under until it replaces the old one.
QString pendingCopyName();

// True when the system's locale is Hungarian.
bool systemLocaleIsHungarian();

// Starts a program with arguments and does not wait for it.
bool startDetached(const QString &program, const QStringList &arguments);

// Writes the file's data through to the disk.
bool syncFile(QFile &file);
// Puts `source` in the place of `target` in one step (both in the same file system): a reader
// sees either the old file or the new one, never a part. The folder entry is synced too.
bool replaceFile(const QString &source, const QString &target);
// The permission bits a new file gets: those of the file it replaces, else ordinary ones, or
// the program ones when `program` is set.
bool setFileMode(const QString &path, const QString &replaces, bool program);
// Whether new files can be made in the folder (tried, not guessed from the mode bits).
bool canWriteFolder(const QString &folder);

} // namespace freshet::platform
