#pragma once

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

// The eight faces of the PDF exports: the "Times New Roman" and "Arial" roles, each regular,
// bold, italic and bold italic (Liberation Serif and Liberation Sans here).
enum class PdfFace {
    TimesRegular,
    TimesBold,
    TimesItalic,
    TimesBoldItalic,
    ArialRegular,
    ArialBold,
    ArialItalic,
    ArialBoldItalic,
};

// The lines `WriteWrapped` writes: each at most `width` characters, ended at the last space
// among characters width - 14 .. width (the space dropped), else after `width` characters.
// Characters, not UTF-16 units, are counted.
QStringList WrapPdfLines(const QString &text, int width);

// An A4 PDF document laid out in millimetres from the top left corner. Fonts are embedded as
// subsets, the document information is written as Unicode text. Saving writes beside the final
// name and renames, so a failed save never leaves half a file under the export's name.
class PdfExport {
public:
    static constexpr double PageWidth = 210;
    static constexpr double PageHeight = 297;
    static constexpr double Margin = 25;    // left text position, first line, bottom limit
    static constexpr double LineStep = 4.5; // one line of 12-point text

    PdfExport();
    ~PdfExport();
    PdfExport(const PdfExport &) = delete;
    PdfExport &operator=(const PdfExport &) = delete;

    // A new document with its information entries and its first page (Arial 12 selected).
    // False, with `error` set, when the document or its fonts cannot be made.
    bool Start(const QString &title, QString *error);
    bool isStarted() const;

    void AddPage();
    // Past the bottom limit (y > PageHeight - top): a new page and y := top. True when a page
    // was added.
    bool CheckPage(double &y, double top = Margin);
    void SelectFont(PdfFace face, double points);
    void WriteText(double x, double y, const QString &text);
    // The wrapped lines of `text` from (x, y), `step` apart, each checked against the page end;
    // y ends on the last line written.
    void WriteWrapped(double &y, int width, const QString &text, double step, double x);
    // The footer line in Times italic 8 at (x, y).
    void WriteFooter(double y, double x, const QString &footerLine);
    // `image` at one point per pixel, its lower edge at y.
    void DrawImage(double x, double y, const QImage &image);
    // The pictures one below the other at X 25, each at one point per pixel in a slot as high
    // as the first picture's pixels times 0.375 mm; a slot that would pass the bottom limit
    // goes to a new page. y ends on the last picture's lower edge.
    void DrawPictures(double &y, const QList<QImage> &pictures);

    int pageCount() const;
    // Writes the document and releases it. False, with `error` set, when it cannot be written.
    bool Save(const QString &fileName, QString *error);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};
