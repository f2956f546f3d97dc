/*
 * Holds the file steps shared by the spreadsheet and document writers. A writer makes the target's
 * folder with MakeFolder, writes under PartialName, and calls Commit to move the complete file
 * onto its final name. ErrorText forms every failure message, with the reason on its own line.
 */
#include "export/office/OfficeFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace officefiles {

QString ErrorText(const QString &what, const QString &fileName, const QString &reason) {
    QString text = what + QStringLiteral(": ") + QDir::toNativeSeparators(fileName);
    if (!reason.isEmpty())
        text += QStringLiteral("\n") + reason;
    return text;
}

QString PartialName(const QString &fileName) {
    return fileName + QStringLiteral(".part");
}

bool MakeFolder(const QString &what, const QString &fileName, QString *error) {
    const QString folder = QFileInfo(fileName).absolutePath();
    // mkpath's result alone is not trusted: the path must also be a folder afterwards.
    if (QDir().mkpath(folder) && QFileInfo(folder).isDir())
        return true;
    if (error)
        *error = ErrorText(what, fileName,
                           QStringLiteral("A mappa nem hozható létre: ") +
                               QDir::toNativeSeparators(folder));
    return false;
}

bool Commit(const QString &what, const QString &fileName, QString *error) {
    const QString partial = PartialName(fileName);
    if (std::rename(QFile::encodeName(partial).constData(),
                    QFile::encodeName(fileName).constData()) == 0)
        return true;
    // The reason is read before QFile::remove, which may set errno itself, so the message gives
    // the rename's cause.
    const QString reason = QString::fromLocal8Bit(std::strerror(errno));
    QFile::remove(partial);
    if (error)
        *error = ErrorText(what, fileName, reason);
    return false;
}

} // namespace officefiles
