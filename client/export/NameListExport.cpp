/*
 * Builds the name-list export by collecting each group's students while the window shows that
 * group, then turning them into titled blocks of numbered lines. The blocks and an optional
 * summary of every student go to text, PDF or a printer. Text and PDF use the shared block writers
 * with this Layout, while printing lays out each block itself and can rule a signature grid over
 * each page's lines.
 */
#include "export/NameListExport.h"

#include "base/Collation.h"
#include "export/PrintJob.h"
#include "export/TextExport.h"

#include <algorithm>

namespace namelistexport {

namespace {

// The grid's frames in a thin pen, its column and row lines in a wider one.
void DrawSignatureGrid(PrintJob &job, int widest, int top, int bottom) {
    const SignatureGrid grid =
        SignatureGridFor(job.pageWidth(), widest, job.lineHeight(), top, bottom);
    job.SetPenWidth(1);
    job.DrawRect(grid.outer);
    job.DrawRect(grid.inner);
    job.SetPenWidth(3);
    for (const QLine &line : grid.lines)
        job.DrawLine(line);
    job.SetPenWidth(1);
}

void PrintGroup(PrintJob &job, const ExportBlock &block, bool signatureGrid,
                const QString &footerLine) {
    constexpr int X = PrintJob::Margin;
    const ExportLayout layout = Layout();
    const int step = job.lineHeight();
    int y = PrintJob::Margin;
    job.SetFont(layout.printTitleSize, layout.printTitleBold);
    job.PrintText(X, y, block.title);
    y += 2 * step;
    job.SetFont(12);
    // The columns line up on every page of the group: measured over all its lines.
    int widest = 1;
    for (const ExportLine &line : block.lines)
        widest = std::max(widest, job.TextWidth(line.text));
    int pageTop = y;
    // Draws only with `signatureGrid` and only when lines stand between the page's top and y, so
    // no frame is drawn around nothing.
    const auto gridOverPage = [&] {
        if (signatureGrid && y > pageTop)
            DrawSignatureGrid(job, widest, pageTop, y);
    };
    for (const ExportLine &line : block.lines) {
        job.PrintText(X, y, line.text);
        y += step;
        if (y > job.pageHeight() - PrintJob::Margin)
            gridOverPage(); // before the page it belongs to is left
        // When NextLineOrPage reports a new page, y stands at its top, and the next grid covers
        // from there.
        if (job.NextLineOrPage(y))
            pageTop = y;
    }
    // The last page's grid is drawn here, as the loop draws one only when the bottom limit is
    // passed.
    gridOverPage();
    // The footer stands two line steps below where the next line would go.
    job.PrintFooter(X, y + layout.printFooterLines * step, footerLine);
}

ExportBlock SummaryBlock(const QStringList &summary) {
    // The block's title is the count line, so "Tanított diákok száma: N" heads the names.
    return {SummaryCountLine(summary), PlainLines(summary)};
}

} // namespace

QList<Group> CollectGroups(const GroupSelector &selector, GroupRange range, SharedTables &tables) {
    QList<Group> groups;
    ForEachGroup(selector, range, [&](int, const QString &title) {
        // StudentNameTable is read while the window holds this group, so each group takes the
        // students shown for it; the selector title becomes the sheet name.
        groups.append({tables.FindGroupForSheet(title, true), tables.StudentNameTable, title});
    });
    return groups;
}

QList<ExportBlock> Blocks(const QString &userFullName, const QList<Group> &groups,
                          const QString &sep, const exportlines::NameLineOptions &options) {
    QList<ExportBlock> blocks;
    for (const Group &group : groups) {
        ExportBlock block{
            exportlines::GroupTitleLine(userFullName, QStringLiteral(", "), group.title), {}};
        for (qsizetype i = 0; i < group.students.size(); ++i)
            block.lines.append(
                {exportlines::NameListLine(sep, static_cast<int>(i), group.students.at(i), options),
                 ExportLine::Kind::Plain});
        blocks.append(block);
    }
    return blocks;
}

ExportLayout Layout() {
    ExportLayout layout;
    layout.printTitleBold = true;
    layout.printFooterLines = 2;
    return layout;
}

QStringList SummaryLines(const QList<Group> &groups) {
    QStringList lines;
    for (const Group &group : groups)
        for (const StudentNameEntry &student : group.students)
            lines.append(student.Name + QStringLiteral(" (") + group.title + QLatin1Char(')'));
    SortHungarian(lines);
    return lines;
}

QString SummaryCountLine(const QStringList &summary) {
    // Counts summary lines: groups of 3 and 4 students give 7, also when one student is in both.
    return QStringLiteral("Tanított diákok száma: ") + QString::number(summary.size());
}

void WriteText(TextExport &text, const QList<ExportBlock> &groups, const QStringList *summary,
               const QString &footerLine) {
    WriteTextBlocks(text, groups, Layout(), footerLine);
    if (!summary)
        return;
    text.WriteFormFeed();
    text.WriteLine(QString());
    text.WriteLine(QString());
    text.WriteLine(SummaryCountLine(*summary));
    text.WriteLine(QString());
    for (const QString &line : *summary)
        text.WriteLine(line);
    text.WriteFooter(footerLine);
}

void WritePdf(PdfExport &pdf, const QList<ExportBlock> &groups, const QStringList *summary,
              const QString &footerLine) {
    WritePdfBlocks(pdf, groups, Layout(), footerLine);
    if (!summary)
        return;
    pdf.AddPage();
    ExportLayout layout = Layout();
    // The summary's title stands one line step (4.5 mm) from the top edge and its first line three
    // steps down (13.5 mm), instead of the default positions.
    layout.pdfTitleY = PdfExport::LineStep;
    layout.pdfFirstLine = 3 * PdfExport::LineStep;
    WritePdfBlocks(pdf, {SummaryBlock(*summary)}, layout, footerLine);
}

void Print(PrintJob &job, const QList<ExportBlock> &groups, bool signatureGrid,
           const QStringList *summary, const QString &footerLine) {
    for (qsizetype b = 0; b < groups.size(); ++b) {
        if (b > 0)
            job.NewPage();
        PrintGroup(job, groups.at(b), signatureGrid, footerLine);
    }
    if (!summary)
        return;
    // With no groups printed, the summary takes the first page rather than following an empty one.
    if (!groups.isEmpty())
        job.NewPage();
    PrintGroup(job, SummaryBlock(*summary), false, footerLine);
}

} // namespace namelistexport
