#pragma once

#include <QString>

// What the spreadsheet and document writers share about their files.
namespace officefiles {

// "<what>: <file>" and the reason on a line of its own, for the error box.
QString ErrorText(const QString &what, const QString &fileName, const QString &reason);
// The name a document is written under until it is complete.
QString PartialName(const QString &fileName);
// Makes the folder of `fileName`; false, with `error` set, when it cannot be had.
bool MakeFolder(const QString &what, const QString &fileName, QString *error);
// Gives the complete partial file its final name, replacing an older file of that name. On
// failure the partial file is removed and `error` set.
bool Commit(const QString &what, const QString &fileName, QString *error);

} // namespace officefiles
