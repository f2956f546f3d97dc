/*
 * Reads the workbook's sheet titles into the chooser only while nothing is chosen, then reports
 * any read limit.
 */
#include "grades/gui/WorkbookSheets.h"

#include "base/gui/PreviousNextChooser.h"
#include "grades/SheetCells.h"
#include "service/xlsx/MibReadXlsx.h"

void FillSheetsOnce(PreviousNextChooser &chooser, const QString &workbook,
                    const Messages &messages) {
    if (chooser.currentIndex() >= 0)
        return;
    const TMibReadXlsx reader(workbook);
    chooser.setItems(SheetTitles(reader));
    TellReadLimit(reader, messages);
}
