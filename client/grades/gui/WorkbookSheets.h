#pragma once

#include <QString>

class Messages;
class PreviousNextChooser;

// Fills a sheet chooser with the sheet titles of `workbook` the first time (nothing chosen
// yet) and chooses the first sheet; later openings keep the user's choice. A workbook past the
// reader's limits is told through `messages`.
void FillSheetsOnce(PreviousNextChooser &chooser, const QString &workbook,
                    const Messages &messages);
