/*
 * Splits the client's text on the first two "*" and gives both folders a trailing "/". The two URL
 * helpers derive the site's parent folder from that URL and build the download counter address
 * under it.
 */
#include "Parameters.h"

#include <QUrl>

namespace freshet {

bool IsSelfReplace(const QStringList &arguments) {
    return !arguments.isEmpty() && arguments.first() == SelfReplaceParameter;
}

std::optional<UpdateParameters> ParseUpdateParameters(const QStringList &arguments) {
    const QString text = arguments.join(QLatin1Char(' ')).trimmed();
    const qsizetype first = text.indexOf(QLatin1Char('*'));
    if (first < 0)
        return std::nullopt;
    const QString rest = text.mid(first + 1);
    const qsizetype second = rest.indexOf(QLatin1Char('*'));
    if (second < 0)
        return std::nullopt;
    UpdateParameters p;
    p.usedVersion = text.left(first);
    p.updateFolderUrl = rest.left(second).trimmed();
    if (!p.updateFolderUrl.isEmpty() && !p.updateFolderUrl.endsWith(QLatin1Char('/')))
        p.updateFolderUrl += QLatin1Char('/');
    p.targetFolder = rest.mid(second + 1).trimmed();
    if (!p.targetFolder.isEmpty() && !p.targetFolder.endsWith(QLatin1Char('/')))
        p.targetFolder += QLatin1Char('/');
    return p;
}

QString ParentFolderUrl(const QString &updateFolderUrl) {
    if (updateFolderUrl.size() < 2)
        return QString();
    // The search starts at the second-to-last character, so the trailing "/" is skipped: "a/up/"
    // gives "a/".
    const qsizetype slash = updateFolderUrl.lastIndexOf(QLatin1Char('/'), -2);
    return slash < 0 ? QString() : updateFolderUrl.left(slash + 1);
}

QString DownloadCounterUrl(const QString &updateFolderUrl, const QString &newVersion) {
    const QString parent = ParentFolderUrl(updateFolderUrl);
    // With "a/up/" the segment is "up"; both it and the version are percent-encoded.
    QString segment = updateFolderUrl.mid(parent.size());
    if (segment.endsWith(QLatin1Char('/')))
        segment.chop(1);
    return parent + QStringLiteral("download.php?path=") +
           QString::fromLatin1(QUrl::toPercentEncoding(segment)) + QStringLiteral("&vers=") +
           QString::fromLatin1(QUrl::toPercentEncoding(newVersion));
}

} // namespace freshet
