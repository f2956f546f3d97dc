#pragma once

#include <QString>

class SpreadsheetDocument;

// Writes the workbook of `excel` as an .xlsx file. The file is written beside its final name
// and renamed when complete, so a failed save leaves no half file under that name. False, with
// `error` naming the file, when it cannot be written. `tempFolder` holds the writer's
// working files (empty: the system's).
bool WriteXlsxFile(const SpreadsheetDocument &excel, const QString &fileName,
                   const QString &tempFolder, QString *error);
