// The spreadsheet module: a workbook model written as an .xlsx file with libxlsxwriter. Built
// as a shared module of its own (see XlsxEngine.h); nothing of the program is linked in.
#include "export/office/XlsxEngine.h"

#include <xlsxwriter.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The last of the sheet's 16384 columns, counted from 0.
constexpr int LastColumn = 16383; // 0-based
// The writer's paper code for A4.
constexpr uint8_t PaperA4 = 9;

// A double line is double at any weight, and any other style that is not continuous draws nothing.
// A continuous line is thick or medium by its weight and thin for any other weight.
uint8_t BorderOf(const ExcelBorder &border) {
    if (border.lineStyle == xl::Double)
        return LXW_BORDER_DOUBLE;
    if (border.lineStyle != xl::Continuous)
        return LXW_BORDER_NONE;
    switch (border.weight) {
    case xl::Thick:
        return LXW_BORDER_THICK;
    case xl::Medium:
        return LXW_BORDER_MEDIUM;
    default:
        return LXW_BORDER_THIN;
    }
}

// $00BBGGRR as the writer's 0xRRGGBB.
lxw_color_t ColourOf(unsigned colour) {
    // Swaps the red and blue bytes. For example, $00336699 (BB 33, GG 66, RR 99) becomes 0x996633.
    return ((colour & 0xFF) << 16) | (colour & 0xFF00) | ((colour >> 16) & 0xFF);
}

// An unknown alignment maps to none, so the format gets no vertical setting from it.
uint8_t VerticalAlignmentOf(int alignment) {
    switch (alignment) {
    case xl::Top:
        return LXW_ALIGN_VERTICAL_TOP;
    case xl::Center:
        return LXW_ALIGN_VERTICAL_CENTER;
    case xl::Bottom:
        return LXW_ALIGN_VERTICAL_BOTTOM;
    default:
        return LXW_ALIGN_NONE;
    }
}

uint8_t AlignmentOf(int alignment) {
    switch (alignment) {
    case xl::Center:
        return LXW_ALIGN_CENTER;
    case xl::Left:
        return LXW_ALIGN_LEFT;
    case xl::Right:
        return LXW_ALIGN_RIGHT;
    default:
        return LXW_ALIGN_NONE;
    }
}

// One format per distinct style; the workbook owns them.
class Formats {
public:
    explicit Formats(lxw_workbook *workbook) : m_workbook(workbook) {}

    // The default style returns null, so such cells carry no format at all. Any other style is
    // looked up by equality, so cells with equal styles share one format; a new style adds a
    // format to the workbook and caches it.
    lxw_format *of(const ExcelStyle &style) {
        if (style == ExcelStyle())
            return nullptr;
        for (const auto &[known, format] : m_formats)
            if (known == style)
                return format;
        lxw_format *format = workbook_add_format(m_workbook);
        const QByteArray font = style.fontName.toUtf8();
        format_set_font_name(format, font.constData());
        format_set_font_size(format, style.fontSize);
        if (style.bold)
            format_set_bold(format);
        if (style.italic)
            format_set_italic(format);
        // An alignment of 0 means unset. The writer takes horizontal and vertical alignment
        // through the same setter.
        if (style.horizontalAlignment != 0)
            format_set_align(format, AlignmentOf(style.horizontalAlignment));
        if (style.verticalAlignment != 0)
            format_set_align(format, VerticalAlignmentOf(style.verticalAlignment));
        if (style.wrapText)
            format_set_text_wrap(format);
        if (!style.numberFormat.isEmpty())
            format_set_num_format(format, style.numberFormat.toUtf8().constData());
        // The table lets all four edges be handled by the same loop, each with its own line and
        // colour setters.
        const struct {
            const ExcelBorder &border;
            void (*set)(lxw_format *, uint8_t);
            void (*colour)(lxw_format *, lxw_color_t);
        } edges[] = {{style.left, format_set_left, format_set_left_color},
                     {style.right, format_set_right, format_set_right_color},
                     {style.top, format_set_top, format_set_top_color},
                     {style.bottom, format_set_bottom, format_set_bottom_color}};
        for (const auto &edge : edges) {
            const uint8_t line = BorderOf(edge.border);
            // Only an edge that is drawn gets a colour.
            if (line == LXW_BORDER_NONE)
                continue;
            edge.set(format, line);
            edge.colour(format, ColourOf(edge.border.colour));
        }
        m_formats.emplace_back(style, format);
        return format;
    }

private:
    lxw_workbook *m_workbook;
    std::vector<std::pair<ExcelStyle, lxw_format *>> m_formats;
};

// Where a cell lies in the sheet's merges: outside any, the first cell of one, or inside one.
enum class MergePlace { Outside, First, Inside };
// The first merge containing the cell decides. `QRect::contains` takes x first, so the column is
// passed before the row.
MergePlace PlaceInMerges(const ExcelSheet &sheet, int row, int column) {
    for (const QRect &merge : sheet.merges)
        if (merge.contains(column, row))
            return merge.top() == row && merge.left() == column ? MergePlace::First
                                                                : MergePlace::Inside;
    return MergePlace::Outside;
}

// The lines a cell's text takes in a column of `width` characters: one unless it wraps, then
// one per line feed and more where a line is wider than the column.
int LinesOf(const ExcelCell &cell, double width) {
    if (!cell.style.wrapText || cell.kind != ExcelCell::Kind::Text)
        return 1;
    QString text = cell.text;
    // Trailing line feeds are dropped so they do not count as empty lines.
    while (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    // Characters are scaled against the standard 11-point font, and bold counts as 10% wider.
    const double scale = cell.style.fontSize / 11.0 * (cell.style.bold ? 1.1 : 1.0);
    // One character of the width is left as margin. The room is never below 1, so the division
    // below cannot go to zero or negative.
    const double room = std::max(1.0, width - 1);
    int lines = 0;
    // For example, at width 10, 11 points and not bold, the room is 9. A 20-character line then
    // takes ceil(20/9) = 3 lines and a 2-character line takes 1, giving 4. An empty line still
    // counts as 1.
    for (const QString &line : text.split(QLatin1Char('\n')))
        lines += std::max(1, int(std::ceil(line.size() * scale / room)));
    return std::max(lines, 1);
}

// Writes, in order, the columns, the row heights, the merges and then the cells, and then the page
// setup. The first error from the writer stops the sheet and is returned.
lxw_error WriteSheet(lxw_worksheet *worksheet, const ExcelSheet &sheet, Formats &formats) {
    // Columns one by one, so no two column ranges of the file overlap, then the rest of the
    // sheet in the style of "select all".
    int styledColumns = 0;
    // The widest column that has either a width or a style of its own. Columns are 1-based and
    // these maps are ordered, so the last key is the highest.
    if (!sheet.widths.empty())
        styledColumns = std::max(styledColumns, sheet.widths.rbegin()->first);
    if (!sheet.columnStyles.empty())
        styledColumns = std::max(styledColumns, sheet.columnStyles.rbegin()->first);
    for (int c = 1; c <= styledColumns; ++c) {
        const auto width = sheet.widths.find(c);
        const auto style = sheet.columnStyles.find(c);
        // A column without a width gets the default width, and a column without a style gets the
        // sheet's style.
        const double w = width != sheet.widths.end() ? width->second : LXW_DEF_COL_WIDTH;
        lxw_format *format =
            formats.of(style != sheet.columnStyles.end() ? style->second : sheet.sheetStyle);
        if (lxw_error e =
                worksheet_set_column(worksheet, lxw_col_t(c - 1), lxw_col_t(c - 1), w, format))
            return e;
    }
    // `styledColumns` as a 0-based index is the first column without its own entry. For example,
    // with columns 1..4 styled, the sheet style covers E onward. Nothing is written here when the
    // sheet style is the default.
    if (lxw_format *rest = formats.of(sheet.sheetStyle); rest && styledColumns <= LastColumn)
        if (lxw_error e = worksheet_set_column(worksheet, lxw_col_t(styledColumns), LastColumn,
                                               LXW_DEF_COL_WIDTH, rest))
            return e;

    // Rows in a font larger than the standard one, or with wrapped cells of several lines,
    // get the height they need: the file tells it, as not every program measures on opening.
    std::map<int, double> rowHeights;
    // Empty cells do not count toward row heights. A cell inside any merge counts as one line,
    // since its width is not that of a single column.
    for (const auto &[key, cell] : sheet.cells) {
        if (cell.kind == ExcelCell::Kind::Empty)
            continue;
        const auto width = sheet.widths.find(key.second);
        const int lines =
            PlaceInMerges(sheet, key.first, key.second) == MergePlace::Outside
                ? LinesOf(cell, width != sheet.widths.end() ? width->second : LXW_DEF_COL_WIDTH)
                : 1;
        if (lines > 1 || cell.style.fontSize > 11)
            rowHeights[key.first] =
                std::max(rowHeights[key.first], lines * cell.style.fontSize * 1.3);
    }
    for (const auto &[row, height] : rowHeights)
        worksheet_set_row(worksheet, lxw_row_t(row - 1), std::min(height, 409.0), nullptr);

    for (const QRect &merge : sheet.merges) {
        // A merge takes its text and style from its top-left cell. Without that cell the text is
        // empty and the sheet style is used.
        const auto found = sheet.cells.find({merge.top(), merge.left()});
        const ExcelCell *first = found != sheet.cells.end() ? &found->second : nullptr;
        const QByteArray text =
            first && first->kind == ExcelCell::Kind::Text ? first->text.toUtf8() : QByteArray();
        lxw_format *format = formats.of(first ? first->style : sheet.sheetStyle);
        if (lxw_error e =
                worksheet_merge_range(worksheet, lxw_row_t(merge.top() - 1),
                                      lxw_col_t(merge.left() - 1), lxw_row_t(merge.bottom() - 1),
                                      lxw_col_t(merge.right() - 1), text.constData(), format))
            return e;
    }

    for (const auto &[key, cell] : sheet.cells) {
        const auto row = lxw_row_t(key.first - 1);
        const auto column = lxw_col_t(key.second - 1);
        // The 1-based keys of the model become the writer's 0-based row and column.
        lxw_format *format = formats.of(cell.style);
        // The merges have written their cells, a number in the first one excepted.
        const MergePlace place = PlaceInMerges(sheet, key.first, key.second);
        if (place == MergePlace::Inside ||
            (place == MergePlace::First && cell.kind != ExcelCell::Kind::Number))
            continue;
        lxw_error e = LXW_NO_ERROR;
        switch (cell.kind) {
        case ExcelCell::Kind::Text:
            e = worksheet_write_string(worksheet, row, column, cell.text.toUtf8().constData(),
                                       format);
            break;
        case ExcelCell::Kind::Number:
            e = worksheet_write_number(worksheet, row, column, cell.number, format);
            break;
        case ExcelCell::Kind::Empty:
            // An empty cell is written only when it has a format, so that its borders still show.
            if (format)
                e = worksheet_write_blank(worksheet, row, column, format);
            break;
        }
        if (e)
            return e;
    }
    // A4 whatever the printer's default paper: the layouts are made for it.
    worksheet_set_paper(worksheet, PaperA4);
    if (sheet.orientation == xl::Landscape)
        worksheet_set_landscape(worksheet);
    else
        worksheet_set_portrait(worksheet);
    // Title rows repeat only when the range is valid, that is, starts at 1 or more and does not
    // end before it starts.
    if (sheet.titleRowFirst > 0 && sheet.titleRowLast >= sheet.titleRowFirst)
        if (lxw_error e = worksheet_repeat_rows(worksheet, lxw_row_t(sheet.titleRowFirst - 1),
                                                lxw_row_t(sheet.titleRowLast - 1)))
            return e;
    // The page counts are clamped to the 16-bit range the writer takes.
    if (sheet.pagesWide > 0 || sheet.pagesTall > 0)
        worksheet_fit_to_pages(worksheet, uint16_t(std::min(sheet.pagesWide, 65535)),
                               uint16_t(std::min(sheet.pagesTall, 65535)));
    const ExcelRange &selection = sheet.selection;
    // Only a range of cells sets a selection; other shapes leave the writer's default.
    if (selection.shape == ExcelRange::Shape::Cells)
        worksheet_set_selection(worksheet, lxw_row_t(selection.top - 1),
                                lxw_col_t(selection.left - 1), lxw_row_t(selection.bottom - 1),
                                lxw_col_t(selection.right - 1));
    return LXW_NO_ERROR;
}

// Adds the sheets in the model's order, all sharing one format cache. `activeSheet` is 1-based. A
// sheet the writer refuses to add, or a failed sheet, stops the workbook at that point.
lxw_error WriteWorkbook(const xlsxengine::Workbook &book, lxw_workbook *workbook) {
    Formats formats(workbook);
    for (size_t n = 0; n < book.sheets.size(); ++n) {
        const ExcelSheet &sheet = *book.sheets[n];
        lxw_worksheet *worksheet =
            workbook_add_worksheet(workbook, sheet.name.toUtf8().constData());
        if (!worksheet)
            return LXW_ERROR_SHEETNAME_ALREADY_USED;
        if (lxw_error failure = WriteSheet(worksheet, sheet, formats))
            return failure;
        if (int(n) + 1 == book.activeSheet)
            worksheet_activate(worksheet);
    }
    return LXW_NO_ERROR;
}

} // namespace

extern "C" __attribute__((visibility("default"))) int
zenobit_xlsx_write(int version, const xlsxengine::Workbook &book, const char *file,
                   const char *tempFolder, std::string &reason) {
    if (version != xlsxengine::Module.version)
        return xlsxengine::OtherVersion;
    lxw_workbook_options options{};
    // The workbook is kept in memory because the sheets are not written in row order: merges come
    // before cells, and row heights are set apart from them.
    options.constant_memory = LXW_FALSE;
    options.tmpdir = const_cast<char *>(tempFolder);
    lxw_workbook *workbook = workbook_new_opt(file, &options);
    if (!workbook) {
        // A workbook that cannot be created leaves `reason` empty.
        reason.clear();
        return xlsxengine::Failed;
    }
    lxw_error failure = WriteWorkbook(book, workbook);
    // The workbook is always closed, even after a failure. An error from writing takes precedence
    // over one from closing.
    const lxw_error closed = workbook_close(workbook);
    if (!failure)
        failure = closed;
    if (!failure)
        return xlsxengine::Written;
    // The reason is the writer's own text for the first error.
    reason = lxw_strerror(failure);
    return xlsxengine::Failed;
}
