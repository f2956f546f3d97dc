/*
 * Builds the grade export from a GradeGroupSource: per-group grade tables, with options that
 * choose the current or every group, page orientation, list or table form, and which extras each
 * line carries. The prepare hook refuses the run when no group is selected. The block hook makes
 * one block per collected group, all sharing one separator and one set of line options. The office
 * hooks check the selection again, collect the groups afresh, and write one sheet per group or one
 * page per group. The kind holds a pointer to the source, so the source must outlive it.
 */
#include "export/kinds/ExportKinds.h"

#include "export/ExportBuilders.h"
#include "export/office/OfficeDocuments.h"
#include "export/office/OfficeLayouts.h"
#include "export/office/SpreadsheetDocument.h"
#include "export/office/WordDocument.h"
#include "service/loaders/ServiceContext.h"
#include "service/runner/TextStamps.h"

namespace officelayouts {

using Kind = ExportLine::Kind;

namespace {

// The grade table's sizes on a page of either orientation.
struct GradeTableLook {
    // Width of the name column in millimetres; the grade columns share the rest of the text width.
    double nameMm;
    double paddingMm;
    // Font size in points for every table row below the heading row.
    double cellPoints;
    double headingPoints;
};

// A landscape page gets a 50 mm name column, 1 mm padding and 11/8 pt fonts. A portrait page gets
// 36 mm, 0.5 mm and 9/7 pt.
GradeTableLook GradeTableLookFor(bool landscape) {
    if (landscape)
        return {50, 1, 11, 8};
    return {36, 0.5, 9, 7};
}

} // namespace

void GradesGroupSheet(SpreadsheetDocument &excel, int sheet, const QString &userFullName,
                      const GradeGroup &group, bool frame, bool firstHalfOnly,
                      const QString &footerLine) {
    // Sheets are numbered from 1 and must already exist. The caller creates them all before
    // filling any.
    excel.SelectSheet(sheet);
    excel.CellText(1, 1,
                   exportlines::GroupTitleLine(userFullName, QStringLiteral(", "), group.title));
    GradeTableBlock(excel, group.table, frame, firstHalfOnly, footerLine);
}

// Only the first group starts the document and sets its page, tabs and spacing. Each later group
// begins on a new page, so those settings carry over.
void GradesDocumentGroup(WordDocument &word, const QString &userFullName, const GradeGroup &group,
                         const GradesDocumentOptions &options, bool first,
                         const QString &footerLine) {
    if (first) {
        StartWordProcessor(word);
        if (options.landscape)
            word.PageSetup(wd::PaperA4, wd::Landscape);
        NumberTabs(word);
        word.Spacing(wd::LineSpaceSingle, 0, 0);
    } else {
        word.InsertBreak(wd::PageBreak);
    }
    BlockFont(word, Arial, 12);
    word.Bold(true);
    word.TypeText(exportlines::GroupTitleLine(userFullName, QStringLiteral(": "), group.title));
    word.Bold(false);
    word.TypeParagraph(2);
    word.Font(Arial, 11);
    word.TypeParagraph(2);
    // Rows may differ in length, so the table is as wide as the widest row. For example, rows of
    // 15 and 12 cells give 15 columns, and the shorter row leaves its last three cells blank.
    int columns = 0;
    for (const QStringList &cells : group.table)
        columns = std::max(columns, int(cells.size()));
    const int rows = int(group.table.size());
    // A table handle of zero means no table was made. All table formatting is then skipped and
    // only the list and footer follow.
    if (const int table = word.AddTable(columns, rows)) {
        // Table cells are 1-based, and empty strings are not written at all.
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < int(group.table[r].size()); ++c)
                if (!group.table[r][c].isEmpty())
                    word.CellText(table, c + 1, group.table[r][c], r + 1);
        // Fourteen columns of grades share the page's width: with a narrow padding and, across
        // a portrait page, a smaller font, a heading ("szept."), a month's grades and an
        // average ("3,00") each stay whole on one line.
        const GradeTableLook look = GradeTableLookFor(options.landscape);
        word.TablePadding(table, look.paddingMm);
        // The body font starts at row 2. Row 1 holds the headings, which get their own font only
        // in the formatted branch.
        for (int r = 2; r <= rows; ++r)
            for (int c = 1; c <= columns; ++c)
                word.CellFont(table, c, r, false, look.cellPoints);
        if (options.formatted) {
            // The grade columns share what the names leave, none wider than it needs.
            const double share =
                std::min(14.0, (word.textWidthMm() - look.nameMm) / std::max(1, columns - 1));
            word.ColumnWidth(table, 1, look.nameMm);
            for (int c = 2; c <= columns; ++c)
                word.ColumnWidth(table, c, share);
            for (int c = 1; c <= columns; ++c) {
                word.CellAlignment(table, c, wd::AlignCenter, 1);
                word.CellFont(table, c, 1, true, look.headingPoints);
            }
        }
        if (options.lines)
            FrameWordTable(word, table, true);
        // Moves the cursor past the table, so the list and footer are typed after it rather than
        // inside a cell.
        word.EndKey(wd::StoryEnd);
    }
    word.TypeParagraph();
    word.Font(Arial, 12);
    // In list form the group's list rows follow the table, one paragraph each, joined by a tab or
    // a blank as cbTabulalt chooses.
    if (options.list) {
        const QString sep = options.tabbed ? QStringLiteral("\t") : QStringLiteral(" ");
        for (const QStringList &row : group.listRows) {
            word.TypeText(exportlines::GradeListLine(sep, row, options.line));
            word.TypeParagraph();
        }
    }
    WriteWordFooter(word, footerLine);
}

} // namespace officelayouts
namespace kinds {

namespace groupgrades {

QList<gradeexports::GradeGroup> CollectGroups(gradeexports::GradeGroupSource &source,
                                              const ExportRun &run) {
    // Choice 1 of cbOsszes, the second label, asks for every group; choice 0 asks only for the
    // current one.
    QList<gradeexports::GradeGroup> groups =
        gradeexports::CollectGroups(source, run.choice(QStringLiteral("cbOsszes")) == 1);
    // The window's reloads close the busy window of their own; the run goes on.
    if (run.running)
        run.ctx.runner.ShowBusy(QString(), exporttarget::BusyMessage(run.target));
    return groups;
}

exportlines::GradeLineOptions LineOptions(const ExportRun &run) {
    exportlines::GradeLineOptions options;
    // For these three options index 0 is the first, enabling label, so 0 turns the item on.
    options.serialNumber = run.choice(QStringLiteral("cbSorszam")) == 0;
    options.halfYearAndEnd = run.choice(QStringLiteral("cbEvveg")) == 0;
    options.average = run.choice(QStringLiteral("cbAtlag")) == 0;
    return options;
}

QString Separator(const ExportRun &run, ExportTarget target) {
    // Only the text file and word processor can get a tab; the printer and PDF always get a blank,
    // even though cbTabulalt is also offered for the printer.
    const bool tabs = target == ExportTarget::TextFile || target == ExportTarget::WordProcessor;
    return tabs && run.choice(QStringLiteral("cbTabulalt")) == 0 ? QStringLiteral("\t")
                                                                 : QStringLiteral(" ");
}

} // namespace groupgrades

namespace {

// Fails when the selector has no titles or no current index. The error pointer must be non-null,
// since it is written without a check.
bool HasGroup(gradeexports::GradeGroupSource &source, QString *error) {
    const GroupSelector groups = source.selector();
    if (groups.titles().isEmpty() || groups.current() < 0) {
        *error = QStringLiteral("Nincs kiválasztott csoport, így nincs mit exportálni.");
        return false;
    }
    return true;
}

} // namespace

ExportKind GroupGrades(gradeexports::GradeGroupSource &source) {
    constexpr TargetSet paper = TargetBit(ExportTarget::Printer);
    constexpr TargetSet word = TargetBit(ExportTarget::WordProcessor);
    constexpr TargetSet sheet = TargetBit(ExportTarget::Spreadsheet);
    constexpr TargetSet files =
        TargetBit(ExportTarget::TextFile) | TargetBit(ExportTarget::PdfFile);
    // Builds a two-label option from a Latin-1 name and UTF-16 labels. The value passed as chosen
    // is the starting index, and the target set limits where the option applies.
    const auto choice = [](const char *name, const char16_t *first, const char16_t *second,
                           int chosen, TargetSet targets) {
        return ExportOption::choice(QString::fromLatin1(name),
                                    {QString::fromUtf16(first), QString::fromUtf16(second)}, chosen,
                                    targets);
    };
    ExportKind kind;
    kind.objectName = QStringLiteral("frmExportJegyek");
    kind.caption = QStringLiteral("Jegyek exportálása");
    kind.title = QStringLiteral("Jegyek");
    kind.filePrefix = QStringLiteral("Jegyek");
    kind.printerLineAlwaysEnabled = true;
    // Index 0 is always the first label. cbLandscape starts at 1, a portrait document, and
    // cbIFelevCsak starts at 1, the full year; every other option starts on its first label.
    kind.options = {
        choice("cbOsszes", u"Aktuális csoport jegyeinek átvitele",
               u"Összes csoport jegyeinek átvitele", 0, AllTargets),
        choice("cbFekvo", u"Fekvő oldal beállítás", u"Álló oldal beállítás", 0, paper),
        choice("cbLandscape", u"Fekvő tájolás a dokumentumban", u"Álló tájolás a dokumentumban", 1,
               word),
        choice("cbLista", u"Jegyek listás átvitele", u"Jegyek táblázatos átvitele", 0, word),
        choice("cbIFelevCsak", u"Csak az első félév jegyei", u"Teljes év jegyei", 1, sheet),
        choice("cbEvveg", u"Félévi / évvégi jegyek átvitele",
               u"Félévi / évvégi jegyeket nem visz át", 0, word | paper | files),
        choice("cbAtlag", u"Átlag átvitele", u"Átlagot nem visz át", 0, word | paper | files),
        choice("cbSorszam", u"Sorszámot is vigyen át", u"Sorszám nélküli átvitel", 0,
               word | paper | files),
        choice("cbFormazas", u"Formázott átvitel", u"Csak szöveg átvitele", 0, word),
        choice("cbVonalaz", u"Vonalakat is meghúzza", u"Nem vonalaz", 0, sheet | word),
        choice("cbTabulalt", u"Tabulált (igazított) kiírás", u"Egymás utáni kiírás", 0,
               word | paper | TargetBit(ExportTarget::TextFile)),
    };
    // Only a pointer to the source is kept in every hook, so the source has to stay alive as long
    // as the kind is used.
    gradeexports::GradeGroupSource *groups = &source;
    kind.prepare = [groups](ExportRun &, QString *error) { return HasGroup(*groups, error); };
    kind.blocks = [groups](const ExportRun &run) {
        // The separator and line options are worked out once per call and shared by every group's
        // block.
        const QString sep = groupgrades::Separator(run, run.target);
        const exportlines::GradeLineOptions options = groupgrades::LineOptions(run);
        QList<ExportBlock> result;
        for (const gradeexports::GradeGroup &group : groupgrades::CollectGroups(*groups, run))
            result.append(gradeexports::GradeGroupBlock(run.userFullName(), group, sep, options));
        return result;
    };
    kind.layout = [](const ExportRun &) { return gradeexports::GradeGroupLayout(); };
    // cbFekvo 0, the first label, gives a landscape print; 1 gives portrait.
    kind.printOrientation = [](const ExportRun &run) {
        return std::optional(run.choice(QStringLiteral("cbFekvo")) == 0 ? QPageLayout::Landscape
                                                                        : QPageLayout::Portrait);
    };
    // A sheet per group, named after it; a block per group in the document.
    kind.fillSpreadsheet = [groups](SpreadsheetDocument &excel, const ExportRun &run,
                                    QString *error) {
        // The office hooks check the selection themselves, and report through the same error text.
        if (!HasGroup(*groups, error))
            return false;
        const QList<gradeexports::GradeGroup> collected = groupgrades::CollectGroups(*groups, run);
        const QString footer = textstamps::MakeFooterLine();
        StartSpreadsheet(excel, QStringLiteral("Jegyek"));
        // Every group's sheet is made before any is filled; sheet k + 1 then belongs to group k.
        MakeGroupSheets(excel, SheetNames(collected));
        const bool frame = run.choice(QStringLiteral("cbVonalaz")) == 0;
        const bool firstHalfOnly = run.choice(QStringLiteral("cbIFelevCsak")) == 0;
        for (qsizetype k = 0; k < collected.size(); ++k)
            officelayouts::GradesGroupSheet(excel, int(k + 1), run.userFullName(), collected[k],
                                            frame, firstHalfOnly, footer);
        // Returns to the first sheet, so the workbook opens on the first group.
        excel.SelectSheet(1);
        return true;
    };
    kind.fillDocument = [groups](WordDocument &word, const ExportRun &run, QString *error) {
        if (!HasGroup(*groups, error))
            return false;
        const QList<gradeexports::GradeGroup> collected = groupgrades::CollectGroups(*groups, run);
        officelayouts::GradesDocumentOptions options;
        // For each of these options, 0 means the first label, which is the enabling one.
        options.landscape = run.choice(QStringLiteral("cbLandscape")) == 0;
        options.tabbed = run.choice(QStringLiteral("cbTabulalt")) == 0;
        options.formatted = run.choice(QStringLiteral("cbFormazas")) == 0;
        options.lines = run.choice(QStringLiteral("cbVonalaz")) == 0;
        options.list = run.choice(QStringLiteral("cbLista")) == 0;
        options.line = groupgrades::LineOptions(run);
        const QString footer = textstamps::MakeFooterLine();
        // Passing k == 0 lets only the first group start the document. Later groups add a page
        // break instead.
        for (qsizetype k = 0; k < collected.size(); ++k)
            officelayouts::GradesDocumentGroup(word, run.userFullName(), collected[k], options,
                                               k == 0, footer);
        return true;
    };
    return kind;
}

} // namespace kinds
