/*
 * Checks a local name as text first, then checks the real folders on disk with links resolved, so
 * that the file lands inside the canonical target folder.
 */
#include "SafePath.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace freshet {

namespace {
bool isInside(const QString &path, const QString &folder) {
    // The added "/" keeps "/a/bc" from counting as inside "/a/b".
    return path == folder || path.startsWith(folder + QLatin1Char('/'));
}
} // namespace

std::optional<QString> TargetPath(const QString &targetFolder, const QString &localName) {
    if (targetFolder.isEmpty() || localName.isEmpty())
        return std::nullopt;
    for (const QChar c : localName) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return std::nullopt;
    }
    QString name = localName;
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (name.startsWith(QLatin1Char('/')) ||
        (name.size() >= 2 && name[1] == QLatin1Char(':') && name[0].isLetter()))
        return std::nullopt;
    const QStringList parts = name.split(QLatin1Char('/'));
    for (const QString &part : parts) {
        if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String(".."))
            return std::nullopt;
    }

    // The root is the canonical path, so the later prefix comparisons are made between resolved
    // paths; a missing target folder gives an empty root and a refusal.
    const QString root = QFileInfo(targetFolder).canonicalFilePath();
    if (root.isEmpty())
        return std::nullopt;
    const QString path = root + QLatin1Char('/') + parts.join(QLatin1Char('/'));
    // The deepest folder on the way that exists must still be inside, links resolved.
    QString existing = QFileInfo(path).absolutePath();
    // Walks up to the deepest ancestor that exists, stopping once it leaves the root.
    while (!QFileInfo::exists(existing) && isInside(existing, root))
        existing = QFileInfo(existing).absolutePath();
    const QString resolved = QFileInfo(existing).canonicalFilePath();
    // The ancestor is resolved through links; if it lands outside the root, the path is refused.
    if (resolved.isEmpty() || !isInside(resolved, root))
        return std::nullopt;
    // The file itself must not be a folder or a link that points elsewhere.
    const QFileInfo file(path);
    if (file.isSymLink() || file.isDir())
        return std::nullopt;
    return path;
}

} // namespace freshet
