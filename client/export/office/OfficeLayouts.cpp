#include "export/office/OfficeLayouts.h"

#include "export/ExportBuilders.h"
#include "export/office/OfficeDocuments.h"
#include "export/office/SpreadsheetDocument.h"
#include "export/office/WordDocument.h"

namespace officelayouts {

// Tab stops 8 mm right-aligned and 10 mm left-aligned: a serial number, then the text.
void NumberTabs(WordDocument &word) {
    word.TabStop(80, wd::TabRight, wd::LeaderNone);
    word.TabStop(100, wd::TabLeft, wd::LeaderNone);
}

// A block's own font, whatever the text before it was written in.
void BlockFont(WordDocument &word, const QString &name, double size) {
    word.Font(name, size);
    word.Bold(false);
    word.Italic(false);
}

void GradeTableBlock(SpreadsheetDocument &excel, const QList<QStringList> &table, bool frame,
                     bool firstHalfOnly, const QString &footerLine) {
    int columns = 0;
    for (const QStringList &cells : table)
        columns = std::max(columns, int(cells.size()));
    const int rowCount = int(table.size());
    if (columns > 0) {
        // The last column (the averages) is text, so "4,50" stays as shown.
        const QString last = ColumnName(columns);
        excel.SelectRange(last + QLatin1Char(':') + last);
        excel.NumberFormat(QStringLiteral("@"));
    }
    for (int r = 0; r < rowCount; ++r)
        for (int c = 0; c < int(table[r].size()); ++c)
            excel.CellText(r + 2, c + 1, table[r][c]);
    excel.ColumnWidth(QStringLiteral("A:A"), 24);
    excel.ColumnWidth(QStringLiteral("B:L"), 8);
    excel.ColumnWidth(QStringLiteral("M:N"), 6);
    excel.ColumnWidth(QStringLiteral("O:O"), 9);
    if (rowCount > 0) {
        excel.SelectRange(QStringLiteral("A2:O%1").arg(rowCount + 1));
        excel.FontSize(11);
        if (frame)
            FrameSelection(excel, true, true);
        excel.SelectRange(QStringLiteral("B2:O2"));
        excel.HorizontalAlignment(xl::Center);
        excel.Bold(true);
    }
    excel.SelectRange(QStringLiteral("A:A"));
    excel.Bold(true);
    excel.SelectRange(QStringLiteral("M:O"));
    excel.Bold(true);
    if (firstHalfOnly) {
        excel.DeleteColumns(QStringLiteral("N:N"));
        excel.DeleteColumns(QStringLiteral("G:L"));
    }
    WriteSpreadsheetFooter(excel, rowCount + 2, footerLine);
    // Fifteen columns: a year of grades reads on a landscape page, under its names and headers.
    excel.PageSetup(xl::Landscape, 1, 0);
    excel.PrintTitleRows(1, 2);
}

} // namespace officelayouts
