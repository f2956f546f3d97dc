#pragma once

#include <QString>

namespace freshet {

// Freshet speaks English, or Hungarian when the system's locale is Hungarian.
enum class Language { English = 0, Hungarian = 1 };

struct Texts {
    QString versionFirst;   // version line, first part
    QString versionSecond;  // version line, second part
    QString question;       // update question
    QString beforeFile;     // status before a file
    QString usageError;     // usage error
    QString afterFile;      // status after a file
    QString connected;      // the HTTP client has connected
    QString disconnected;   // ... and disconnected
    QString kilobyteSuffix; // " KB )"
    QString fileFailed;     // a file could not be fetched or failed its check
    QString byteSuffix;     // " Byte )"
    QString folderReadOnly; // the program folder cannot be written
    QString visitFailed;    // the download counter could not be reached
    QString checkFailed;    // a file arrived but failed its signature check or its size limit
    QString cancel;         // the button that stops the download
};

const Texts &TextsFor(Language language);

inline const QString Caption = QStringLiteral("Freshet");

// The progress text of a transfer: "( n / m Byte )", or in kilobytes (whole ones, rounded
// down) when the expected size m is at least 1024 bytes.
QString ProgressText(qint64 done, qint64 expected, const Texts &texts);

} // namespace freshet
