#pragma once

#include <QByteArray>
#include <QString>
#include <memory>

// Everything that depends on the operating system. Linux files live in linux/.
namespace platform {

// Holds a machine-wide (per user) single-instance lock while the object lives.
class SingleInstanceLock {
public:
    SingleInstanceLock();
    ~SingleInstanceLock();
    SingleInstanceLock(const SingleInstanceLock &) = delete;
    SingleInstanceLock &operator=(const SingleInstanceLock &) = delete;
    // True when this process now owns the lock of that name; false when another holds it
    // or it cannot be created. The lock belongs to `folder`, the folder of the files it guards
    // (the data folder with the settings and downloads), so two copies that would share those
    // files can never both hold it, whatever their environments say. Without such a folder
    // the name is locked in the runtime folder.
    bool acquire(const QString &name, const QString &folder);

private:
    int m_fd = -1;
};

// A new private temporary folder for this run (mode 0700, a name nobody can guess), in the
// session's runtime folder when it has a private one, else in the system's temporary folder;
// ends with '/'. Folders that earlier runs of this user left and no run holds are removed
// first. Empty when no folder can be made.
QString privateTempFolder();
// Where such a folder is made (its name pattern), for the message that says it could not be.
QString privateTempFolderPath();
// Removes this run's private folder with the files in it.
void removePrivateTempFolder(const QString &folder);
// Writes a file readable only by the user (mode 0600), replacing any earlier one. On failure
// nothing is left at `path` and lastWriteFailure() tells why.
bool writePrivateFile(const QString &path, const QByteArray &data);

// Why the last failed write, rename or file creation of this thread failed, as far as the user
// can act on it.
enum class WriteFailure { NoSpace, NotWritable, Other };
WriteFailure lastWriteFailure();
// Makes an existing file readable only by the user.
bool restrictToUser(const QString &path);

// The user's Documents folder without a trailing separator; empty when unknown.
QString documentsFolder();
// Folder of the running program file, ending with '/'.
QString executableFolder();

// Opens a file or web address with the user's default application. False when there is
// none to open it with; the address is never written to the error output.
bool shellOpen(const QString &pathOrUrl);

// A TCP listener on 127.0.0.1 at a port the system picks (pages handed to the browser).
class LoopbackListener {
public:
    LoopbackListener() = default;
    ~LoopbackListener();
    LoopbackListener(const LoopbackListener &) = delete;
    LoopbackListener &operator=(const LoopbackListener &) = delete;
    // False when no listening socket can be had.
    bool listen();
    bool isListening() const { return m_fd >= 0; }
    quint16 port() const { return m_port; }
    // The listening socket, for a read notifier; -1 when not listening.
    int descriptor() const { return m_fd; }
    // The next waiting connection as a non-blocking socket, or -1 when none waits.
    int accept();
    void close();

private:
    int m_fd = -1;
    quint16 m_port = 0;
};

// What a non-blocking socket has to read: the byte count; 0 when the peer has closed or the
// socket failed; -1 when nothing has arrived yet.
qint64 receiveSome(int socket, char *buffer, qint64 size);
// Sends every byte (waiting up to a few seconds for a slow reader) and then ends the sending
// side; false when the peer went away.
bool sendAll(int socket, const QByteArray &data);
void closeSocket(int socket);

// Current keyboard state.
bool isShiftDown();
bool isShiftCtrlDown();

} // namespace platform
