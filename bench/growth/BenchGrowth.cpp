// Every reader of outside input, at a size and at four times that size: replies of the
// service (lines, JSON, error pages, documents, grade grids, calendars), the institute
// directory, the settings and site files, the local sign-in pages' request line, workbooks,
// and Freshet's download list, signature and version texts and the installed client's mark.
// The inputs are shaped the way that costs most where a reader could rescan (unclosed tags,
// marks without an end, runs of backslashes), or as the service writes them.
#include "DownloadList.h"
#include "GoalReporter.h"
#include "InstalledVersion.h"
#include "Signature.h"
#include "base/Settings.h"
#include "service/catalogue/CommandLineSplitter.h"
#include "service/catalogue/ServiceSite.h"
#include "service/loaders/GradeGrid.h"
#include "service/loaders/ReferenceRows.h"
#include "service/loaders/ReplyDocument.h"
#include "service/runner/ReplyFailure.h"
#include "service/runner/ReplyReader.h"
#include "service/signin/InstituteList.h"
#include "service/signin/KretaPages.h"
#include "service/xlsx/MibReadXlsx.h"
#include "timetable/CalendarEvent.h"
#include "timetable/DayList.h"
#include "update/VersionOrder.h"

#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>
#include <xlsxwriter.h>

namespace {

// One temporary folder for the whole run, made on first use and kept until the program ends; the
// written client files and the workbooks all go into it.
QTemporaryDir &WorkFolder() {
    static QTemporaryDir dir;
    return dir;
}

// Joins `count` copies of `piece`, reserving the full size first; for example Repeated("ab", 3)
// gives "ababab", and a count of 0 gives an empty array.
QByteArray Repeated(const QByteArray &piece, int count) {
    QByteArray out;
    out.reserve(piece.size() * count);
    for (int i = 0; i < count; ++i)
        out += piece;
    return out;
}

// A JSON array of `count` copies of `item`.
QByteArray JsonArray(const QByteArray &item, int count) {
    // Items are separated by ",\r\n", so SplitLines sees one item per line; for example a count of
    // 2 gives "[item,\r\nitem]", and 0 gives "[]".
    QByteArray out = "[";
    for (int i = 0; i < count; ++i)
        out += (i ? ",\r\n" : "") + item;
    return out + "]";
}

// Returns the path whether or not the write succeeded, so the benchmark's input is a file name and
// the reader opens the file itself.
QString WriteFile(const QString &name, const QByteArray &bytes) {
    const QString path = WorkFolder().filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return path;
}

// A grade workbook of `rows` student rows of 18 columns, made once per size.
QString GradeWorkbook(int rows) {
    // Remembers each size's path, so asking for the same row count again reuses the file instead
    // of writing it once more.
    static std::map<int, QString> made;
    if (auto found = made.find(rows); found != made.end())
        return found->second;
    // The row count is in the file name, so the two sizes of one reader get separate files.
    const QString path = WorkFolder().filePath(QStringLiteral("grades-%1.xlsx").arg(rows));
    lxw_workbook *workbook = workbook_new(QFile::encodeName(path).constData());
    lxw_worksheet *sheet = workbook_add_worksheet(workbook, "1 9.a matematika");
    // Row 0 (zero-based) stays empty, and students fill rows 1 to `rows`.
    for (int row = 1; row <= rows; ++row) {
        // Column 0 holds the row number, column 1 the name, columns 2 and 3 stay empty and columns
        // 4 to 17 hold the same text, which makes 18 columns in all.
        worksheet_write_number(sheet, lxw_row_t(row), 0, row, nullptr);
        worksheet_write_string(sheet, lxw_row_t(row), 1,
                               QStringLiteral("Diák Ödön %1").arg(row).toUtf8().constData(),
                               nullptr);
        for (int column = 4; column < 18; ++column)
            worksheet_write_string(sheet, lxw_row_t(row), lxw_col_t(column), "4 5", nullptr);
    }
    // The workbook exists on disk only after this call.
    workbook_close(workbook);
    made[rows] = path;
    return path;
}

// One benchmarked reader: `make` builds its input for a size and `read` consumes it; `name` plus
// "/" and the size names the benchmark.
struct Reader {
    const char *name;
    int units; // the smaller size; the larger is four times as many
    std::function<QByteArray(int units)> make;
    std::function<void(const QByteArray &input)> read;
};

// Static so that the benchmarks, which keep a reference to their Reader, and main's ratio loop
// both see the same entries for the whole run.
const std::vector<Reader> &Readers() {
    static const std::vector<Reader> readers = {
        {"ReplyLinesAndJson", 5000,
         [](int n) {
             // The same record n times, one per line.
             return JsonArray(R"({"ID":"12345","Nev":"Kiss Anna Ödön","OsztalyNev":"9.a"})", n);
         },
         [](const QByteArray &input) {
             // Times the line splitting and the parse together, with empty strings for Parse's
             // other two arguments.
             const QStringList lines = replyreader::SplitLines(input);
             benchmark::DoNotOptimize(replyreader::Parse(QString(), lines, QString()));
         }},
        {"ReplyCheckFailureText", 5000,
         [](int n) { return "<html><body>" + Repeated("<div <b &amp; &#x151 <!-- <script ", n); },
         [](const QByteArray &input) {
             // The page start is followed by tags that never close, entities, comment openers and
             // script openers.
             benchmark::DoNotOptimize(
                 replyreader::CheckFailureText(replyreader::SplitLines(input)));
         }},
        {"ErrorPageUnclosed", 5000,
         [](int n) { return "<!DOCTYPE html><html><title>" + Repeated("<p <i &e", n); },
         [](const QByteArray &input) {
             // Every tag after the title is left open.
             benchmark::DoNotOptimize(replyfailure::HtmlPageText(QString::fromUtf8(input)));
         }},
        {"ReplyDocument", 50000,
         [](int n) {
             // Two nested arrays around n small numbers, each i % 256, so every value is in
             // 0..255.
             QByteArray out = R"({"Item2":{"Item2":[)";
             for (int i = 0; i < n; ++i)
                 out += (i ? "," : "") + QByteArray::number(i % 256);
             return out + "]}}";
         },
         [](const QByteArray &input) {
             benchmark::DoNotOptimize(replydocument::DecodeReplyDocument(input));
         }},
        {"GroupStudents", 5000,
         [](int n) {
             // mid(1) drops JsonArray's own "[", so the array opens after leading text; for n = 1
             // the input is "junk [item] ]", with one more bracket after the array's end.
             return "junk [" +
                    JsonArray(R"({"ID":"42","TanuloNevElotagNelkul":"Nagy Béla"})", n).mid(1) +
                    " ]";
         },
         [](const QByteArray &input) {
             benchmark::DoNotOptimize(
                 referencerows::ReadGroupStudents(replyreader::SplitLines(input)));
         }},
        {"GradeGrid", 2000,
         [](int n) {
             // Each grade cell holds a numeric entity and a span with an attribute, as the service
             // writes them.
             return JsonArray(R"({"TantargyNev":"Matematika &#245;","Szeptember":"<span )"
                              R"(data-suly='100'>5</span>","Atlag":"4,50"})",
                              n);
         },
         [](const QByteArray &input) {
             benchmark::DoNotOptimize(gradegrid::ReadGradeGrid(replyreader::SplitLines(input)));
         }},
        {"GradeCellSpans", 5000,
         [](int n) {
             // First n closed spans, then n openers whose attribute quote never closes.
             return Repeated("<span data-suly='100' data-datum='2024.10.01'>5</span>", n) +
                    Repeated("<span data-suly='", n);
         },
         [](const QByteArray &input) {
             benchmark::DoNotOptimize(gradegrid::ParseGradeCell(QString::fromUtf8(input)));
         }},
        {"CalendarReply", 2000,
         [](int n) {
             // The title holds JSON-escaped line breaks inside the string.
             return JsonArray(R"({"TantargyKategoria":"Matematika","datum":"2024-10-14T00:00:00",)"
                              R"("hanyadikora":2,"title":"Matematika\n9.a\nKiss Anna\n12"})",
                              n);
         },
         [](const QByteArray &input) {
             // When the parse fails, both readers below get an empty array, so they still run and
             // are still timed.
             const std::optional<QJsonValue> root =
                 replyreader::Parse(QString(), replyreader::SplitLines(input), QString());
             const QJsonArray reply = root ? root->toArray() : QJsonArray();
             benchmark::DoNotOptimize(ReadLessonEvents(reply));
             benchmark::DoNotOptimize(DayListLines(reply, TimetableKind::Class, true));
         }},
        {"InstituteDirectory", 5000,
         [](int n) {
             // The array follows a leading "1" line.
             return "1\n" + JsonArray(R"({"InstituteCode":"demo-gimnazium","Name":"Petőfi Sándor )"
                                      R"(Gimnázium","Url":"https://x","City":"Budapest"})",
                                      n);
         },
         [](const QByteArray &input) { benchmark::DoNotOptimize(ParseAdminInstituteList(input)); }},
        {"SettingsFile", 5000,
         [](int n) {
             // After one named section comes the same section header n times, each with a key
             // whose value carries a ";" part, on CRLF lines.
             return "[Orarend]\r\nVagas1=abc\r\n" + Repeated("[Szekcio]\r\nKulcs=érték ; x\r\n", n);
         },
         [](const QByteArray &input) {
             benchmark::DoNotOptimize(ParseSettingsText(QString::fromUtf8(input)));
         }},
        {"SiteFile", 5000,
         [](int n) {
             // One Domain value made of n "a " pairs ending in "; x", then n Scheme lines full of
             // semicolons.
             return "[Service]\nDomain=" + Repeated("a ", n) + "; x\n" +
                    Repeated("Scheme=https ;;; ; ;\n", n);
         },
         [](const QByteArray &input) {
             // A fresh site on each iteration, so nothing carries over from earlier reads.
             ServiceSite site;
             benchmark::DoNotOptimize(ApplySiteText(QString::fromUtf8(input), site));
         }},
        {"PageRequestLine", 1000,
         [](int n) { return "GET /" + Repeated("a", n) + " HTTP/1.1\r\n"; },
         [](const QByteArray &input) {
             // A byte at a time, as a slow sender gives it.
             RequestLineReader reader;
             // With the smaller size the line is 5 + 1000 + 11 = 1016 bytes, so add is called 1016
             // times.
             for (const char c : input)
                 reader.add(QByteArrayView(&c, 1));
             benchmark::DoNotOptimize(RequestedPagePath(reader.requestLine()));
         }},
        {"CommandLine", 5000, [](int n) { return Repeated(R"(a\\\\\\" "b c\" \\)", n); },
         [](const QByteArray &input) {
             // Runs of backslashes are mixed with quotes, both escaped and bare.
             benchmark::DoNotOptimize(SplitCommandLine(QString::fromUtf8(input)));
         }},
        {"DownloadList", 5000,
         [](int n) { return Repeated("zenobit\nzenobit\nAz új program\n", n); },
         [](const QByteArray &input) {
             // The same two lines repeated, each group followed by a third line.
             benchmark::DoNotOptimize(freshet::ParseDownloadList(input));
         }},
        {"SignatureText", 5000, [](int n) { return Repeated("  ", n) + Repeated("ab", 64); },
         [](const QByteArray &input) {
             // n pairs of spaces before 128 characters of text.
             benchmark::DoNotOptimize(freshet::ParseSignatureText(input));
         }},
        {"PublishedVersion", 5000, [](int n) { return Repeated("1.22.01.10 ", n) + "\n"; },
         [](const QByteArray &input) {
             // n version texts on one line, separated by spaces.
             benchmark::DoNotOptimize(versionorder::PublishedVersion(QString::fromUtf8(input)));
         }},
        {"InstalledVersionMark", 4000,
         [](int n) {
             // The mark again and again, each followed by a version too long to be one.
             return WriteFile(
                        QStringLiteral("client-%1").arg(n),
                        Repeated(QByteArray(versionorder::InstalledVersionTag) + Repeated("1.", 30),
                                 n))
                 .toUtf8();
         },
         [](const QByteArray &input) {
             // The input is the file's path, so each iteration opens and reads the file again, and
             // that reading is part of the time.
             benchmark::DoNotOptimize(freshet::InstalledClientVersion(QString::fromUtf8(input)));
         }},
        {"WorkbookRows", 1000, [](int n) { return GradeWorkbook(n).toUtf8(); },
         [](const QByteArray &input) {
             // The input is the workbook's path; the reader is built inside the timed loop, so
             // opening the workbook counts too.
             TMibReadXlsx reader(QString::fromUtf8(input));
             // Walks the rows until the first one whose cell in column 1 is empty, reading 18
             // columns of each.
             for (int row = 1; !reader.CellText(1, row).isEmpty(); ++row)
                 for (int column = 1; column <= 18; ++column)
                     benchmark::DoNotOptimize(reader.CellText(column, row));
         }},
    };
    // The vector lives until the program exits.
    return readers;
}

// Each reader gets two benchmarks, for example "ReplyDocument/50000" and "ReplyDocument/200000".
// Each input is built once here, outside the timing. The lambda copies the input, but keeps the
// reader by reference, which stays valid because Readers() is static.
void RegisterAll() {
    for (const Reader &reader : Readers()) {
        // The second size is always four times the first.
        for (const int units : {reader.units, 4 * reader.units}) {
            const QByteArray input = reader.make(units);
            benchmark::RegisterBenchmark(
                (std::string(reader.name) + '/' + std::to_string(units)).c_str(),
                [&reader, input](benchmark::State &state) {
                    // Only the read is timed; the make step ran at registration.
                    for (auto _ : state)
                        reader.read(input);
                });
        }
    }
}

} // namespace

int main(int argc, char **argv) {
    // Takes the library's own flags out of argv (filters, repetitions) before anything is
    // registered or run.
    benchmark::Initialize(&argc, argv);
    RegisterAll();
    GoalReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    bool met = true;
    std::printf("\nCPU time of four times the input / the input (goal <= 5):\n");
    for (const Reader &reader : Readers()) {
        const std::string name = reader.name;
        // These names must be built exactly as RegisterAll built them, or cpuTime finds nothing
        // and returns -1.
        const double small = reporter.cpuTime(name + '/' + std::to_string(reader.units));
        const double large = reporter.cpuTime(name + '/' + std::to_string(4 * reader.units));
        // A time of zero is skipped as well, so the division below never divides by zero.
        if (small <= 0 || large <= 0)
            continue; // filtered out
        // Input four times as large at linear cost gives about 4, and quadratic cost about 16; for
        // example 2 ms and 9 ms give 4.50 (met), while 2 ms and 32 ms give 16.00 (MISSED).
        const double ratio = large / small;
        // A single miss keeps `met` false for the rest of the loop.
        met = met && ratio <= 5;
        std::printf("  %-24s %6.2fx%s\n", reader.name, ratio, ratio <= 5 ? "" : "  MISSED");
    }
    benchmark::Shutdown();
    // Exit status 1 when any reported reader went over 5; readers that were not run do not count.
    return met ? 0 : 1;
}
