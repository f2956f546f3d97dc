#pragma once

#include <QString>

namespace freshet {

// The version the client's program file at `path` carries after its version tag; empty when
// the file cannot be read or holds no valid mark within its first `maxBytes`. Read in pieces,
// each byte looked at a bounded number of times.
QString InstalledClientVersion(const QString &path, qint64 maxBytes = qint64(512) << 20);

} // namespace freshet
