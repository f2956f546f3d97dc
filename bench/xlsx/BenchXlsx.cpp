// Reads every cell of a grade sheet the way the windows do (row by row until the running
// number is empty) and compares it with only taking the sheet part and the shared strings
// out of the archive.
#include "GoalReporter.h"
#include "service/xlsx/MibReadXlsx.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <string>
#include <xlsxwriter.h>
#include <zip.h>

namespace {

// Each generated row fills this many columns, and ReadAllCells reads exactly this many per row, so
// changing it changes both the file and the work measured.
constexpr int Columns = 18;

// One folder for the whole run, made on first use; being a function-local static, it lives until
// exit, so the cached workbook paths stay valid for every benchmark.
QTemporaryDir &WorkFolder() {
    static QTemporaryDir dir;
    return dir;
}

// A teacher grade workbook: headings in row 1, `students` rows below, 18 columns each.
QString GradeWorkbook(int students) {
    // One file per row count, written once and reused by both benchmarks and all their
    // repetitions, so writing the workbook stays outside the timed loops.
    static std::map<int, QString> made;
    if (auto found = made.find(students); found != made.end())
        return found->second;
    const QString path = WorkFolder().filePath(QStringLiteral("grades-%1.xlsx").arg(students));
    const QByteArray name = QFile::encodeName(path);
    lxw_workbook *workbook = workbook_new(name.constData());
    lxw_worksheet *sheet = workbook_add_worksheet(workbook, "1 9.a matematika");
    for (int column = 0; column < Columns; ++column)
        worksheet_write_string(sheet, 0, lxw_col_t(column),
                               QStringLiteral("Fejléc %1").arg(column).toUtf8().constData(),
                               nullptr);
    // The last grade text is empty; student s, column c takes grades[(s + c) % 7], e.g. student 1,
    // column 4 gives index 5, "1 2".
    const char *const grades[] = {"5", "4 5", "3 4 5", "2", "5 5", "1 2", ""};
    for (int student = 1; student <= students; ++student) {
        const lxw_row_t row = lxw_row_t(student);
        // Column 0 holds the running number that the reader's loop stops on; written as a number,
        // it is never blank on a student row.
        worksheet_write_number(sheet, row, 0, student, nullptr);
        worksheet_write_string(sheet, row, 1,
                               QStringLiteral("Diák Ödön %1").arg(student).toUtf8().constData(),
                               nullptr);
        worksheet_write_string(sheet, row, 2,
                               QByteArray::number(72000000000LL + student).constData(), nullptr);
        // Column 3 stays empty; column 17 gets 1 + (s % 400) / 100, a value from 1.00 to 4.99.
        for (int column = 4; column < Columns - 1; ++column)
            worksheet_write_string(sheet, row, lxw_col_t(column), grades[(student + column) % 7],
                                   nullptr);
        worksheet_write_number(sheet, row, Columns - 1, 1 + (student % 400) / 100.0, nullptr);
    }
    // The file is written only here, so the path is cached after the workbook is complete.
    workbook_close(workbook);
    made[students] = path;
    return path;
}

void ReadAllCells(benchmark::State &state) {
    const int students = int(state.range(0));
    const QString path = GradeWorkbook(students);
    for (auto _ : state) {
        TMibReadXlsx reader(path);
        qsizetype characters = 0;
        // Row 1 holds the headings, so reading starts at row 2 and ends at the first row whose
        // column 1 is blank.
        int row = 2;
        for (; !reader.CellText(1, row).trimmed().isEmpty(); ++row)
            for (int column = 1; column <= Columns; ++column)
                characters += reader.CellText(column, row).size();
        benchmark::DoNotOptimize(characters);
        // With 2000 students the loop stops at row 2002, so row - 2 must equal the count; a short
        // read fails the benchmark instead of reporting a misleadingly fast time.
        if (row - 2 != students) {
            state.SkipWithError("the reader did not see every student row");
            break;
        }
    }
}

// Reads the part in 64 KiB chunks until zip_fread returns 0 at the end or -1 on an error.
QByteArray Extract(zip_t *archive, const char *name) {
    zip_file_t *file = zip_fopen(archive, name, 0);
    QByteArray data;
    char buffer[65536];
    for (zip_int64_t count; (count = zip_fread(file, buffer, sizeof buffer)) > 0;)
        data.append(buffer, count);
    zip_fclose(file);
    return data;
}

void ExtractParts(benchmark::State &state) {
    const QByteArray path = QFile::encodeName(GradeWorkbook(int(state.range(0))));
    for (auto _ : state) {
        int error = 0;
        // The archive is opened read-only in every iteration and closed with zip_discard, which
        // writes nothing back.
        zip_t *archive = zip_open(path.constData(), ZIP_RDONLY, &error);
        const QByteArray sheet = Extract(archive, "xl/worksheets/sheet1.xml");
        const QByteArray shared = Extract(archive, "xl/sharedStrings.xml");
        benchmark::DoNotOptimize(sheet.size() + shared.size());
        zip_discard(archive);
    }
}

BENCHMARK(ReadAllCells)->Arg(2000)->Arg(4000)->Unit(benchmark::kMillisecond);
BENCHMARK(ExtractParts)->Arg(2000)->Arg(4000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
    benchmark::Initialize(&argc, argv);
    GoalReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Ratio of two reported CPU times, or -1 when either is not positive.
    auto ratio = [&](const char *a, const char *b) {
        const double first = reporter.cpuTime(a);
        const double second = reporter.cpuTime(b);
        return first > 0 && second > 0 ? first / second : -1.0;
    };
    // The first ratio compares full reading with bare extraction; the second checks scaling, so
    // doubling the rows may cost at most 2.3 times as much.
    std::printf("\nCPU time, reading 2000 rows / extracting their parts: %.2fx (goal <= 3)\n",
                ratio("ReadAllCells/2000", "ExtractParts/2000"));
    std::printf("CPU time, reading 4000 rows / reading 2000 rows:      %.2fx (goal <= 2.3)\n",
                ratio("ReadAllCells/4000", "ReadAllCells/2000"));
    // The exit status is 0 whatever the ratios are; the goals are only printed.
    benchmark::Shutdown();
    return 0;
}
