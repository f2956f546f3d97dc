#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace freshet {

// The parameter of the self-replace mode, the two characters "/\".
inline const QString SelfReplaceParameter = QStringLiteral("/\\");

// True when the first argument (after the program name) asks for the self-replace mode.
bool IsSelfReplace(const QStringList &arguments);

// What the client hands over: version "*" update folder URL "*" program folder.
struct UpdateParameters {
    QString usedVersion;     // before the first "*", as it stands
    QString updateFolderUrl; // U, ending with "/" unless empty
    QString targetFolder;    // ending with "/" unless empty
};

// The arguments joined with single blanks and trimmed, so a folder with blanks arrives whole;
// nothing when the text does not hold two "*".
std::optional<UpdateParameters> ParseUpdateParameters(const QStringList &arguments);

// P: U up to and including the "/" before its last segment; empty when U has no "/" before
// its last character.
QString ParentFolderUrl(const QString &updateFolderUrl);
// P + "download.php?path=" + U's last segment + "&vers=" + version.
QString DownloadCounterUrl(const QString &updateFolderUrl, const QString &newVersion);

} // namespace freshet
