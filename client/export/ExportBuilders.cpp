/*
 * Holds two helpers shared by the list export kinds: a cell reader that tolerates short rows and a
 * PDF layout with a title line.
 */
#include "export/ExportBuilders.h"

namespace exportbuilders {

QString Cell(const QStringList &row, int index) {
    return index < row.size() ? row[index] : QString();
}

ExportLayout TitledLayout(PdfFace titleFace, double titleSize, double footerGap) {
    ExportLayout layout;
    layout.pdfTitleFace = titleFace;
    layout.pdfTitleSize = titleSize;
    // Leaves one empty LineStep between the title's line and the first line.
    layout.pdfFirstLine = PdfExport::Margin + 2 * PdfExport::LineStep;
    layout.pdfFooterGap = footerGap;
    return layout;
}

} // namespace exportbuilders
