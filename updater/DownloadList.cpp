#include "DownloadList.h"

namespace freshet {

QList<DownloadEntry> ParseDownloadList(const QByteArray &text) {
    // Every part but the last is a field that ended with a line feed.
    QList<QByteArray> parts = text.split('\n');
    parts.removeLast();
    QList<DownloadEntry> entries;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 3) {
        DownloadEntry entry;
        entry.remoteName = QString::fromUtf8(parts[i]);
        entry.localName = QString::fromUtf8(parts[i + 1]);
        if (i + 2 < parts.size())
            entry.comment = QString::fromUtf8(parts[i + 2]);
        entries.append(entry);
    }
    return entries;
}

} // namespace freshet
