/*
 * Builds the name list export. Gather collects the chosen groups, and when asked a summary of all
 * students, into state shared by every hook through a shared pointer. The prepare hook runs
 * Gather, and the block, text, PDF and print hooks then read what it left. The spreadsheet and
 * document hooks run Gather again themselves. The spreadsheet gets one sheet per group, with an
 * optional serial column, names, a band of narrow empty columns and an optional grid. The document
 * gets one page per group, as a framed table or plain lines, and can end with a sorted summary
 * page.
 */
#include "export/kinds/ExportKinds.h"

#include "base/Collation.h"
#include "export/ExportBuilders.h"
#include "export/NameListExport.h"
#include "export/office/OfficeDocuments.h"
#include "export/office/OfficeLayouts.h"
#include "export/office/SpreadsheetDocument.h"
#include "export/office/WordDocument.h"
#include "service/loaders/ServiceContext.h"
#include "service/runner/TextStamps.h"

#include <memory>

namespace officelayouts {

using Kind = ExportLine::Kind;

// Row 2 is left empty. Students start on row 3, with an optional serial number in column A and the
// name in column B.
void NameListGroupSheet(SpreadsheetDocument &excel, int sheet, const NameListGroup &group,
                        const NameListOptions &options, const QString &footerLine) {
    excel.SelectSheet(sheet);
    excel.CellText(1, 1, group.title);
    const int count = int(group.students.size());
    for (int i = 0; i < count; ++i) {
        if (options.serialNumber)
            excel.CellNumber(i + 3, 1, i + 1);
        excel.CellText(i + 3, 2, group.students[i].Name);
    }
    if (options.formatted) {
        excel.ColumnWidth(QStringLiteral("A:A"), 3);
        excel.ColumnWidth(QStringLiteral("B:B"), 25);
        // Columns C to Z stay empty and narrow. Their only content is the grid lines when lines
        // are on.
        excel.ColumnWidth(QStringLiteral("C:Z"), 3);
    }
    // The grid covers every student's row; a group without students gets none.
    if (options.lines && count > 0) {
        // The grid starts at A when serial numbers are shown, otherwise at B, and runs to column
        // Z. For example, 20 students give A3:Z22.
        excel.SelectRange(
            (options.serialNumber ? QStringLiteral("A3:Z%1") : QStringLiteral("B3:Z%1"))
                .arg(count + 2));
        FrameSelection(excel, true, true);
    }
    // Two rows past the last student leaves one blank row. For example, 20 students end on row 22
    // and the footer goes to row 24.
    WriteSpreadsheetFooter(excel, count + 4, footerLine);
    excel.PrintTitleRows(1, 1);
    // Selects A1 so the sheet is left with the cursor at its top.
    excel.SelectRange(QStringLiteral("A1"));
}

void NameListSpreadsheet(SpreadsheetDocument &excel, const QList<NameListGroup> &groups,
                         const NameListOptions &options, const QString &footerLine) {
    StartSpreadsheet(excel, QStringLiteral("Névsor"));
    // All group sheets are made first; group k then fills sheet k + 1, and the first sheet is
    // selected at the end.
    MakeGroupSheets(excel, SheetNames(groups));
    for (qsizetype k = 0; k < groups.size(); ++k)
        NameListGroupSheet(excel, int(k + 1), groups[k], options, footerLine);
    excel.SelectSheet(1);
}

void NameListDocumentGroup(WordDocument &word, const QString &userFullName,
                           const NameListGroup &group, const NameListOptions &options, bool first,
                           const QString &footerLine) {
    // The first group starts the document and sets its tab stops and spacing once; later groups
    // start on a new page.
    if (first) {
        StartWordProcessor(word);
        word.TabStop(80, wd::TabRight, wd::LeaderNone);
        word.TabStop(100, wd::TabLeft, wd::LeaderNone);
        word.TabStop(800, wd::TabLeft, wd::LeaderNone);
        word.Spacing(wd::LineSpaceSingle, 0, 0);
    } else {
        word.InsertBreak(wd::PageBreak);
    }
    BlockFont(word, Arial, 14);
    word.Bold(true);
    word.TypeText(exportlines::GroupTitleLine(userFullName, QStringLiteral(": "), group.title));
    word.Bold(false);
    word.FontSize(12);
    word.TypeParagraph(2);
    const QString sep = options.formatted ? QStringLiteral("\t") : QStringLiteral(" ");
    exportlines::NameLineOptions lineOptions;
    lineOptions.serialNumber = options.serialNumber;
    lineOptions.educationId = options.educationId;
    const int count = int(group.students.size());
    if (options.lines) {
        // A table of no rows cannot be made: a group without students has its title alone.
        if (const int table = word.AddTable(11, count)) {
            for (int i = 0; i < count; ++i)
                word.CellText(table, 1,
                              exportlines::NameListLine(sep, i, group.students[i], lineOptions),
                              i + 1);
            FrameWordTable(word, table, false);
            word.ColumnWidth(table, 1, 70);
            for (int c = 2; c <= 11; ++c)
                word.ColumnWidth(table, c, 9);
            word.EndKey(wd::StoryEnd);
        }
    } else {
        for (int i = 0; i < count; ++i) {
            word.TypeText(exportlines::NameListLine(sep, i, group.students[i], lineOptions));
            word.TypeParagraph();
        }
    }
    WriteWordFooter(word, footerLine);
}

// One line per student per group, as "name (group)", sorted with Hungarian collation. The count is
// the number of these lines, so a name in two groups appears twice and counts twice.
void NameListDocumentSummary(WordDocument &word, const QList<NameListGroup> &groups,
                             const QString &footerLine) {
    QStringList everyone;
    for (const NameListGroup &group : groups)
        for (const StudentNameEntry &student : group.students)
            everyone << student.Name + QStringLiteral(" (") + group.title + QStringLiteral(")");
    SortHungarian(everyone);
    word.InsertBreak(wd::PageBreak);
    BlockFont(word, Arial, 12);
    word.TypeText(QStringLiteral("Tanított diákok száma: ") + QString::number(everyone.size()));
    word.TypeParagraph(2);
    for (const QString &line : everyone) {
        word.TypeText(line);
        word.TypeParagraph();
    }
    WriteWordFooter(word, footerLine);
}

void NameListDocument(WordDocument &word, const QString &userFullName,
                      const QList<NameListGroup> &groups, const NameListOptions &options,
                      bool summary, const QString &footerLine) {
    for (qsizetype k = 0; k < groups.size(); ++k)
        NameListDocumentGroup(word, userFullName, groups[k], options, k == 0, footerLine);
    // With no groups, no group page has started the document, so it is started here before any
    // summary.
    if (groups.isEmpty())
        StartWordProcessor(word);
    if (summary)
        NameListDocumentSummary(word, groups, footerLine);
}

} // namespace officelayouts
namespace kinds {

namespace {

// The values match the indices of the cbOsszes labels.
enum AllChoice { ChosenGroup = 0, AllGroups = 1, AllGroupsAndSummary = 2 };

// What the run gathers from the window.
struct NameListRun {
    QList<namelistexport::Group> groups;
    QStringList summary;
};

bool Gather(const GroupSelector &selector, NameListRun &gathered, const ExportRun &run,
            QString *error) {
    // Cleared first, so a failed gather leaves no groups or summary from an earlier run behind.
    gathered = {};
    const int all = run.choice(QStringLiteral("cbOsszes"));
    // The titles function is only called when it is set; with none, the group list stays empty and
    // the gather fails below.
    if (selector.titles) {
        const int count = static_cast<int>(selector.titles().size());
        const GroupRange range = GroupRangeFor(all != ChosenGroup, selector.current(), count);
        gathered.groups = namelistexport::CollectGroups(selector, range, run.ctx.tables);
    }
    if (gathered.groups.isEmpty()) {
        *error = QStringLiteral("Nincs kiválasztott csoport, így nincs mit exportálni.");
        return false;
    }
    // The summary is built only for the third cbOsszes label and stays empty otherwise.
    if (all == AllGroupsAndSummary)
        gathered.summary = namelistexport::SummaryLines(gathered.groups);
    return true;
}

officelayouts::NameListOptions OfficeOptions(const ExportRun &run) {
    officelayouts::NameListOptions options;
    options.serialNumber = run.choice(QStringLiteral("cbSorszam")) == 0;
    options.formatted = run.choice(QStringLiteral("cbFormaz")) == 0;
    options.lines = run.choice(QStringLiteral("cbVonal")) == 0;
    options.educationId = run.choice(QStringLiteral("cbOM")) == 0;
    return options;
}

// Copies each gathered group's title, students and sheet name into the form the office layouts
// take.
QList<officelayouts::NameListGroup> OfficeGroups(const NameListRun &gathered) {
    QList<officelayouts::NameListGroup> groups;
    for (const namelistexport::Group &group : gathered.groups)
        groups.append({group.title, group.students, group.sheetName});
    return groups;
}

} // namespace

ExportKind NameList(const GroupSelector &groups) {
    constexpr TargetSet office =
        TargetBit(ExportTarget::Spreadsheet) | TargetBit(ExportTarget::WordProcessor);
    ExportKind kind;
    kind.objectName = QStringLiteral("frmExportNevsor");
    kind.caption = QStringLiteral("Névsor exportálása");
    kind.title = QStringLiteral("Névsor");
    kind.filePrefix = QStringLiteral("Névsor");
    kind.printerLineAlwaysEnabled = true;
    kind.options = {
        ExportOption::choice(QStringLiteral("cbOsszes"),
                             {QStringLiteral("Aktuális csoport jegyeinek átvitele"),
                              QStringLiteral("Összes csoport jegyeinek átvitele"),
                              QStringLiteral("Összes csoport és összesítés átvitele")},
                             ChosenGroup, AllTargets),
        ExportOption::choice(
            QStringLiteral("cbSorszam"),
            {QStringLiteral("Sorszámot is vigyen át"), QStringLiteral("Sorszám nélküli átvitel")},
            0, AllTargets),
        ExportOption::choice(
            QStringLiteral("cbVonal"),
            {QStringLiteral("Vonalakat is meghúzza"), QStringLiteral("Nem vonalaz")}, 0,
            office | TargetBit(ExportTarget::Printer)),
        ExportOption::choice(
            QStringLiteral("cbFormaz"),
            {QStringLiteral("Formázott átvitel"), QStringLiteral("Csak szöveg átvitele")}, 0,
            office),
        ExportOption::choice(
            QStringLiteral("cbOM"),
            {QStringLiteral("OM szám átvitele"), QStringLiteral("OM számot nem viszi át")}, 0,
            AllTargets & ~TargetBit(ExportTarget::Spreadsheet)),
    };
    // One shared state serves prepare and every later hook, so the blocks and summary see the
    // groups from the latest Gather.
    auto gathered = std::make_shared<NameListRun>();
    kind.prepare = [groups, gathered](ExportRun &run, QString *error) {
        return Gather(groups, *gathered, run, error);
    };
    kind.blocks = [gathered](const ExportRun &run) {
        exportlines::NameLineOptions options;
        options.serialNumber = run.choice(QStringLiteral("cbSorszam")) == 0;
        options.educationId = run.choice(QStringLiteral("cbOM")) == 0;
        // Paper always takes a blank; the text file and the word processor a tab when
        // formatted.
        const bool paper =
            run.target == ExportTarget::PdfFile || run.target == ExportTarget::Printer;
        const QString sep = !paper && run.choice(QStringLiteral("cbFormaz")) == 0
                                ? QStringLiteral("\t")
                                : QStringLiteral(" ");
        return namelistexport::Blocks(run.userFullName(), gathered->groups, sep, options);
    };
    kind.layout = [](const ExportRun &) { return namelistexport::Layout(); };
    // The summary of all students, when the options ask for it.
    const auto summary = [gathered](const ExportRun &run) -> const QStringList * {
        return run.choice(QStringLiteral("cbOsszes")) == AllGroupsAndSummary ? &gathered->summary
                                                                             : nullptr;
    };
    // The block hook is copied once, so text, PDF and print build their blocks in the same way.
    const auto blocks = kind.blocks;
    kind.writeText = [blocks, summary](TextExport &text, const ExportRun &run,
                                       const QString &footer) {
        namelistexport::WriteText(text, blocks(run), summary(run), footer);
    };
    kind.writePdf = [blocks, summary](PdfExport &pdf, const ExportRun &run, const QString &footer) {
        namelistexport::WritePdf(pdf, blocks(run), summary(run), footer);
    };
    kind.print = [blocks, summary](PrintJob &job, const ExportRun &run, const QString &footer) {
        // cbVonal 0 asks the print for lines; text and PDF get no such flag.
        namelistexport::Print(job, blocks(run), run.choice(QStringLiteral("cbVonal")) == 0,
                              summary(run), footer);
    };
    kind.fillSpreadsheet = [groups, gathered](SpreadsheetDocument &excel, const ExportRun &run,
                                              QString *error) {
        // The office hooks gather again rather than rely on prepare, and fail with the same
        // message when no group is found.
        if (!Gather(groups, *gathered, run, error))
            return false;
        officelayouts::NameListSpreadsheet(excel, OfficeGroups(*gathered), OfficeOptions(run),
                                           textstamps::MakeFooterLine());
        return true;
    };
    kind.fillDocument = [groups, gathered](WordDocument &word, const ExportRun &run,
                                           QString *error) {
        if (!Gather(groups, *gathered, run, error))
            return false;
        officelayouts::NameListDocument(
            word, run.userFullName(), OfficeGroups(*gathered), OfficeOptions(run),
            run.choice(QStringLiteral("cbOsszes")) == AllGroupsAndSummary,
            textstamps::MakeFooterLine());
        return true;
    };
    return kind;
}

} // namespace kinds
