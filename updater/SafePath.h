#pragma once

#include <QString>
#include <optional>

namespace freshet {

// Where a local name of the download list may be written: inside the target folder only.
// Refused (nothing): an empty name, an absolute one ("/x", "\x", "C:x"), one with control
// characters, one with an empty, "." or ".." part, and one whose existing folders lead
// outside the target folder through a link. Both "/" and "\" separate parts.
std::optional<QString> TargetPath(const QString &targetFolder, const QString &localName);

} // namespace freshet
