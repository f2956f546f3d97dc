#pragma once

#include <QFont>
#include <QImage>
#include <QLine>
#include <QList>
#include <QPainter>
#include <QRect>
#include <QString>
#include <QStringList>

class QPagedPaintDevice;

// One print run on a paged device (the chosen printer, or a PDF writer in tests), in device
// pixels from the top left corner with 250-pixel margins. Text is placed by the top of its line,
// as the export layouts measure it.
class PrintJob {
public:
    static constexpr int Margin = 250;

    explicit PrintJob(QPagedPaintDevice &device);
    ~PrintJob();
    PrintJob(const PrintJob &) = delete;
    PrintJob &operator=(const PrintJob &) = delete;

    // Starts the document in "Arial" 12 (Liberation Sans). False, with `error` set, when the
    // device refuses the job.
    bool Begin(QString *error);
    bool isActive() const;

    // The step of one 12-point line at the device's vertical resolution; fixed for the run.
    int lineHeight() const { return m_lineHeight; }
    int pageWidth() const;
    int pageHeight() const;

    // Past the bottom limit (y > page height - margin): a new page and y := margin. True when
    // a page was added.
    bool NextLineOrPage(int &y, int margin = Margin);
    void NewPage();

    void SetFont(int points, bool bold = false, bool italic = false);
    // A font of the user's choice (the timetable prints' fonts).
    void SetFont(const QFont &font);
    const QFont &font() const { return m_font; }
    // The device's vertical resolution in dots per inch.
    int resolutionY() const;
    // The height of a line of text in the current font.
    int TextHeight() const;
    void PrintText(int x, int y, const QString &text);
    int TextWidth(const QString &text) const;
    // `text` in lines no wider than `width` pixels in the current font, broken at blanks (a
    // word wider than that on its own is broken between characters).
    QStringList WrapToWidth(const QString &text, int width) const;
    // The footer line in 8-point italic; the next block sets its own font again.
    void PrintFooter(int x, int y, const QString &footerLine);
    void SetPenWidth(int width);
    void DrawRect(const QRect &rect);
    void DrawLine(const QLine &line);
    void DrawImage(const QRect &target, const QImage &image);
    // Pictures below the line at y, after an empty line, enlarged by the whole factor that
    // fits two of them side by side: the first centred on a row of its own, the others two
    // by two in the rows below, 20 pixels apart. A row that would pass the bottom margin
    // starts a new page. Returns where each picture went; y ends 20 pixels below the last row.
    QList<QRect> PrintPictures(int &y, const QList<QImage> &pictures);

    int pageCount() const { return m_pages; }
    // Ends the document, which sends the job. False, with `error` set, when it failed.
    bool End(QString *error);

private:
    QPagedPaintDevice &m_device;
    QPainter m_painter;
    QFont m_font;
    int m_lineHeight = 0;
    int m_pages = 0;
};

// The frames and lines of the name list's signature grid on one page: the names' column from
// `top` (the first name line of the page) to `bottom` (below the last), `widest` pixels wide,
// then as many empty 150-pixel columns as fit before the page's right margin (never fewer than 0).
struct SignatureGrid {
    int columns = 0;
    QRect outer;
    QRect inner;
    QList<QLine> lines;
};
SignatureGrid SignatureGridFor(int pageWidth, int widest, int lineHeight, int top, int bottom);
