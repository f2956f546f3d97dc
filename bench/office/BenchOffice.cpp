// Exports a 1,000-student name list to .xlsx the way the name-list dialog does (the layout's
// calls on SpreadsheetDocument, then the workbook written with libxlsxwriter) and compares it with
// libxlsxwriter writing the same cells and formats directly.
#include "GoalReporter.h"
#include "export/office/OfficeDocuments.h"
#include "export/office/OfficeLayouts.h"
#include "export/office/SpreadsheetDocument.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <xlsxwriter.h>

namespace {

// The number of students in the list.
constexpr int Students = 1000;
constexpr int GridColumns = 26; // A..Z
const char *const Title = "9.a osztályfőnöki";
// The footer text is written as it stands by both sides.
const char *const Footer = "2026. december 17. 0:30 zenobit 1.21.08.22";

// One temporary folder for the run; both benchmarks overwrite their own file in it on each
// iteration.
QTemporaryDir &WorkFolder() {
    static QTemporaryDir dir;
    return dir;
}

// The group's title appears twice, with the student list between; each student has a name, a
// running number and a large number made by adding i to a constant.
officelayouts::NameListGroup Group() {
    officelayouts::NameListGroup group{QString::fromUtf8(Title), {}, QString::fromUtf8(Title)};
    for (int i = 1; i <= Students; ++i)
        group.students.append({QStringLiteral("Diák Ödön Árpád %1").arg(i), QString::number(i),
                               QString::number(72000000000LL + i)});
    return group;
}

// The group is built once, outside the timing; each iteration builds the layout into a fresh
// document and writes it. On a failed write the run is marked as an error and the loop ends, so
// GoalReporter keeps no time and main's cpuTime gets -1.
void ThroughTheExport(benchmark::State &state) {
    const officelayouts::NameListGroup group = Group();
    const QString file = WorkFolder().filePath(QStringLiteral("export.xlsx"));
    for (auto _ : state) {
        SpreadsheetDocument excel;
        officelayouts::NameListSpreadsheet(excel, {group}, officelayouts::NameListOptions(),
                                           QString::fromUtf8(Footer));
        QString error;
        if (!FinishSpreadsheet(excel, file, WorkFolder().path(), &error)) {
            state.SkipWithError(error.toUtf8().constData());
            break;
        }
    }
}

// The same workbook by hand: Arial 12 everywhere, the title, numbers and names, the column
// widths, the frame (double outer edges, thin inner lines) over A3:Z1002 and the footer.
void LibxlsxwriterDirectly(benchmark::State &state) {
    // Names are turned into UTF-8 once, outside the timing, so the direct side does not pay that
    // cost in the loop.
    const officelayouts::NameListGroup group = Group();
    const QByteArray file = QFile::encodeName(WorkFolder().filePath(QStringLiteral("direct.xlsx")));
    std::vector<QByteArray> names;
    for (const StudentNameEntry &student : group.students)
        names.push_back(student.Name.toUtf8());
    for (auto _ : state) {
        lxw_workbook *workbook = workbook_new(file.constData());
        lxw_worksheet *sheet = workbook_add_worksheet(workbook, Title);
        // Every format gets the same font and a given size; 12 for the cells, 8 for the footer.
        const auto font = [](lxw_format *format, double size) {
            format_set_font_name(format, "Arial");
            format_set_font_size(format, size);
            return format;
        };
        lxw_format *plain = font(workbook_add_format(workbook), 12);
        // Frame formats by edge: left/right column, top/bottom row.
        std::map<int, lxw_format *> frames;
        // The four edge flags are packed into bits, so there are at most 16 formats; for example
        // the top-left corner has top = 1 and left = 4, which makes key 5. A format is made the
        // first time its key is seen and reused after that. The map is rebuilt on each iteration
        // because formats belong to one workbook.
        const auto frame = [&](bool top, bool bottom, bool left, bool right) {
            const int key = top | bottom << 1 | left << 2 | right << 3;
            auto &format = frames[key];
            if (!format) {
                format = font(workbook_add_format(workbook), 12);
                format_set_top(format, top ? LXW_BORDER_DOUBLE : LXW_BORDER_THIN);
                format_set_bottom(format, bottom ? LXW_BORDER_DOUBLE : LXW_BORDER_THIN);
                format_set_left(format, left ? LXW_BORDER_DOUBLE : LXW_BORDER_THIN);
                format_set_right(format, right ? LXW_BORDER_DOUBLE : LXW_BORDER_THIN);
            }
            return format;
        };
        lxw_format *footer = font(workbook_add_format(workbook), 8);
        format_set_italic(footer);
        // Column A is 3 wide, B is 25 and C to Z are 3, all in the plain format.
        worksheet_set_column(sheet, 0, 0, 3, plain);
        worksheet_set_column(sheet, 1, 1, 25, plain);
        for (lxw_col_t c = 2; c < GridColumns; ++c)
            worksheet_set_column(sheet, c, c, 3, plain);
        // Every column from index 26 up to 16383, the last one a sheet has, gets the default width
        // and the plain format.
        worksheet_set_column(sheet, GridColumns, 16383, LXW_DEF_COL_WIDTH, plain);
        // 12 × 1.3 gives rows 15.6 points high.
        worksheet_set_row(sheet, 0, 12 * 1.3, nullptr);
        worksheet_write_string(sheet, 0, 0, Title, plain);
        // Zero-based rows 2 to 1001 are sheet rows 3 to 1002, the A3:Z1002 of the comment above.
        const lxw_row_t first = 2, last = first + Students - 1;
        for (lxw_row_t r = first; r <= last; ++r) {
            worksheet_set_row(sheet, r, 12 * 1.3, nullptr);
            for (lxw_col_t c = 0; c < GridColumns; ++c) {
                // Only cells on the outer edge of the frame get a double line on that side.
                lxw_format *format = frame(r == first, r == last, c == 0, c == GridColumns - 1);
                if (c == 0)
                    worksheet_write_number(sheet, r, c, double(r - first + 1), format);
                else if (c == 1)
                    worksheet_write_string(sheet, r, c, names[r - first].constData(), format);
                else
                    worksheet_write_blank(sheet, r, c, format);
            }
        }
        // Two rows below the frame, one row left empty between them.
        worksheet_write_string(sheet, last + 2, 0, Footer, footer);
        worksheet_activate(sheet);
        // The file is written here, so the writing falls inside the timing.
        if (workbook_close(workbook) != LXW_NO_ERROR) {
            state.SkipWithError("libxlsxwriter could not write the workbook");
            break;
        }
    }
}

BENCHMARK(ThroughTheExport)->Unit(benchmark::kMillisecond);
BENCHMARK(LibxlsxwriterDirectly)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
    benchmark::Initialize(&argc, argv);
    GoalReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // -1 stands for a benchmark that was filtered out or failed.
    const double ours = reporter.cpuTime("ThroughTheExport");
    const double direct = reporter.cpuTime("LibxlsxwriterDirectly");
    std::printf("\nCPU time, 1,000-student name list to .xlsx, the export / libxlsxwriter "
                "directly: %.2fx (goal <= 2)\n",
                ours > 0 && direct > 0 ? ours / direct : -1.0);
    benchmark::Shutdown();
    // Returns 0 whatever the ratio; the goal is only printed.
    return 0;
}
