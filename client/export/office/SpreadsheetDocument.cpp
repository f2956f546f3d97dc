/*
 * Keeps a workbook in memory for the XLSX writer. Each sheet holds its cells in a map keyed by
 * (row, column), styles at three levels (sheet, column, cell), column widths, merges, page setup
 * and one selection. Most calls act on the active sheet's selection, which SelectRange, SelectCell
 * or SelectAll set from A1-style text parsed by ParseExcelRange. A cell is created only when
 * written or styled through a cell range, and it inherits its column's or the sheet's style at
 * that moment. So formatting a whole column or sheet reaches later cells, while formatting a cell
 * range reaches only the cells it creates.
 */
#include "export/office/SpreadsheetDocument.h"

#include "base/TextCut.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace {

// These are the format's grid limits. Writes and ranges beyond them are ignored or rejected.
constexpr int MaxColumn = 16384;
constexpr int MaxRow = 1048576;
constexpr int MaxSheetName = 31;
constexpr int MaxCellText = 32767; // what a workbook cell can hold

// "A" -> 1, "XFD" -> 16384; 0 when not a column name.
int ColumnNumber(const QString &letters) {
    // Case is ignored. Example: "ab" is 1*26+2 = 28, while "XFE" gives 16385, over MaxColumn, and
    // so 0.
    if (letters.isEmpty() || letters.size() > 3)
        return 0;
    int number = 0;
    for (const QChar c : letters) {
        const char16_t u = c.toUpper().unicode();
        if (u < u'A' || u > u'Z')
            return 0;
        number = number * 26 + (u - u'A' + 1);
    }
    return number <= MaxColumn ? number : 0;
}

// The width in characters a column needs for `text` in `style`: a column's width counts the
// default font's digits, so a larger or bold font needs proportionally more; a little room is
// added as the spreadsheet's own fit does.
double FittedWidth(const QString &text, const ExcelStyle &style) {
    // Example: 10 characters in bold 12 point: scale 12/11*1.1 = 1.2, so ceil(120)/10 + 1.5 =
    // 13.5.
    const double scale = style.fontSize / 11.0 * (style.bold ? 1.1 : 1.0);
    return std::ceil(double(text.size()) * scale * 10) / 10 + 1.5;
}

} // namespace

QString ColumnLetters(int column) {
    // Only one- and two-letter names, up to 256. Example: 28 gives (27)/26-1 = 0 for "A" and 27%26
    // = 1 for "B", so "AB".
    if (column >= 1 && column <= 26)
        return QString(QChar(u'A' + (column - 1)));
    if (column >= 27 && column <= 256)
        return QString(QChar(u'A' + (column - 1) / 26 - 1)) +
               QString(QChar(u'A' + (column - 1) % 26));
    return QStringLiteral("XX");
}

// Uses bijective base 26, so there is no zero digit. Example: 28 gives digit 1 "B", then column 1
// gives "A", so "AB"; 26 gives "Z" alone. Out of range gives an empty name, which ParseExcelRange
// rejects, so a SelectCell there changes nothing.
QString ColumnName(int column) {
    if (column < 1 || column > MaxColumn)
        return QString();
    QString name;
    while (column > 0) {
        const int digit = (column - 1) % 26;
        name.prepend(QChar(u'A' + digit));
        column = (column - 1) / 26;
    }
    return name;
}

ExcelRange ParseExcelRange(const QString &text) {
    // Rows take up to seven digits; the MaxRow check comes at the end.
    static const QRegularExpression cell(QStringLiteral("^([A-Za-z]{1,3})([0-9]{1,7})$"));
    static const QRegularExpression column(QStringLiteral("^([A-Za-z]{1,3})$"));
    ExcelRange range;
    const QStringList parts = text.trimmed().split(QLatin1Char(':'));
    // More than one colon is invalid.
    if (parts.size() > 2) {
        range.valid = false;
        return range;
    }
    const QString first = parts.front();
    const QString last = parts.back();
    const auto firstCell = cell.match(first);
    const auto lastCell = cell.match(last);
    // With no colon, first and last are the same text, so "B2" becomes a one-cell range. A lone
    // column such as "A" is accepted only as "A:A".
    if (firstCell.hasMatch() && lastCell.hasMatch()) {
        range.left = ColumnNumber(firstCell.captured(1));
        range.top = firstCell.captured(2).toInt();
        range.right = ColumnNumber(lastCell.captured(1));
        range.bottom = lastCell.captured(2).toInt();
    } else if (parts.size() == 2 && column.match(first).hasMatch() &&
               column.match(last).hasMatch()) {
        range.shape = ExcelRange::Shape::Columns;
        range.left = ColumnNumber(first);
        range.right = ColumnNumber(last);
        range.top = 1;
        range.bottom = MaxRow;
    } else {
        range.valid = false;
        return range;
    }
    // Reversed ends such as "O3:A2" are put in order.
    if (range.left > range.right)
        std::swap(range.left, range.right);
    if (range.top > range.bottom)
        std::swap(range.top, range.bottom);
    // A column over MaxColumn was turned into 0, which leaves left below 1 after the swap, so the
    // range is invalid. So is row 0.
    range.valid = range.left >= 1 && range.top >= 1 && range.bottom <= MaxRow;
    return range;
}

int ExcelSheet::lastRow() const {
    // Returns 0 on an empty sheet; Border relies on this with std::max(1, ...).
    int last = 0;
    for (const auto &[key, value] : cells)
        last = std::max(last, key.first);
    return last;
}

int ExcelSheet::lastColumn() const {
    int last = 0;
    for (const auto &[key, value] : cells)
        last = std::max(last, key.second);
    return last;
}

const ExcelCell *ExcelSheet::cell(int row, int column) const {
    const auto found = cells.find({row, column});
    return found == cells.end() ? nullptr : &found->second;
}

SpreadsheetDocument::SpreadsheetDocument(int newWorkbookSheets)
    : m_newSheets(std::max(1, newWorkbookSheets)) {
    AddWorkbook();
}

void SpreadsheetDocument::AddWorkbook() {
    m_sheets.clear();
    // Resetting the counter restarts the names at "Munka1".
    m_namedSheets = 0;
    for (int i = 0; i < m_newSheets; ++i)
        AddSheetAtEnd();
    m_active = 1;
}

void SpreadsheetDocument::AddSheetAtEnd() {
    ExcelSheet sheet;
    // The counter only grows, so a sheet added after deletions gets a new number. uniqueName still
    // settles any clash. The new sheet becomes the active one.
    sheet.name = uniqueName(QStringLiteral("Munka%1").arg(++m_namedSheets), -1);
    m_sheets.push_back(std::move(sheet));
    m_active = SheetCount();
}

void SpreadsheetDocument::SelectSheet(int number) {
    if (number >= 1 && number <= SheetCount())
        m_active = number;
}

bool SpreadsheetDocument::DeleteSheet(int number) {
    // The only remaining sheet cannot be deleted.
    if (number < 1 || number > SheetCount() || SheetCount() == 1)
        return false;
    m_sheets.erase(m_sheets.begin() + (number - 1));
    // Keeps the same sheet active where it survives. Example: active 3 with sheet 2 deleted
    // becomes 2. If the active sheet itself was the last, the new last sheet becomes active.
    // Otherwise the next sheet takes its number.
    if (m_active > number || m_active > SheetCount())
        --m_active;
    return true;
}

// Forbidden characters become "-", and outer spaces and apostrophes go. An empty result becomes
// "Munka", and the name is cut to 31 units. A name equal, ignoring case, to another sheet's (index
// `except` excepted) gets " (2)", " (3)" and so on, with the base shortened so the whole still
// fits 31.
QString SpreadsheetDocument::uniqueName(const QString &wanted, int except) const {
    static const QRegularExpression forbidden(QStringLiteral("[\\[\\]:*?/\\\\]"));
    QString base = wanted;
    base.replace(forbidden, QStringLiteral("-"));
    base = base.trimmed();
    while (base.startsWith(QLatin1Char('\'')))
        base.remove(0, 1);
    while (base.endsWith(QLatin1Char('\'')))
        base.chop(1);
    if (base.isEmpty())
        base = QStringLiteral("Munka");
    base = textcut::LeftUnits(base, MaxSheetName);
    const auto taken = [this, except](const QString &name) {
        for (int i = 0; i < SheetCount(); ++i)
            if (i != except && m_sheets[size_t(i)].name.compare(name, Qt::CaseInsensitive) == 0)
                return true;
        return false;
    };
    QString name = base;
    for (int n = 2; taken(name); ++n) {
        const QString suffix = QStringLiteral(" (%1)").arg(n);
        name = textcut::LeftUnits(base, MaxSheetName - suffix.size()) + suffix;
    }
    return name;
}

void SpreadsheetDocument::NameSheet(int number, const QString &name) {
    if (number >= 1 && number <= SheetCount())
        m_sheets[size_t(number - 1)].name = uniqueName(name, number - 1);
}

void SpreadsheetDocument::NameSheets(const QStringList &names) {
    const int count = std::min(SheetCount(), int(names.size()));
    // Old names are cleared first so they cannot block the new ones. Example: sheets "B","A"
    // renamed to "A","B" would otherwise give sheet 1 "A (2)".
    for (int i = 0; i < count; ++i)
        m_sheets[size_t(i)].name.clear();
    for (int i = 0; i < count; ++i)
        m_sheets[size_t(i)].name = uniqueName(names[i], i);
}

ExcelCell &SpreadsheetDocument::touch(ExcelSheet &sheet, int row, int column) {
    const auto found = sheet.cells.find({row, column});
    if (found != sheet.cells.end())
        return found->second;
    ExcelCell cell;
    const auto styled = sheet.columnStyles.find(column);
    // A new cell takes its column's style if the column has one, otherwise the sheet's.
    cell.style = styled != sheet.columnStyles.end() ? styled->second : sheet.sheetStyle;
    return sheet.cells.emplace(std::make_pair(row, column), std::move(cell)).first->second;
}

void SpreadsheetDocument::ColumnWidth(const QString &columns, double width) {
    const ExcelRange range = ParseExcelRange(columns);
    if (!range.valid)
        return;
    ExcelSheet &sheet = current();
    for (int c = range.left; c <= range.right; ++c) {
        // A negative width means fit to content. The longest text or number in the column decides,
        // capped at 255; a column without content keeps its width.
        if (width >= 0) {
            sheet.widths[c] = width;
            continue;
        }
        double fitted = 0;
        for (const auto &[key, cell] : sheet.cells)
            if (key.second == c && cell.kind != ExcelCell::Kind::Empty)
                fitted = std::max(fitted, FittedWidth(cell.kind == ExcelCell::Kind::Text
                                                          ? cell.text
                                                          : QString::number(cell.number),
                                                      cell.style));
        if (fitted > 0)
            sheet.widths[c] = std::min(fitted, 255.0);
    }
}

void SpreadsheetDocument::CellText(int row, int column, const QString &text) {
    // Empty text creates no cell, and an existing cell keeps its old content.
    if (text.isEmpty() || row < 1 || row > MaxRow || column < 1 || column > MaxColumn)
        return;
    ExcelCell &cell = touch(current(), row, column);
    cell.kind = ExcelCell::Kind::Text;
    // A longer text would make the whole workbook unwritable; its start is kept.
    cell.text = textcut::LeftUnits(text, MaxCellText);
}

void SpreadsheetDocument::CellNumber(int row, int column, double number) {
    // NaN and infinities are dropped, like out-of-grid positions.
    if (row < 1 || row > MaxRow || column < 1 || column > MaxColumn || !std::isfinite(number))
        return;
    ExcelCell &cell = touch(current(), row, column);
    cell.kind = ExcelCell::Kind::Number;
    cell.number = number;
}

void SpreadsheetDocument::SelectRange(const QString &range) {
    const ExcelRange parsed = ParseExcelRange(range);
    if (parsed.valid)
        current().selection = parsed;
}

void SpreadsheetDocument::SelectCell(int row, int column) {
    SelectRange(ColumnName(column) + QString::number(row));
}

void SpreadsheetDocument::SelectAll() {
    ExcelRange all;
    // The All shape makes style changes reach the sheet's base style rather than a cell per
    // position.
    all.shape = ExcelRange::Shape::All;
    all.top = all.left = 1;
    all.bottom = MaxRow;
    all.right = MaxColumn;
    current().selection = all;
}

template <typename Change> void SpreadsheetDocument::applyToSelection(Change change) {
    ExcelSheet &sheet = current();
    const ExcelRange &range = sheet.selection;
    // All and Columns change the stored base styles as well as existing cells, so later cells
    // inherit the change. Cells changes only the range.
    switch (range.shape) {
    case ExcelRange::Shape::All:
        change(sheet.sheetStyle);
        for (auto &[column, style] : sheet.columnStyles)
            change(style);
        for (auto &[key, cell] : sheet.cells)
            change(cell.style);
        return;
    case ExcelRange::Shape::Columns:
        for (int c = range.left; c <= range.right; ++c) {
            auto styled = sheet.columnStyles.find(c);
            if (styled == sheet.columnStyles.end())
                styled = sheet.columnStyles.emplace(c, sheet.sheetStyle).first;
            change(styled->second);
        }
        for (auto &[key, cell] : sheet.cells)
            if (key.second >= range.left && key.second <= range.right)
                change(cell.style);
        return;
    case ExcelRange::Shape::Cells:
        break;
    }
    // Every position of a cell range gets an entry, even if empty, so a large range adds that many
    // cells.
    for (int r = range.top; r <= range.bottom; ++r)
        for (int c = range.left; c <= range.right; ++c)
            change(touch(sheet, r, c).style);
}

void SpreadsheetDocument::FontName(const QString &name) {
    applyToSelection([&name](ExcelStyle &style) { style.fontName = name; });
}

void SpreadsheetDocument::FontSize(double size) {
    applyToSelection([size](ExcelStyle &style) { style.fontSize = size; });
}

void SpreadsheetDocument::Font(bool bold, bool italic, double size) {
    applyToSelection([=](ExcelStyle &style) {
        style.bold = bold;
        style.italic = italic;
        style.fontSize = size;
    });
}

void SpreadsheetDocument::Bold(bool bold) {
    applyToSelection([bold](ExcelStyle &style) { style.bold = bold; });
}

void SpreadsheetDocument::Italic(bool italic) {
    applyToSelection([italic](ExcelStyle &style) { style.italic = italic; });
}

void SpreadsheetDocument::HorizontalAlignment(int alignment) {
    applyToSelection([alignment](ExcelStyle &style) { style.horizontalAlignment = alignment; });
}

void SpreadsheetDocument::VerticalAlignment(int alignment) {
    applyToSelection([alignment](ExcelStyle &style) { style.verticalAlignment = alignment; });
}

void SpreadsheetDocument::WrapText(bool wrap) {
    applyToSelection([wrap](ExcelStyle &style) { style.wrapText = wrap; });
}

void SpreadsheetDocument::NumberFormat(const QString &format) {
    applyToSelection([&format](ExcelStyle &style) { style.numberFormat = format; });
}

void SpreadsheetDocument::Border(int edge, int lineStyle, unsigned colour, int weight) {
    ExcelSheet &sheet = current();
    ExcelRange range = sheet.selection;
    // For whole columns or the whole sheet, rows run from 1 to the last used row. Whole-sheet
    // columns likewise stop at the last used column.
    if (range.shape != ExcelRange::Shape::Cells) {
        // Lines around whole columns or the whole sheet are drawn over the cells in use.
        range.top = 1;
        range.bottom = std::max(1, sheet.lastRow());
        if (range.shape == ExcelRange::Shape::All) {
            range.left = 1;
            range.right = std::max(1, sheet.lastColumn());
        }
    }
    const ExcelBorder line{lineStyle, weight, colour};
    for (int r = range.top; r <= range.bottom; ++r) {
        for (int c = range.left; c <= range.right; ++c) {
            const bool firstRow = r == range.top, lastRow = r == range.bottom;
            const bool firstColumn = c == range.left, lastColumn = c == range.right;
            ExcelStyle *style = nullptr;
            // Created on first use, so only cells that actually receive a line are added.
            const auto get = [&]() -> ExcelStyle & {
                if (!style)
                    style = &touch(sheet, r, c).style;
                return *style;
            };
            switch (edge) {
            case xl::EdgeLeft:
                if (firstColumn)
                    get().left = line;
                break;
            case xl::EdgeRight:
                if (lastColumn)
                    get().right = line;
                break;
            case xl::EdgeTop:
                if (firstRow)
                    get().top = line;
                break;
            case xl::EdgeBottom:
                if (lastRow)
                    get().bottom = line;
                break;
            // An inner line sets both facing sides of neighbouring cells, so every side between
            // them carries it.
            case xl::InsideVertical:
                if (!firstColumn)
                    get().left = line;
                if (!lastColumn)
                    get().right = line;
                break;
            case xl::InsideHorizontal:
                if (!firstRow)
                    get().top = line;
                if (!lastRow)
                    get().bottom = line;
                break;
            default:
                // An unknown edge changes nothing.
                return;
            }
        }
    }
}

void SpreadsheetDocument::MergeCells() {
    ExcelSheet &sheet = current();
    const ExcelRange &range = sheet.selection;
    // Only a cell range of more than one cell is merged.
    if (range.shape != ExcelRange::Shape::Cells ||
        (range.top == range.bottom && range.left == range.right))
        return;
    const QRect merged(QPoint(range.left, range.top), QPoint(range.right, range.bottom));
    // A merge over cells already merged replaces those merges, as the spreadsheet does.
    sheet.merges.removeIf([&merged](const QRect &other) { return other.intersects(merged); });
    sheet.merges.append(merged);
    // Only the top-left cell keeps its content. The others are emptied but keep their style.
    for (int r = range.top; r <= range.bottom; ++r)
        for (int c = range.left; c <= range.right; ++c)
            if (r != range.top || c != range.left) {
                auto found = sheet.cells.find({r, c});
                if (found != sheet.cells.end()) {
                    found->second.kind = ExcelCell::Kind::Empty;
                    found->second.text.clear();
                }
            }
}

void SpreadsheetDocument::PageSetup(int orientation, int pagesWide, int pagesTall) {
    ExcelSheet &sheet = current();
    // Any value other than Landscape means portrait, and negative page counts become 0.
    sheet.orientation = orientation == xl::Landscape ? xl::Landscape : xl::Portrait;
    sheet.pagesWide = std::max(0, pagesWide);
    sheet.pagesTall = std::max(0, pagesTall);
}

void SpreadsheetDocument::PrintTitleRows(int first, int last) {
    // An invalid or reversed pair leaves the previous title rows.
    if (first < 1 || last < first || last > MaxRow)
        return;
    current().titleRowFirst = first;
    current().titleRowLast = last;
}

void SpreadsheetDocument::DeleteColumns(const QString &columns) {
    const ExcelRange range = ParseExcelRange(columns);
    // Only whole-column ranges such as "G:L" are accepted.
    if (!range.valid || range.shape != ExcelRange::Shape::Columns)
        return;
    const int count = range.right - range.left + 1;
    ExcelSheet &sheet = current();
    const auto shiftKey = [&](int column) {
        // Example: deleting G:L (7..12, count 6) moves column 13 to 7 and leaves column 6 where it
        // is.
        return column > range.right ? column - count : column;
    };
    std::map<std::pair<int, int>, ExcelCell> cells;
    for (auto &[key, cell] : sheet.cells)
        if (key.second < range.left || key.second > range.right)
            cells.emplace(std::make_pair(key.first, shiftKey(key.second)), std::move(cell));
    sheet.cells = std::move(cells);
    std::map<int, double> widths;
    for (const auto &[column, width] : sheet.widths)
        if (column < range.left || column > range.right)
            widths.emplace(shiftKey(column), width);
    sheet.widths = std::move(widths);
    std::map<int, ExcelStyle> styles;
    for (auto &[column, style] : sheet.columnStyles)
        if (column < range.left || column > range.right)
            styles.emplace(shiftKey(column), std::move(style));
    sheet.columnStyles = std::move(styles);
    QList<QRect> merges;
    // Merges wholly left of the range stay and those wholly right move left by count.
    for (QRect merge : sheet.merges) {
        if (merge.right() < range.left) {
            merges.append(merge);
        } else if (merge.left() > range.right) {
            merge.translate(-count, 0);
            merges.append(merge);
        }
        // A merge that loses columns is undone.
    }
    sheet.merges = merges;
}
