/*
 * Draws one print run onto a paged device through a single QPainter, in device pixels, with text
 * placed by the top of its line. Begin opens the painter and sets the line height, pen and font.
 * The drawing methods do nothing while the painter is inactive, so calls before Begin or after End
 * leave no mark. Layout code keeps its own y and passes it by reference to NextLineOrPage or
 * PrintPictures, which move it to the top margin of a new page once it passes the bottom margin.
 */
#include "export/PrintJob.h"

#include "base/TextCut.h"

#include <QPagedPaintDevice>

#include <algorithm>
#include <cstdlib>

PrintJob::PrintJob(QPagedPaintDevice &device) : m_device(device) {}

PrintJob::~PrintJob() {
    if (m_painter.isActive())
        m_painter.end();
}

bool PrintJob::Begin(QString *error) {
    if (!m_painter.begin(&m_device)) {
        if (error)
            *error = QStringLiteral("A nyomtatás nem indítható el.");
        return false;
    }
    m_pages = 1;
    // Twelve points at the device's vertical resolution, e.g. 600 dpi gives 12 * 600 / 72 = 100
    // pixels; SetFont never changes it afterwards.
    m_lineHeight = std::abs(12 * m_device.logicalDpiY() / 72);
    m_painter.setBackgroundMode(Qt::TransparentMode);
    m_painter.setPen(QPen(Qt::black, 1));
    SetFont(12);
    return true;
}

bool PrintJob::isActive() const {
    return m_painter.isActive();
}

int PrintJob::pageWidth() const {
    return m_device.width();
}

int PrintJob::pageHeight() const {
    return m_device.height();
}

// Only a y beyond the limit counts: with page height 7000 and margin 250, y = 6750 stays and y =
// 6751 starts a new page.
bool PrintJob::NextLineOrPage(int &y, int margin) {
    if (y <= pageHeight() - margin)
        return false;
    NewPage();
    y = margin;
    return true;
}

void PrintJob::NewPage() {
    // A page is counted only when the device has accepted the new page.
    if (m_painter.isActive() && m_device.newPage())
        ++m_pages;
}

void PrintJob::SetFont(int points, bool bold, bool italic) {
    m_font = QFont(QStringLiteral("Liberation Sans"));
    m_font.setPointSize(points);
    m_font.setBold(bold);
    m_font.setItalic(italic);
    if (m_painter.isActive())
        m_painter.setFont(m_font);
}

void PrintJob::SetFont(const QFont &font) {
    m_font = font;
    if (m_painter.isActive())
        m_painter.setFont(m_font);
}

int PrintJob::resolutionY() const {
    return m_device.logicalDpiY();
}

int PrintJob::TextHeight() const {
    return m_painter.isActive() ? m_painter.fontMetrics().height() : 0;
}

void PrintJob::PrintText(int x, int y, const QString &text) {
    if (!m_painter.isActive() || text.isEmpty())
        return;
    // drawText expects the baseline, so the ascent is added to turn the top-of-line y into it.
    m_painter.drawText(QPoint(x, y + m_painter.fontMetrics().ascent()), text);
}

int PrintJob::TextWidth(const QString &text) const {
    return m_painter.isActive() ? m_painter.fontMetrics().horizontalAdvance(text) : 0;
}

QStringList PrintJob::WrapToWidth(const QString &text, int width) const {
    QStringList lines;
    QString line;
    // With an inactive painter TextWidth is 0, so every word fits and the text comes back as a
    // single line.
    const auto fits = [&](const QString &candidate) { return TextWidth(candidate) <= width; };
    for (const QString &word : text.split(QLatin1Char(' '))) {
        const QString joined = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (fits(joined)) {
            line = joined;
            continue;
        }
        if (!line.isEmpty())
            lines.append(line);
        line = word;
        // A word too wide for a line of its own goes out character by character.
        // A character outside the Basic Multilingual Plane is two units and is never split,
        // even when it alone is wider than the line.
        while (!fits(line) && textcut::CharacterCount(line) > 1) {
            // Shortens the piece from its end until it fits, stopping at one unit; that prefix
            // becomes a line of its own and the remainder goes round the loop again.
            qsizetype cut = line.size() - 1;
            while (cut > 1 && !fits(line.left(cut)))
                --cut;
            // A cut right after a high surrogate would split a pair, so it moves one unit back, or
            // forward to 2 when only the pair's first unit was left.
            if (line.at(cut - 1).isHighSurrogate())
                cut += cut > 1 ? -1 : 1;
            lines.append(line.left(cut));
            line = line.mid(cut);
        }
    }
    // The last line is always appended, even when it is empty.
    lines.append(line);
    return lines;
}

void PrintJob::PrintFooter(int x, int y, const QString &footerLine) {
    // Ends in 8-point plain, not in the font that was in use before the footer.
    SetFont(8, false, true);
    PrintText(x, y, footerLine);
    SetFont(8);
}

void PrintJob::SetPenWidth(int width) {
    m_painter.setPen(QPen(Qt::black, width));
}

void PrintJob::DrawRect(const QRect &rect) {
    if (m_painter.isActive())
        m_painter.drawRect(rect);
}

void PrintJob::DrawLine(const QLine &line) {
    if (m_painter.isActive())
        m_painter.drawLine(line);
}

void PrintJob::DrawImage(const QRect &target, const QImage &image) {
    if (m_painter.isActive() && !image.isNull())
        m_painter.drawImage(target, image);
}

QList<QRect> PrintJob::PrintPictures(int &y, const QList<QImage> &pictures) {
    QList<QRect> placed;
    if (pictures.isEmpty())
        return placed;
    constexpr int Gap = 20;
    y += m_lineHeight;
    const int half = (pageWidth() - Margin) / 2;
    // At least the pictures' own size: a coarse device must not shrink them to nothing.
    const int factor = std::max(1, half / std::max(1, pictures.first().width()));
    // Each row goes to a new page when its lowest picture would pass the bottom margin.
    const auto placeRow = [&](int top, const QList<int> &lefts, qsizetype from) {
        int height = 0;
        for (qsizetype i = 0; i < lefts.size(); ++i)
            height = std::max(height, pictures[from + i].height() * factor);
        int bottom = top + height;
        // The row's bottom is tested, not its top; a row moved to a new page starts at the top
        // margin.
        if (NextLineOrPage(bottom))
            top = Margin;
        for (qsizetype i = 0; i < lefts.size(); ++i) {
            const QImage &picture = pictures[from + i];
            const QRect target(lefts[i], top, picture.width() * factor, picture.height() * factor);
            DrawImage(target, picture);
            placed.append(target);
        }
        return top + height;
    };
    int bottom = placeRow(y, {half / 2 + Margin}, 0);
    // Pictures 1 and 2 share a row, then 3 and 4, and so on; an odd last picture sits alone at the
    // left margin.
    for (qsizetype next = 1; next < pictures.size(); next += 2) {
        QList<int> lefts{Margin};
        if (next + 1 < pictures.size())
            lefts.append(half + Margin);
        bottom = placeRow(bottom + Gap, lefts, next);
    }
    y = bottom + Gap;
    return placed;
}

bool PrintJob::End(QString *error) {
    if (!m_painter.isActive()) {
        if (error)
            *error = QStringLiteral("A nyomtatás nem fejezhető be.");
        return false;
    }
    if (m_painter.end())
        return true;
    if (error)
        *error = QStringLiteral("A nyomtatás nem fejezhető be.");
    return false;
}

// Example: page width 4960 and widest 1000 give (4960 - 1000 - 500) / 150 = 23 columns and a right
// edge at 23 * 150 + 1000 + 250 = 4700; the outer frame lies 14 pixels outside the inner one on
// every side.
SignatureGrid SignatureGridFor(int pageWidth, int widest, int lineHeight, int top, int bottom) {
    constexpr int ColumnWidth = 150;
    constexpr int Gap = 14;
    SignatureGrid grid;
    widest = std::max(widest, 1);
    grid.columns = std::max(0, (pageWidth - widest - 2 * PrintJob::Margin) / ColumnWidth);
    const int left = PrintJob::Margin;
    const int right = grid.columns * ColumnWidth + widest + PrintJob::Margin;
    grid.inner = QRect(QPoint(left, top), QPoint(right, bottom));
    grid.outer = QRect(QPoint(left - Gap, top - Gap), QPoint(right + Gap, bottom + Gap));
    for (int k = 0; k < grid.columns; ++k) {
        const int x = k * ColumnWidth + widest + PrintJob::Margin;
        grid.lines.append(QLine(x, top, x, bottom));
    }
    // Draws a rule every lineHeight from top while y < bottom + lineHeight, so the last rule may
    // fall on or just below bottom; a non-positive lineHeight draws no rules.
    for (int y = top; lineHeight > 0 && y < bottom + lineHeight; y += lineHeight)
        grid.lines.append(QLine(left, y, right, y));
    return grid;
}
