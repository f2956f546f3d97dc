// Exports a name list of 1,000 students to PDF the way the name-list dialog does (lines,
// layout, document with its information entries and eight faces, saved beside its name and
// renamed) and compares it with PoDoFo writing the same lines, in the same faces and places,
// straight into a file.
#include "GoalReporter.h"
#include "export/NameListExport.h"
#include "export/PdfExport.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <podofo/podofo.h>

namespace {

constexpr int Students = 1000;
// The footer text is passed as it stands to both sides.
const QString Footer = QStringLiteral("2026. december 17.  1:00   zenobit 1.21.08.22   Zenobit");

QTemporaryDir &WorkFolder() {
    static QTemporaryDir dir;
    return dir;
}

// Makes the one group of Students rows and lets the export turn it into blocks; the extra
// arguments are passed as they stand.
QList<ExportBlock> NameListBlocks() {
    namelistexport::Group group{QStringLiteral("9.a matematika"), {}};
    for (int i = 1; i <= Students; ++i)
        group.students.append({QStringLiteral("Diák Ödön Őrs %1").arg(i), QString::number(i),
                               QString::number(72000000000LL + i)});
    return namelistexport::Blocks(QStringLiteral("Nagy Péter"), {group}, QStringLiteral(" "), {});
}

// The blocks are built inside the loop here, as in PodofoDirect, so both sides pay for them.
// Start, WritePdf and Save are called in that order, and a failure in either step marks the run as
// an error and leaves the loop.
void OurPath(benchmark::State &state) {
    const QString file = WorkFolder().filePath(QStringLiteral("ours.pdf"));
    for (auto _ : state) {
        const QList<ExportBlock> blocks = NameListBlocks();
        PdfExport pdf;
        QString error;
        if (!pdf.Start(QStringLiteral("Névsor"), &error)) {
            state.SkipWithError(error.toUtf8().constData());
            break;
        }
        namelistexport::WritePdf(pdf, blocks, nullptr, Footer);
        if (!pdf.Save(file, &error)) {
            state.SkipWithError(error.toUtf8().constData());
            break;
        }
    }
    // The size of the last file written, so the two outputs can be compared in the report.
    state.counters["bytes"] = double(QFileInfo(file).size());
}

// The text goes over as UTF-8 bytes with an explicit length, so the string does not depend on a
// terminating zero.
PoDoFo::PdfString Utf8(const QString &text) {
    const QByteArray utf8 = text.toUtf8();
    return PoDoFo::PdfString(reinterpret_cast<const PoDoFo::pdf_utf8 *>(utf8.constData()),
                             PoDoFo::pdf_long(utf8.size()));
}

// The same title, lines and footer, each at its place on A4 pages, in Liberation Sans 12 and
// Liberation Serif italic 8, subsets embedded with Identity-H: nothing else.
void PodofoDirect(benchmark::State &state) {
    const QByteArray file = QFile::encodeName(WorkFolder().filePath(QStringLiteral("direct.pdf")));
    // Points per millimetre, about 2.835.
    constexpr double Mm = 72.0 / 25.4;
    // The height of an A4 page in millimetres.
    constexpr double PageHeight = 297;
    for (auto _ : state) {
        const QList<ExportBlock> blocks = NameListBlocks();
        PoDoFo::PdfMemDocument document;
        // A regular sans face and an italic serif face, each as an embedded subset with an
        // identity encoding over 0..0xffff.
        PoDoFo::PdfFont *sans =
            document.CreateFontSubset("Liberation Sans", false, false, false,
                                      new PoDoFo::PdfIdentityEncoding(0, 0xffff, true));
        PoDoFo::PdfFont *serif =
            document.CreateFontSubset("Liberation Serif", false, true, false,
                                      new PoDoFo::PdfIdentityEncoding(0, 0xffff, true));
        PoDoFo::PdfPainter painter;
        // Finishes the current page, if there is one, before starting the next, and sets the sans
        // font again on each new page.
        const auto newPage = [&] {
            if (painter.GetPage())
                painter.FinishPage();
            painter.SetPage(document.CreatePage(
                PoDoFo::PdfPage::CreateStandardPageSize(PoDoFo::ePdfPageSize_A4)));
            sans->SetFontSize(12);
            painter.SetFont(sans);
        };
        const auto write = [&](double x, double y, const QString &text) {
            // Places are given in millimetres from the top left, and PDF counts from the bottom,
            // so y is flipped; for example y = 25 mm becomes (297 − 25) × 2.835 ≈ 771 pt.
            painter.DrawText(x * Mm, (PageHeight - y) * Mm, Utf8(text));
        };
        newPage();
        write(25, 25, blocks[0].title);
        // Lines start at 34 mm and step 4.5 mm.
        double y = 34;
        for (const ExportLine &line : blocks[0].lines) {
            write(25, y, line.text);
            y += 4.5;
            // A new page starts once y passes 272 mm: the first page takes lines at 34 to 268 mm
            // (53 lines) and later pages 25 to 268 mm (55 lines).
            if (y > PageHeight - 25) {
                newPage();
                y = 25;
            }
        }
        serif->SetFontSize(8);
        painter.SetFont(serif);
        // The footer goes one line step below the last line, in italic 8.
        write(25, y + 4.5, Footer);
        painter.FinishPage();
        // The file is written inside the timed loop.
        document.Write(file.constData());
    }
    // The size of the last file written, for comparison with OurPath's counter.
    state.counters["bytes"] = double(QFileInfo(QFile::decodeName(file)).size());
}

BENCHMARK(OurPath)->Unit(benchmark::kMillisecond);
BENCHMARK(PodofoDirect)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
    benchmark::Initialize(&argc, argv);
    GoalReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double ours = reporter.cpuTime("OurPath");
    const double direct = reporter.cpuTime("PodofoDirect");
    std::printf(
        "\nCPU time, 1,000-student name list to PDF: ours %.2f ms, PoDoFo directly %.2f ms\n", ours,
        direct);
    // -1 when either side has no time; the exit status stays 0 whatever the ratio.
    std::printf("ratio: %.2fx (goal <= 2)\n", ours > 0 && direct > 0 ? ours / direct : -1.0);
    benchmark::Shutdown();
    return 0;
}
