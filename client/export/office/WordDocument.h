#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>

#include <array>

// The values the word-processor calls take, named as its object model names them.
namespace wd {
constexpr int PaperA4 = 7;
constexpr int Portrait = 0;
constexpr int Landscape = 1;
constexpr int AlignLeft = 0; // paragraphs and tab stops
constexpr int AlignCenter = 1;
constexpr int AlignRight = 2;
constexpr int AlignJustify = 3;
constexpr int TabLeft = 0;
constexpr int TabCenter = 1;
constexpr int TabRight = 2;
constexpr int LeaderNone = 0;
constexpr int LeaderDots = 1;
constexpr int LineSpaceSingle = 0;
constexpr int LineSpace1pt5 = 1;
constexpr int LineSpaceDouble = 2;
constexpr int StoryEnd = 6;  // the end-key move
constexpr int PageBreak = 7; // the break inserted
constexpr int LineStyleNone = 0;
constexpr int LineStyleSingle = 1;
constexpr int LineStyleDouble = 7;
constexpr int LineWidth050pt = 4;
constexpr int LineWidth075pt = 6;
constexpr int LineWidth150pt = 12;
constexpr int BorderTop = -1;
constexpr int BorderLeft = -2;
constexpr int BorderBottom = -3;
constexpr int BorderRight = -4;
constexpr int BorderHorizontal = -5;
constexpr int BorderVertical = -6;
constexpr int CellAlignTop = 0;
constexpr int CellAlignCenter = 1;
constexpr int CellAlignBottom = 3;
} // namespace wd

struct WordRunFormat {
    QString fontName = QStringLiteral("Times New Roman");
    double size = 12;
    bool bold = false;
    bool italic = false;
    bool operator==(const WordRunFormat &) const = default;
};

struct WordTabStop {
    double points = 0;
    int alignment = wd::TabLeft;
    int leader = wd::LeaderNone;
    bool operator==(const WordTabStop &) const = default;
};

struct WordParagraphFormat {
    int alignment = wd::AlignLeft;
    int lineSpacing = wd::LineSpaceSingle;
    double spaceBefore = 0; // points
    double spaceAfter = 0;  // points
    QList<WordTabStop> tabs;
    bool operator==(const WordParagraphFormat &) const = default;
};

// A stretch of text in one format, a page break, or a picture.
struct WordRun {
    enum class Kind { Text, PageBreak, Picture };
    Kind kind = Kind::Text;
    QString text;    // tabs are kept as '\t'
    int picture = 0; // 1-based number in the document's pictures
    WordRunFormat format;
};

struct WordParagraph {
    QList<WordRun> runs;
    WordParagraphFormat format;
    QString text() const; // the texts of the runs, page breaks and pictures left out
};

struct WordBorder {
    int lineStyle = wd::LineStyleNone;
    int width = wd::LineWidth050pt; // eighths of a point
    unsigned colour = 0;            // $00BBGGRR
    bool operator==(const WordBorder &) const = default;
};

// The four sides of a cell or the six borders of a table: top, left, bottom, right,
// horizontal inside, vertical inside.
using WordBorders = std::array<WordBorder, 6>;

struct WordCell {
    QString text;
    int alignment = wd::AlignLeft;
    int verticalAlignment = wd::CellAlignTop;
    WordRunFormat format;
    WordBorders borders; // set on the cell itself; inside ones unused
    std::array<bool, 4> bordersSet{};
};

struct WordTable {
    int rows = 0;
    int columns = 0;
    QList<QList<WordCell>> cells; // [row][column]
    QList<double> widthsMm;       // 0: an equal share of what the others leave
    double paddingMm = -1;        // each cell's left and right padding; < 0: the default
    WordBorders borders;
    // The cells' paragraphs take the paragraph format (tab stops, spacing) in force where the
    // table was added; their alignment is each cell's own.
    WordParagraphFormat paragraph;
};

struct WordPicture {
    QByteArray png;
    int widthPx = 0;
    int heightPx = 0;
};

// A paragraph or a table of the document's body.
struct WordBlock {
    bool isTable = false;
    WordParagraph paragraph;
    int table = 0; // 1-based number in the document's tables
};

// The word processor of the exports: every call a dialog's layout makes, applied to a
// document held in memory and written as a .docx file when the export finishes. Like the word
// processor's own selection, typing and formatting act at the end of the document; tables are
// filled cell by cell through their numbers.
class WordDocument {
public:
    WordDocument();

    // The file is written without showing anything; kept so layouts read in their own order.
    void SetVisible(bool visible) { m_visible = visible; }
    bool visible() const { return m_visible; }
    // A new, empty document (A4 portrait, one empty paragraph).
    void NewDocument();
    void PageSetup(int paper, int orientation);

    // Text typed into the current paragraph; a line break in `text` starts a new paragraph.
    void TypeText(const QString &text);
    void TypeParagraph(int count = 1);
    // Typing always goes to the end of the document, which is where this moves the selection.
    void EndKey(int unit = wd::StoryEnd);
    void InsertBreak(int kind = wd::PageBreak);

    void Bold(bool on);
    void Italic(bool on);
    void Font(const QString &name, double size);
    void FontSize(double size);
    void ParagraphAlignment(int alignment);
    // `before` and `after` in tenths of a millimetre.
    void Spacing(int rule, double before, double after);
    // `position` in tenths of a millimetre.
    void TabStop(double position, int alignment, int leader);
    // The picture at the insertion point, in the paragraph's alignment.
    void PastePicture(const QImage &picture);

    // A table of `rows` x `columns` empty cells before the current paragraph; its number (from
    // 1), or 0 when it would have no row or no column (nothing is added then).
    int AddTable(int columns, int rows);
    // Appends `text` to the cell's text. Rows and columns count from 1.
    void CellText(int table, int column, const QString &text, int row);
    void ColumnWidth(int table, int column, double mm);
    // The room left and right of every cell's text (the word processor's default is 1.9 mm).
    void TablePadding(int table, double mm);
    void TableBorders(int table, int border, unsigned colour, int width, int lineStyle);
    void ColumnBorders(int table, int column, int border, unsigned colour, int width,
                       int lineStyle);
    void RowBorders(int table, int row, int border, unsigned colour, int width, int lineStyle);
    void CellAlignment(int table, int column, int alignment, int row);
    void CellVerticalAlignment(int table, int column, int alignment, int row);
    void CellFont(int table, int column, int row, bool bold, double size);

    int paper() const { return m_paper; }
    int orientation() const { return m_orientation; }
    const QList<WordBlock> &body() const { return m_body; }
    const QList<WordTable> &tables() const { return m_tables; }
    const QList<WordPicture> &pictures() const { return m_pictures; }
    const WordRunFormat &runFormat() const { return m_run; }
    // The text width of the page in millimetres (the page less its margins).
    double textWidthMm() const;

private:
    WordParagraph &paragraph();
    WordCell *cellAt(int table, int column, int row);
    void setCellBorder(WordCell &cell, int border, const WordBorder &line);

    bool m_visible = false;
    int m_paper = wd::PaperA4;
    int m_orientation = wd::Portrait;
    QList<WordBlock> m_body;
    QList<WordTable> m_tables;
    QList<WordPicture> m_pictures;
    WordRunFormat m_run;
};
