/*
 * Lays target-independent blocks out on a text file, a PDF or a print job. Each writer walks the
 * blocks in order, breaks between them (a form feed, a new PDF page, a new printed page; never
 * before the first), writes the optional title, each line by its kind, then the footer. The
 * ExportLayout decides spacing, faces and which kinds get their own styling, while the PDF and
 * print writers keep a running y that restarts at the margin for each block.
 */
#include "export/ExportBlocks.h"

#include "export/PrintJob.h"
#include "export/TextExport.h"

namespace {

constexpr int PdfWrapWidth = 80; // characters of a wrapped task line

using Kind = ExportLine::Kind;

} // namespace

QList<ExportLine> PlainLines(const QStringList &texts) {
    QList<ExportLine> lines;
    lines.reserve(texts.size());
    for (const QString &text : texts)
        lines.append({text, Kind::Plain});
    return lines;
}

void WriteTextBlocks(TextExport &text, const QList<ExportBlock> &blocks, const ExportLayout &layout,
                     const QString &footerLine) {
    for (qsizetype b = 0; b < blocks.size(); ++b) {
        const ExportBlock &block = blocks[b];
        if (b > 0)
            text.WriteFormFeed();
        if (!block.title.isEmpty()) {
            text.WriteLine(block.title);
            if (layout.textEmptyLineAfterTitle)
                text.WriteLine(QString());
        }
        for (const ExportLine &line : block.lines) {
            // Gap lines add nothing to a text file, not even an empty line.
            if (line.kind == Kind::Gap)
                continue;
            text.WriteLine(line.text);
            if (line.kind == Kind::Task && layout.textEmptyLineAfterTask)
                text.WriteLine(QString());
            // With this set a form feed follows every line, after any task's empty line, so each
            // entry lands on a page of its own.
            if (layout.textFormFeedAfterEachLine)
                text.WriteFormFeed();
        }
        text.WriteFooter(footerLine);
    }
}

void WritePdfBlocks(PdfExport &pdf, const QList<ExportBlock> &blocks, const ExportLayout &layout,
                    const QString &footerLine) {
    constexpr double X = PdfExport::Margin;
    for (qsizetype b = 0; b < blocks.size(); ++b) {
        const ExportBlock &block = blocks[b];
        if (b > 0)
            pdf.AddPage();
        double y = PdfExport::Margin;
        if (!block.title.isEmpty()) {
            pdf.SelectFont(layout.pdfTitleFace, layout.pdfTitleSize);
            pdf.WriteText(X, layout.pdfTitleY, block.title);
            // Below a title the first line starts at pdfFirstLine; untitled blocks start at the
            // margin.
            y = layout.pdfFirstLine;
        }
        for (const ExportLine &line : block.lines) {
            const bool styled = layout.pdfStyledKinds;
            if (line.kind == Kind::Heading && styled) {
                // Each branch selects its font itself, since the face left by the previous line or
                // the title would otherwise carry over.
                pdf.SelectFont(PdfFace::ArialBold, layout.pdfHeadingSize);
                pdf.WriteText(X, y, line.text);
            } else if (line.kind == Kind::Detail && styled) {
                pdf.SelectFont(PdfFace::ArialRegular, 12);
                pdf.WriteText(layout.pdfDetailX, y,
                              layout.pdfTrimDetails ? line.text.trimmed() : line.text);
            } else if (line.kind == Kind::Task) {
                pdf.SelectFont(PdfFace::ArialRegular, 12);
                // Tasks wrap at PdfWrapWidth characters, LineStep apart; then only pdfTaskGap is
                // added and the loop continues, skipping the common LineStep below.
                pdf.WriteWrapped(y, PdfWrapWidth, line.text, PdfExport::LineStep, X);
                y += layout.pdfTaskGap;
                pdf.CheckPage(y);
                continue;
            } else if (line.kind != Kind::Gap) {
                pdf.SelectFont(PdfFace::ArialRegular, 12);
                pdf.WriteText(X, y, line.text);
            }
            y += PdfExport::LineStep;
            pdf.CheckPage(y);
        }
        if (!block.pictures.isEmpty()) {
            pdf.DrawPictures(y, block.pictures);
            // After pictures the gap is added to y as it stood before DrawPictures, without taking
            // a LineStep back.
            pdf.WriteFooter(y + layout.pdfFooterGap, X, footerLine);
            continue;
        }
        // y already stands one LineStep below the last line, so subtracting it measures
        // pdfFooterGap from the last line itself: with the default gap of 9, a last line at 100
        // puts the footer at 109.
        pdf.WriteFooter(y + layout.pdfFooterGap - PdfExport::LineStep, X, footerLine);
    }
}

void PrintBlocks(PrintJob &job, const QList<ExportBlock> &blocks, const ExportLayout &layout,
                 const QString &footerLine) {
    constexpr int X = PrintJob::Margin;
    // The line height is read once, so the larger title and heading fonts do not change the step.
    const int step = job.lineHeight();
    for (qsizetype b = 0; b < blocks.size(); ++b) {
        const ExportBlock &block = blocks[b];
        if (b > 0)
            job.NewPage();
        int y = PrintJob::Margin;
        if (!block.title.isEmpty()) {
            job.SetFont(layout.printTitleSize, layout.printTitleBold);
            job.PrintText(X, y, block.title);
            // Two steps: the title line and an empty line below it.
            y += 2 * step;
        }
        job.SetFont(12);
        for (const ExportLine &line : block.lines) {
            const bool styled = layout.printStyledKinds;
            if (line.kind == Kind::Heading && styled) {
                // A heading gets an empty line first unless it is the block's very first output;
                // below a title y is already past the margin, so it gets one there too.
                if (y != PrintJob::Margin) {
                    y += step;
                    job.NextLineOrPage(y);
                }
                job.SetFont(layout.printHeadingSize, true);
                job.PrintText(X, y, line.text);
                job.SetFont(12);
            } else if (line.kind == Kind::Detail && styled) {
                job.PrintText(layout.printDetailX, y, line.text);
            } else if (line.kind == Kind::Task) {
                // Each wrapped part takes a step; the common step after the branch then leaves one
                // empty line after the task.
                for (const QString &part : job.WrapToWidth(line.text, job.pageWidth() - 2 * X)) {
                    job.PrintText(X, y, part);
                    y += step;
                    job.NextLineOrPage(y);
                }
            } else if (line.kind != Kind::Gap) {
                job.PrintText(X, y, line.text);
            }
            y += step;
            job.NextLineOrPage(y);
        }
        if (!block.pictures.isEmpty())
            job.PrintPictures(y, block.pictures);
        // The footer sits printFooterLines steps below y, which is already one step past the last
        // line: with a step of 50, a last line at 1000 puts it at 1100.
        job.PrintFooter(X, y + layout.printFooterLines * step, footerLine);
    }
}
