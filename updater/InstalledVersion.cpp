/*
 * Scans a file in pieces of at most 64 KiB for the version tag followed by at most 40 bytes and a
 * line feed, and returns the first candidate that VersionGroups accepts. A sliding window keeps
 * the tail of each piece, so a mark split across two reads is still seen whole.
 */
#include "InstalledVersion.h"

#include "VersionOrder.h"

#include <QByteArray>
#include <QFile>

namespace freshet {

QString InstalledClientVersion(const QString &path, qint64 maxBytes) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray tag(versionorder::InstalledVersionTag);
    constexpr qsizetype MaxVersionLength = 40;
    QByteArray window;
    qint64 taken = 0;
    bool end = false;
    while (!end) {
        // The size of each read is capped by what is left of maxBytes, so no more than maxBytes
        // are ever read.
        const QByteArray piece = file.read(qMin<qint64>(1 << 16, maxBytes - taken));
        taken += piece.size();
        end = piece.isEmpty() || taken >= maxBytes;
        window += piece;
        for (qsizetype at = window.indexOf(tag); at >= 0; at = window.indexOf(tag, at + 1)) {
            const qsizetype start = at + tag.size();
            const qsizetype stop = window.indexOf('\n', start);
            // Stops searching this window; the candidate is kept in the tail and found again once
            // the next piece is appended.
            if (stop < 0 && !end && window.size() - start <= MaxVersionLength)
                break; // the rest arrives with the next piece
            if (stop < 0 || stop - start > MaxVersionLength)
                continue;
            const QString version = QString::fromLatin1(window.mid(start, stop - start));
            if (versionorder::VersionGroups(version))
                return version;
        }
        // Only the tail can still hold the start of a mark.
        window = window.right(tag.size() + MaxVersionLength + 1);
    }
    return {};
}

} // namespace freshet
