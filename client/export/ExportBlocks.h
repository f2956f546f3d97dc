#pragma once

#include "export/PdfExport.h"

#include <QImage>
#include <QList>
#include <QString>

class PrintJob;
class TextExport;

// What an export writes, independent of the target: blocks (a group, a log, a whole list), each
// with an optional title line and its lines. The text, PDF and print writers below lay them out
// the way each dialog asks for (its ExportLayout).
struct ExportLine {
    enum class Kind {
        Plain,
        Heading, // a day or section heading of the absences and at-risk lists
        Detail,  // an indented detail row under a heading
        Task,    // a long homework task text, wrapped to the page
        Gap,     // an empty row: an empty step on paper, nothing in a text file
    };
    QString text;
    Kind kind = Kind::Plain;
};

struct ExportBlock {
    QString title; // empty: the block has no title line
    QList<ExportLine> lines;
    QList<QImage> pictures; // charts after the lines (paper, PDF and document)
};

// One line of each of `texts`, all Plain.
QList<ExportLine> PlainLines(const QStringList &texts);

struct ExportLayout {
    // Text file
    bool textEmptyLineAfterTitle = true;
    bool textFormFeedAfterEachLine = false; // a list with every entry on a page of its own
    bool textEmptyLineAfterTask = true;

    // PDF (millimetres)
    PdfFace pdfTitleFace = PdfFace::ArialRegular;
    double pdfTitleSize = 12;
    double pdfTitleY = PdfExport::Margin;
    double pdfFirstLine = 25 + 9; // where the first line goes below a title (Y of the title: 25)
    double pdfFooterGap = 9;      // from the last line to the footer
    bool pdfStyledKinds = false;  // headings and details in their own faces and places
    double pdfHeadingSize = 12;
    double pdfDetailX = 28;
    bool pdfTrimDetails = false; // details without their leading blanks (absences)
    double pdfTaskGap = 9;       // after a wrapped task text

    // Printer (device pixels)
    int printTitleSize = 12;
    bool printTitleBold = false;
    int printFooterLines = 1;      // the footer's distance below the last line, in lines
    bool printStyledKinds = false; // bold headings after an empty line, indented details
    int printHeadingSize = 13;
    int printDetailX = 300;
};

// Each block: its title, an empty line, its lines, the footer; a form-feed line between blocks.
void WriteTextBlocks(TextExport &text, const QList<ExportBlock> &blocks, const ExportLayout &layout,
                     const QString &footerLine);
// Each block from the top of a page of its own (the document's first page for the first one).
void WritePdfBlocks(PdfExport &pdf, const QList<ExportBlock> &blocks, const ExportLayout &layout,
                    const QString &footerLine);
// Each block from the top of a page of its own.
void PrintBlocks(PrintJob &job, const QList<ExportBlock> &blocks, const ExportLayout &layout,
                 const QString &footerLine);
