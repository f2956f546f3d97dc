/*
 * Holds a word-processor document in memory: a body of blocks, each either a paragraph or the
 * 1-based number of a table, plus lists of tables and pictures that blocks and runs refer to by
 * number. Typed text goes into runs of the body's last paragraph, using the run format that Bold,
 * Italic, Font and FontSize set for what is typed next. Paragraph calls change the last
 * paragraph's format, and TypeParagraph copies that format forward. AddTable inserts its block
 * just before the last paragraph, so the shown calls keep the body ending in a paragraph. Table
 * calls take the number AddTable returned and ignore out-of-range tables, columns or rows.
 */
#include "export/office/WordDocument.h"

#include <QBuffer>

namespace {

// Converts tenths of a millimetre to points (28.35 points per cm): 80 becomes 22.68 points, which
// is 8 mm.
constexpr double PointsPerTenthMm = 28.35 / 100;
constexpr double A4ShortMm = 210;
constexpr double A4LongMm = 297;
// A margin on each side, so the text is 160 mm wide in portrait and 247 mm in landscape.
constexpr double MarginMm = 25;

} // namespace

// Only text runs count, so page breaks and pictures add nothing to the result.
QString WordParagraph::text() const {
    QString all;
    for (const WordRun &run : runs)
        if (run.kind == WordRun::Kind::Text)
            all += run.text;
    return all;
}

WordDocument::WordDocument() {
    NewDocument();
}

// Restarts at A4 portrait with one empty paragraph; table and picture numbers start over from 1.
void WordDocument::NewDocument() {
    m_paper = wd::PaperA4;
    m_orientation = wd::Portrait;
    m_body = {WordBlock{}};
    m_tables.clear();
    m_pictures.clear();
    m_run = WordRunFormat();
}

void WordDocument::PageSetup(int paper, int orientation) {
    // Only A4 is offered; other paper sizes keep it.
    m_paper = paper == wd::PaperA4 ? paper : wd::PaperA4;
    // Any orientation other than landscape becomes portrait.
    m_orientation = orientation == wd::Landscape ? wd::Landscape : wd::Portrait;
}

double WordDocument::textWidthMm() const {
    return (m_orientation == wd::Landscape ? A4LongMm : A4ShortMm) - 2 * MarginMm;
}

WordParagraph &WordDocument::paragraph() {
    // The body always ends in a paragraph: a table is added before it.
    return m_body.last().paragraph;
}

// Both "\r\n" and a lone "\r" count as one line break. For example, "a\r\n\r\nb" splits into "a",
// "" and "b": "a" stays in the current paragraph, two new paragraphs follow, and "b" goes into the
// second of them. An empty line adds no run.
void WordDocument::TypeText(const QString &text) {
    QString normalised = text;
    normalised.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    normalised.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QStringList lines = normalised.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            TypeParagraph();
        if (lines[i].isEmpty())
            continue;
        WordParagraph &current = paragraph();
        // Text in the same format joins the last run, so a paragraph does not pile up runs that
        // look the same.
        if (!current.runs.isEmpty() && current.runs.last().kind == WordRun::Kind::Text &&
            current.runs.last().format == m_run) {
            current.runs.last().text += lines[i];
        } else {
            WordRun run;
            run.text = lines[i];
            run.format = m_run;
            current.runs.append(run);
        }
    }
}

// A count of 0 or less adds nothing. Each new paragraph takes the previous paragraph's format
// (spacing, tabs, alignment) but none of its runs.
void WordDocument::TypeParagraph(int count) {
    for (int i = 0; i < count; ++i) {
        WordBlock next;
        next.paragraph.format = paragraph().format;
        m_body.append(next);
    }
}

void WordDocument::EndKey(int /*unit*/) {
    // The insertion point is always at the end of the story here.
}

void WordDocument::InsertBreak(int kind) {
    // Only page breaks are recorded; other break kinds are ignored.
    if (kind != wd::PageBreak)
        return;
    WordRun run;
    run.kind = WordRun::Kind::PageBreak;
    run.format = m_run;
    paragraph().runs.append(run);
}

void WordDocument::Bold(bool on) {
    m_run.bold = on;
}

void WordDocument::Italic(bool on) {
    m_run.italic = on;
}

void WordDocument::Font(const QString &name, double size) {
    m_run.fontName = name;
    FontSize(size);
}

// A size outside 1 to 1638 keeps the previous size. Font still sets the name in that case.
void WordDocument::FontSize(double size) {
    if (size >= 1 && size <= 1638)
        m_run.size = size;
}

void WordDocument::ParagraphAlignment(int alignment) {
    paragraph().format.alignment = alignment;
}

// The space before and after is given in tenths of a millimetre and stored in points. The
// line-spacing rule is stored as given.
void WordDocument::Spacing(int rule, double before, double after) {
    WordParagraphFormat &format = paragraph().format;
    format.lineSpacing = rule;
    format.spaceBefore = before * PointsPerTenthMm;
    format.spaceAfter = after * PointsPerTenthMm;
}

// TimetableDocument's stops at 80 and 100 become 22.68 and 28.35 points. The list stays sorted by
// position.
void WordDocument::TabStop(double position, int alignment, int leader) {
    WordParagraphFormat &format = paragraph().format;
    const WordTabStop stop{position * PointsPerTenthMm, alignment, leader};
    // A stop at a position already set replaces it, as the word processor's list does.
    format.tabs.removeIf(
        [&stop](const WordTabStop &other) { return qAbs(other.points - stop.points) < 0.01; });
    format.tabs.append(stop);
    std::sort(format.tabs.begin(), format.tabs.end(),
              [](const WordTabStop &a, const WordTabStop &b) { return a.points < b.points; });
}

void WordDocument::PastePicture(const QImage &picture) {
    if (picture.isNull())
        return;
    WordPicture stored;
    QBuffer buffer(&stored.png);
    buffer.open(QIODevice::WriteOnly);
    // If the PNG cannot be encoded, nothing is added and no picture number is used up.
    if (!picture.save(&buffer, "PNG"))
        return;
    stored.widthPx = picture.width();
    stored.heightPx = picture.height();
    m_pictures.append(stored);
    WordRun run;
    run.kind = WordRun::Kind::Picture;
    // The run refers to the picture by its 1-based position in the list.
    run.picture = int(m_pictures.size());
    run.format = m_run;
    paragraph().runs.append(run);
}

// Returns 0 for a table with no columns or no rows; callers treat 0 as no table. New cells start
// in the current run format and the paragraph's alignment.
int WordDocument::AddTable(int columns, int rows) {
    if (columns < 1 || rows < 1)
        return 0;
    WordTable table;
    table.rows = rows;
    table.columns = columns;
    WordCell empty;
    empty.format = m_run;
    empty.alignment = paragraph().format.alignment;
    table.cells = QList<QList<WordCell>>(rows, QList<WordCell>(columns, empty));
    table.widthsMm = QList<double>(columns, 0);
    table.paragraph = paragraph().format;
    // A new table is framed by single thin lines everywhere.
    for (WordBorder &border : table.borders)
        border = WordBorder{wd::LineStyleSingle, wd::LineWidth050pt, 0};
    m_tables.append(table);
    // A table takes the place of an empty paragraph; after text it starts on a paragraph of
    // its own. Either way a paragraph follows it.
    if (!paragraph().runs.isEmpty())
        TypeParagraph();
    WordBlock block;
    block.isTable = true;
    block.table = int(m_tables.size());
    // The block goes before the last paragraph. After text, that paragraph is the new empty one,
    // so the table sits between the text and the place where typing goes on.
    m_body.insert(m_body.size() - 1, block);
    return block.table;
}

// Takes the column before the row. Returns null for any table, column or row out of range.
WordCell *WordDocument::cellAt(int table, int column, int row) {
    if (table < 1 || table > m_tables.size())
        return nullptr;
    WordTable &t = m_tables[table - 1];
    if (row < 1 || row > t.rows || column < 1 || column > t.columns)
        return nullptr;
    return &t.cells[row - 1][column - 1];
}

void WordDocument::CellText(int table, int column, const QString &text, int row) {
    // Appends to the cell's existing text, so repeated calls concatenate.
    if (WordCell *cell = cellAt(table, column, row))
        cell->text += text;
}

void WordDocument::ColumnWidth(int table, int column, double mm) {
    // Widths of zero or less are ignored, and so is a column outside the table.
    if (table < 1 || table > m_tables.size() || mm <= 0)
        return;
    WordTable &t = m_tables[table - 1];
    if (column >= 1 && column <= t.columns)
        t.widthsMm[column - 1] = mm;
}

void WordDocument::TablePadding(int table, double mm) {
    if (table >= 1 && table <= m_tables.size() && mm >= 0)
        m_tables[table - 1].paddingMm = mm;
}

void WordDocument::TableBorders(int table, int border, unsigned colour, int width, int lineStyle) {
    // Border codes -1 to -6 map to slots 0 to 5 (-1 to 0, -6 to 5). Any other code is ignored.
    if (table < 1 || table > m_tables.size() || border > -1 || border < -6)
        return;
    m_tables[table - 1].borders[size_t(-border - 1)] = WordBorder{lineStyle, width, colour};
}

void WordDocument::setCellBorder(WordCell &cell, int border, const WordBorder &line) {
    // Cells take only codes -1 to -4. bordersSet records which sides were set on the cell itself.
    if (border > -1 || border < -4)
        return;
    const size_t side = size_t(-border - 1);
    cell.borders[side] = line;
    cell.bordersSet[side] = true;
}

void WordDocument::ColumnBorders(int table, int column, int border, unsigned colour, int width,
                                 int lineStyle) {
    if (table < 1 || table > m_tables.size())
        return;
    // If the column is out of range, cellAt returns null for every row and nothing changes.
    for (int row = 1; row <= m_tables[table - 1].rows; ++row)
        if (WordCell *cell = cellAt(table, column, row))
            setCellBorder(*cell, border, WordBorder{lineStyle, width, colour});
}

void WordDocument::RowBorders(int table, int row, int border, unsigned colour, int width,
                              int lineStyle) {
    if (table < 1 || table > m_tables.size())
        return;
    for (int column = 1; column <= m_tables[table - 1].columns; ++column)
        if (WordCell *cell = cellAt(table, column, row))
            setCellBorder(*cell, border, WordBorder{lineStyle, width, colour});
}

void WordDocument::CellAlignment(int table, int column, int alignment, int row) {
    if (WordCell *cell = cellAt(table, column, row))
        cell->alignment = alignment;
}

void WordDocument::CellVerticalAlignment(int table, int column, int alignment, int row) {
    if (WordCell *cell = cellAt(table, column, row))
        cell->verticalAlignment = alignment;
}

void WordDocument::CellFont(int table, int column, int row, bool bold, double size) {
    if (WordCell *cell = cellAt(table, column, row)) {
        cell->format.bold = bold;
        // Bold is always set. A size below 1 leaves the cell's size as it was.
        if (size >= 1)
            cell->format.size = size;
    }
}
