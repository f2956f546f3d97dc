#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace freshet {

// One file of the download list.
struct DownloadEntry {
    QString remoteName; // appended to the update folder URL
    QString localName;  // where it goes, relative to the program folder
    QString comment;    // shown while it downloads
    bool operator==(const DownloadEntry &) const = default;
};

// The list is fields ended by line feeds, three to a file. A field stands exactly as written
// (a carriage return before the line feed stays in it). A group counts when its remote and
// local names both end with a line feed; its comment is empty when no line feed follows it.
// Anything left at the end that is not such a group is ignored.
QList<DownloadEntry> ParseDownloadList(const QByteArray &text);

} // namespace freshet
