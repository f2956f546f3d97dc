#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

class Messages;

// A file that the service sends inside a JSON reply: {"Item2": {"Item2": [80, 75, 3, 4, ...]}},
// one number per byte.
namespace replydocument {

// The file's bytes. Nothing when the reply is not JSON of that shape, an element is not a
// whole number 0..255, or the array is empty; `error` then says why (in Hungarian).
std::optional<QByteArray> DecodeReplyDocument(const QByteArray &reply, QString *error = nullptr);

// Decodes `replyFile` and writes the bytes to `targetPath`, replacing it atomically: a bad
// reply shows an error message and leaves any earlier file as it was. The file is made
// readable by the user only.
bool SaveReplyDocument(const QString &replyFile, const QString &targetPath,
                       const Messages &messages);
// The same, but the decoded file must first pass `check` (given the path of a copy beside the
// target; it returns why the file is unusable, or nothing), so a file that decodes but is not
// what was asked for never replaces a good one.
bool SaveReplyDocument(const QString &replyFile, const QString &targetPath,
                       const Messages &messages,
                       const std::function<QString(const QString &candidate)> &check);

// The message shown when a reply cannot be saved, followed by the reason.
extern const QString BadDocumentText;

} // namespace replydocument
