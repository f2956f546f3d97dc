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
    // or it cannot be created.
    bool acquire(const QString &name);

private:
    int m_fd = -1;
};

// The private per-user temporary folder (mode 0700), created when missing; ends with '/'.
// Empty when no safe folder can be had.
QString privateTempFolder();
// Writes a file readable only by the user (mode 0600), replacing any earlier one.
bool writePrivateFile(const QString &path, const QByteArray &data);
// Makes an existing file readable only by the user.
bool restrictToUser(const QString &path);

// The user's Documents folder without a trailing separator; empty when unknown.
QString documentsFolder();
// Folder of the running program file, ending with '/'.
QString executableFolder();

// Opens a file or web address with the user's default application.
bool shellOpen(const QString &pathOrUrl);

// Current keyboard state.
bool isShiftDown();
bool isShiftCtrlDown();

} // namespace platform
