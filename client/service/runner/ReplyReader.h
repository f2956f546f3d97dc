#pragma once

#include "service/catalogue/ReplyLimits.h"

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>
#include <optional>

// Reading reply files and their JSON.
namespace replyreader {

// A reply larger than this is not read: no request of the service answers with more, and
// reading it whole would take several times its size in memory.
inline constexpr qint64 MaxReplySize = ReplyLimits{}.json;

// The lines of a text file (CR, LF or CR LF ends; UTF-8); nullopt when it cannot be read or
// holds more than `maxBytes`.
std::optional<QStringList> LoadLines(const QString &path, qint64 maxBytes = MaxReplySize);
// The start of a file, `maxBytes` at most; empty when it cannot be read.
QByteArray ReadPrefix(const QString &path, qint64 maxBytes);
// The first line of a file without its line end, read no further than `maxBytes`; nothing
// when the file cannot be read.
std::optional<QByteArray> FirstLine(const QString &path, qint64 maxBytes);
// Whether the first `maxBytes` of a file hold `marker`; read piece by piece, so a page is
// searched without ever being in memory whole.
bool FileContains(const QString &path, const QByteArray &marker, qint64 maxBytes);
// The same for text already read.
QStringList SplitLines(const QByteArray &bytes);

// Parses prefix + lines joined with line breaks + suffix as one JSON value (object, array,
// or a single plain value); nullopt when it is not exactly one JSON value.
std::optional<QJsonValue> Parse(const QString &prefix, const QStringList &lines,
                                const QString &suffix);

// The text shown when a reply fails its check: the fixed lead and the first 2000
// characters of the reply (of an HTML page, its title and text without markup).
QString CheckFailureText(const QStringList &lines);

// Member `name` of `item` as text: strings as they are, numbers and booleans in their
// JSON form; the default for a missing member, null, an object or an array.
QString MemberText(const QJsonObject &item, const QString &name, const QString &fallback);

} // namespace replyreader
