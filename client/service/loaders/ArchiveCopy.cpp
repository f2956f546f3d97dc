/*
 * Builds archive file names from text parts and a time stamp, and copies a workbook into the
 * archive folder under such a name with owner-only permissions.
 */
#include "service/loaders/ArchiveCopy.h"

#include <QDir>
#include <QFile>

namespace archivecopy {

QString SafeNamePart(const QString &text) {
    static const QString forbidden = QStringLiteral("/\\:*?\"<>|");
    QString safe = text;
    // Example: "9/B" becomes "9_B"; letters outside ASCII, such as á, are kept.
    for (QChar &c : safe)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || forbidden.contains(c))
            c = QLatin1Char('_');
    return safe;
}

QString ArchiveFileName(const QStringList &parts, const QDateTime &now) {
    QStringList safe;
    for (const QString &part : parts)
        safe.append(SafeNamePart(part));
    safe.append(now.toString(QStringLiteral("yyyyMMdd_HHmmsszzz")));
    return safe.join(QLatin1Char('-')) + QStringLiteral(".xlsx");
}

bool CopyToArchive(const QString &source, const QString &folder, const QString &fileName) {
    if (!QDir().mkpath(folder))
        return false;
    const QString target = QDir(folder).filePath(fileName);
    // QFile::copy does not overwrite an existing file, so a file of the same name is removed
    // first; if that removal fails, the copy does not take place.
    if (QFile::exists(target) && !QFile::remove(target))
        return false;
    // A copy of a downloaded workbook holds pupils' grades: readable by the user only.
    return QFile::copy(source, target) &&
           QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

} // namespace archivecopy
