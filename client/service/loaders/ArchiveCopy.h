#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

// Time-stamped copies of the downloaded workbooks in the archive folder.
namespace archivecopy {

// A text made fit to stand inside a file name: path separators, the characters that
// Windows does not allow in names and control characters become "_", so a user or class
// name can never choose a folder.
QString SafeNamePart(const QString &text);

// parts joined with "-", then "-" + now as "yyyyMMdd_HHmmsszzz" + ".xlsx"; every part is
// made safe, e.g. {"HaladásiNapló", userFullName}.
QString ArchiveFileName(const QStringList &parts, const QDateTime &now);

// Copies `source` into `folder` (created when missing) as `fileName`, replacing a file of
// that name. False when the copy failed.
bool CopyToArchive(const QString &source, const QString &folder, const QString &fileName);

} // namespace archivecopy
