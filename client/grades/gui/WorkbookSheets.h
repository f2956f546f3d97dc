#pragma once

#include <QString>

class PreviousNextChooser;

// Fills a sheet chooser with the sheet titles of `workbook` the first time (nothing chosen
// yet) and chooses the first sheet; later openings keep the user's choice.
void FillSheetsOnce(PreviousNextChooser &chooser, const QString &workbook);
