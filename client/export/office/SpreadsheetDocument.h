#pragma once

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

#include <map>
#include <utility>
#include <vector>

// "A".."Z" for 1..26, two letters up to 256 ("IV"), "XX" for anything else: the column names
// of the workbooks the exports have always made.
QString ColumnLetters(int column);
// The name of any column a workbook can hold (1 -> "A", 257 -> "IW", 16384 -> "XFD"); empty
// outside that range.
QString ColumnName(int column);

// The values the spreadsheet calls take, named as the spreadsheet's object model names them.
namespace xl {
constexpr int Center = -4108; // horizontal alignment
constexpr int Left = -4131;   // horizontal alignment
constexpr int Right = -4152;  // horizontal alignment
constexpr int Top = -4160;    // vertical alignment (Center serves both)
constexpr int Bottom = -4107; // vertical alignment
constexpr int Double = -4119; // line style
constexpr int Continuous = 1; // line style
constexpr int LineStyleNone = -4142;
constexpr int Thin = 2;       // border weight
constexpr int Medium = -4138; // border weight
constexpr int Thick = 4;      // border weight
constexpr int EdgeLeft = 7;
constexpr int EdgeTop = 8;
constexpr int EdgeBottom = 9;
constexpr int EdgeRight = 10;
constexpr int InsideVertical = 11;
constexpr int InsideHorizontal = 12;
constexpr int OpenXmlWorkbook = 51; // the save format
constexpr int Portrait = 1;         // page orientation
constexpr int Landscape = 2;        // page orientation
} // namespace xl

struct ExcelBorder {
    int lineStyle = xl::LineStyleNone;
    int weight = xl::Thin;
    unsigned colour = 0; // $00BBGGRR
    bool operator==(const ExcelBorder &) const = default;
};

// The look of a cell (or of a column, or of a whole sheet).
struct ExcelStyle {
    QString fontName = QStringLiteral("Calibri");
    double fontSize = 11;
    bool bold = false;
    bool italic = false;
    int horizontalAlignment = 0; // 0: general
    int verticalAlignment = 0;   // 0: the spreadsheet's own (bottom)
    bool wrapText = false;       // long texts and line feeds wrap inside the column
    QString numberFormat;        // empty: general; "@": text
    ExcelBorder left, right, top, bottom;
    bool operator==(const ExcelStyle &) const = default;
};

struct ExcelCell {
    enum class Kind { Empty, Text, Number };
    Kind kind = Kind::Empty;
    QString text;
    double number = 0;
    ExcelStyle style;
};

// A selection: a block of cells, whole columns, or every cell of the sheet. Rows and columns
// count from 1.
struct ExcelRange {
    enum class Shape { Cells, Columns, All };
    Shape shape = Shape::Cells;
    int top = 1, left = 1, bottom = 1, right = 1;
    bool valid = true;
};
// "A1", "B2:O15", "B:L", "N:N"; `valid` false for anything else.
ExcelRange ParseExcelRange(const QString &text);

struct ExcelSheet {
    QString name;
    std::map<std::pair<int, int>, ExcelCell> cells; // (row, column)
    std::map<int, double> widths;                   // column -> width in characters
    std::map<int, ExcelStyle> columnStyles;
    ExcelStyle sheetStyle; // what "select all" formatted
    QList<QRect> merges;   // x: column, y: row
    ExcelRange selection;
    // Printed on A4 in `orientation`, shrunk to fit `pagesWide` pages across and `pagesTall`
    // down (0: as many as it takes): a sheet is never split across a page's width.
    int orientation = xl::Portrait;
    int pagesWide = 1;
    int pagesTall = 0;
    int titleRowFirst = 0; // the rows printed at the top of every page (0: none)
    int titleRowLast = 0;

    // The last row and column holding a cell (0 when none).
    int lastRow() const;
    int lastColumn() const;
    const ExcelCell *cell(int row, int column) const;
};

// The spreadsheet program of the exports: every call a dialog's layout makes, applied to a
// workbook held in memory and written as an .xlsx file when the export finishes. The calls
// keep the spreadsheet's own order of work: a selection first, then what is done to it.
class SpreadsheetDocument {
public:
    // A new workbook starts with the sheets a fresh spreadsheet program gives it.
    static constexpr int DefaultNewSheets = 3;
    explicit SpreadsheetDocument(int newWorkbookSheets = DefaultNewSheets);

    // The file is written without showing anything; kept so layouts read in their own order.
    void SetVisible(bool visible) { m_visible = visible; }
    bool visible() const { return m_visible; }
    // A new, empty workbook of `newWorkbookSheets` sheets ("Munka1", ...).
    void AddWorkbook();

    int SheetCount() const { return int(m_sheets.size()); }
    // A new sheet after the last one; it becomes the active sheet.
    void AddSheetAtEnd();
    void SelectSheet(int number);
    // False (nothing deleted) for a number out of range or the workbook's only sheet.
    bool DeleteSheet(int number);
    // Sheet names are held to what a workbook allows: no []:*?/\, at most 31 characters, not
    // empty, unique in the workbook.
    void NameSheet(int number, const QString &name);
    // Sheets 1, 2, ... take `names` in order under the same rules, each made unique against
    // the sheets named before it, not against what the sheets were called until now.
    void NameSheets(const QStringList &names);
    int activeSheet() const { return m_active; }

    // width >= 0: the width in characters; width < 0: fitted to the cells' texts as they are.
    void ColumnWidth(const QString &columns, double width);
    // An empty text writes nothing. A text is always a text, never a formula.
    void CellText(int row, int column, const QString &text);
    void CellNumber(int row, int column, double number);

    void SelectRange(const QString &range);
    void SelectCell(int row, int column);
    void SelectAll();

    // What these set applies to the selection.
    void FontName(const QString &name);
    void FontSize(double size);
    void Font(bool bold, bool italic, double size);
    void Bold(bool bold);
    void Italic(bool italic);
    void HorizontalAlignment(int alignment);
    void VerticalAlignment(int alignment);
    void WrapText(bool wrap);
    void NumberFormat(const QString &format);
    void Border(int edge, int lineStyle, unsigned colour, int weight);
    // The selection as one merged cell holding its first cell's value.
    void MergeCells();
    // The current sheet's page: its orientation, and the pages it is shrunk to fit across and
    // down when printed (0 for either: not shrunk that way). A new sheet prints portrait, one
    // page across.
    void PageSetup(int orientation, int pagesWide, int pagesTall);
    // The current sheet's rows `first`..`last` repeated at the top of every printed page.
    void PrintTitleRows(int first, int last);
    // Deletes the columns of `columns` ("N:N", "G:L"); those right of them move left.
    void DeleteColumns(const QString &columns);

    const ExcelSheet &sheet(int number) const { return m_sheets[size_t(number - 1)]; }
    const ExcelSheet &currentSheet() const { return sheet(m_active); }

private:
    ExcelSheet &current() { return m_sheets[size_t(m_active - 1)]; }
    ExcelCell &touch(ExcelSheet &sheet, int row, int column);
    template <typename Change> void applyToSelection(Change change);
    QString uniqueName(const QString &wanted, int except) const;

    int m_newSheets;
    bool m_visible = false;
    std::vector<ExcelSheet> m_sheets;
    int m_active = 1;
    int m_namedSheets = 0; // the number of the next "MunkaN"
};
