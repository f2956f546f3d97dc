/*
 * Gathers grade groups from their source window and turns a group or a statistics sheet into an
 * export block with its PDF layout. CollectGroups visits the selected groups with automatic
 * opening switched off and restores the former setting when it returns.
 */
#include "export/GradeExports.h"

namespace gradeexports {

namespace {

QString Cell(const QStringList &row, int index) {
    return index < row.size() ? row[index] : QString();
}

} // namespace

QList<GradeGroup> CollectGroups(GradeGroupSource &source, bool allGroups) {
    // Cleared until the former group is shown again, so no reload opens the table view.
    struct AutoOpenOff {
        GradeGroupSource &source;
        bool former;
        // The destructor restores the captured setting on every way out of the function, returns
        // and exceptions alike.
        ~AutoOpenOff() { source.setAutoOpen(former); }
    } autoOpenOff{source, source.autoOpen()};
    source.setAutoOpen(false);
    const GroupSelector selector = source.selector();
    const GroupRange range =
        GroupRangeFor(allGroups, selector.current(), int(selector.titles().size()));
    QList<GradeGroup> groups;
    // Each visit copies the source's current group and names its sheet by the selector's title for
    // that group.
    ForEachGroup(selector, range, [&](int, const QString &title) {
        groups.append(source.currentGroup());
        groups.last().sheetName = title;
    });
    return groups;
}

ExportBlock GradeGroupBlock(const QString &userFullName, const GradeGroup &group,
                            const QString &sep, const exportlines::GradeLineOptions &options) {
    // The title reads user name, comma, group title; every row becomes one Plain line.
    ExportBlock block{exportlines::GroupTitleLine(userFullName, QStringLiteral(", "), group.title),
                      {}};
    for (const QStringList &row : group.listRows)
        block.lines.append(
            {exportlines::GradeListLine(sep, row, options), ExportLine::Kind::Plain});
    return block;
}

ExportLayout GradeGroupLayout() {
    ExportLayout layout;
    layout.pdfTitleFace = PdfFace::ArialBold;
    layout.pdfTitleSize = 14;
    layout.pdfFirstLine = PdfExport::Margin + 2 * PdfExport::LineStep;
    // When there are no pictures, a footer gap of one LineStep, after the writer takes one step
    // back, puts the footer one step below the last line.
    layout.pdfFooterGap = PdfExport::LineStep;
    return layout;
}

QString StatisticsLine(const QStringList &row) {
    return Cell(row, 0) + QStringLiteral(", átlaga: ") + Cell(row, 1) + QStringLiteral(", jegy: ") +
           Cell(row, 2) + QStringLiteral(", I. félév: ") + Cell(row, 3) +
           QStringLiteral(", Év vég: ") + Cell(row, 4);
}

ExportBlock StatisticsBlock(const QString &userFullName, const StatisticsSheet &sheet) {
    ExportBlock block{
        exportlines::GroupTitleLine(userFullName, QStringLiteral(", "), sheet.groupTitle), {}};
    for (const QStringList &row : sheet.rows)
        block.lines.append({StatisticsLine(row), ExportLine::Kind::Plain});
    // Charts become the block's pictures, which the PDF and print writers draw after the lines.
    for (const QImage &chart : sheet.charts)
        block.pictures.append(chart);
    return block;
}

ExportLayout StatisticsLayout() {
    ExportLayout layout;
    layout.pdfFooterGap = PdfExport::LineStep;
    return layout;
}

} // namespace gradeexports
