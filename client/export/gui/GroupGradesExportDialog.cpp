/*
 * Exports the grades of the current group, or of every group, from a GradeGroupSource, with
 * two-caption choices that are each enabled only for the targets they affect. blocks() gathers the
 * groups and builds one block per group, using a shared separator and shared line options. The
 * office fills first check that a group is selected, then lay out one sheet or one document
 * section per group. preparePrinter sets the page orientation from cbFekvo.
 */
#include "export/gui/GroupGradesExportDialog.h"

#include "export/gui/PrinterSeam.h"
#include "export/office/OfficeDocuments.h"
#include "export/office/OfficeLayouts.h"
#include "export/office/SpreadsheetDocument.h"
#include "service/loaders/ServiceContext.h"
#include "service/runner/TextStamps.h"

#include <QComboBox>
#include <QPagedPaintDevice>

namespace {

// These target sets limit each choice to the outputs it changes; Files covers both the text and
// the PDF file.
constexpr TargetSet Paper = TargetBit(ExportTarget::Printer);
constexpr TargetSet Word = TargetBit(ExportTarget::WordProcessor);
constexpr TargetSet Sheet = TargetBit(ExportTarget::Spreadsheet);
constexpr TargetSet Files = TargetBit(ExportTarget::TextFile) | TargetBit(ExportTarget::PdfFile);

} // namespace

GroupGradesExportDialog::GroupGradesExportDialog(ServiceContext &ctx, PrinterSeam &printers,
                                                 gradeexports::GradeGroupSource &source,
                                                 QWidget *parent)
    : BlockExportDialog(ctx, printers, QStringLiteral("frmExportJegyek"),
                        QStringLiteral("Jegyek exportálása"), parent),
      m_source(source) {
    setPrinterLineAlwaysEnabled(true);
    // Wraps addChoice so that each option gets its two captions in this order; the reads below
    // treat index 0 as the first caption's meaning.
    const auto choice = [this](const char *name, const char16_t *first, const char16_t *second,
                               int chosen, TargetSet targets) {
        return addChoice(QString::fromLatin1(name),
                         {QString::fromUtf16(first), QString::fromUtf16(second)}, chosen, targets);
    };
    // Applies to every target; index 1 makes collectGroups take all groups instead of the current
    // one.
    cbOsszes = choice("cbOsszes", u"Aktuális csoport jegyeinek átvitele",
                      u"Összes csoport jegyeinek átvitele", 0, AllTargets);
    cbFekvo = choice("cbFekvo", u"Fekvő oldal beállítás", u"Álló oldal beállítás", 0, Paper);
    cbLandscape = choice("cbLandscape", u"Fekvő tájolás a dokumentumban",
                         u"Álló tájolás a dokumentumban", 1, Word);
    cbLista = choice("cbLista", u"Jegyek listás átvitele", u"Jegyek táblázatos átvitele", 0, Word);
    // Passes 1 where most choices pass 0; index 0 means first-half-only when the spreadsheet is
    // filled.
    cbIFelevCsak =
        choice("cbIFelevCsak", u"Csak az első félév jegyei", u"Teljes év jegyei", 1, Sheet);
    cbEvveg = choice("cbEvveg", u"Félévi / évvégi jegyek átvitele",
                     u"Félévi / évvégi jegyeket nem visz át", 0, Word | Paper | Files);
    cbAtlag = choice("cbAtlag", u"Átlag átvitele", u"Átlagot nem visz át", 0, Word | Paper | Files);
    cbSorszam = choice("cbSorszam", u"Sorszámot is vigyen át", u"Sorszám nélküli átvitel", 0,
                       Word | Paper | Files);
    cbFormazas = choice("cbFormazas", u"Formázott átvitel", u"Csak szöveg átvitele", 0, Word);
    cbVonalaz = choice("cbVonalaz", u"Vonalakat is meghúzza", u"Nem vonalaz", 0, Sheet | Word);
    cbTabulalt = choice("cbTabulalt", u"Tabulált (igazított) kiírás", u"Egymás utáni kiírás", 0,
                        Word | Paper | TargetBit(ExportTarget::TextFile));
}

QList<gradeexports::GradeGroup> GroupGradesExportDialog::collectGroups() const {
    QList<gradeexports::GradeGroup> groups =
        gradeexports::CollectGroups(m_source, cbOsszes->currentIndex() == 1);
    // The window's reloads close the busy window of their own; the run goes on.
    if (isRunning())
        ctx().runner.ShowBusy(QString(), exporttarget::BusyMessage(target()));
    return groups;
}

exportlines::GradeLineOptions GroupGradesExportDialog::lineOptions() const {
    exportlines::GradeLineOptions options;
    // Each flag is true when its combo shows its first caption, so cbSorszam at index 0
    // ("Sorszámot is vigyen át") gives serialNumber true.
    options.serialNumber = cbSorszam->currentIndex() == 0;
    options.halfYearAndEnd = cbEvveg->currentIndex() == 0;
    options.average = cbAtlag->currentIndex() == 0;
    return options;
}

QString GroupGradesExportDialog::separator(ExportTarget target) const {
    // A tab is used only for the text file and word processor with cbTabulalt at index 0; the
    // printer and the PDF always get a space, even with "Tabulált" chosen.
    const bool tabs = target == ExportTarget::TextFile || target == ExportTarget::WordProcessor;
    return tabs && cbTabulalt->currentIndex() == 0 ? QStringLiteral("\t") : QStringLiteral(" ");
}

QList<ExportBlock> GroupGradesExportDialog::blocks() const {
    // The separator and options are worked out once and shared by every group's block, while the
    // groups are collected afresh on each call.
    const QString sep = separator(target());
    const exportlines::GradeLineOptions options = lineOptions();
    QList<ExportBlock> result;
    for (const gradeexports::GradeGroup &group : collectGroups())
        result.append(gradeexports::GradeGroupBlock(userFullName(), group, sep, options));
    return result;
}

ExportLayout GroupGradesExportDialog::layout() const {
    return gradeexports::GradeGroupLayout();
}

bool GroupGradesExportDialog::hasGroup(QString *error) const {
    // Fails when the selector has no titles or its current index is below 0, leaving the message
    // in `error`.
    const GroupSelector groups = m_source.selector();
    if (groups.titles().isEmpty() || groups.current() < 0) {
        *error = QStringLiteral("Nincs kiválasztott csoport, így nincs mit exportálni.");
        return false;
    }
    return true;
}

bool GroupGradesExportDialog::runTarget(ExportTarget target, QString *error) {
    // The && means the base run starts only after hasGroup has succeeded.
    return hasGroup(error) && BlockExportDialog::runTarget(target, error);
}

bool GroupGradesExportDialog::fillSpreadsheet(SpreadsheetDocument &excel, QString *error) {
    // The office fills repeat the group check themselves before touching the document.
    if (!hasGroup(error))
        return false;
    const QList<gradeexports::GradeGroup> groups = collectGroups();
    const QString footer = textstamps::MakeFooterLine();
    StartSpreadsheet(excel, QStringLiteral("Jegyek"));
    // Sheets are numbered from 1, with group k going to sheet k+1; three groups fill sheets 1, 2
    // and 3.
    MakeGroupSheets(excel, int(groups.size()));
    const bool frame = cbVonalaz->currentIndex() == 0;
    const bool firstHalfOnly = cbIFelevCsak->currentIndex() == 0;
    for (qsizetype k = 0; k < groups.size(); ++k)
        officelayouts::GradesGroupSheet(excel, int(k + 1), userFullName(), groups[k], frame,
                                        firstHalfOnly, footer);
    // Sheet 1 is selected again after the fill, so the workbook does not stay on the last group's
    // sheet.
    excel.SelectSheet(1);
    return true;
}

bool GroupGradesExportDialog::fillDocument(WordDocument &word, QString *error) {
    if (!hasGroup(error))
        return false;
    const QList<gradeexports::GradeGroup> groups = collectGroups();
    officelayouts::GradesDocumentOptions options;
    options.landscape = cbLandscape->currentIndex() == 0;
    options.tabbed = cbTabulalt->currentIndex() == 0;
    options.formatted = cbFormazas->currentIndex() == 0;
    options.lines = cbVonalaz->currentIndex() == 0;
    options.list = cbLista->currentIndex() == 0;
    options.line = lineOptions();
    const QString footer = textstamps::MakeFooterLine();
    // k == 0 is true only for the first group, so GradesDocumentGroup can tell it apart from the
    // groups that follow.
    for (qsizetype k = 0; k < groups.size(); ++k)
        officelayouts::GradesDocumentGroup(word, userFullName(), groups[k], options, k == 0,
                                           footer);
    return true;
}

void GroupGradesExportDialog::preparePrinter() {
    // Index 0 ("Fekvő oldal beállítás") gives landscape; any other index gives portrait.
    printers().printer().setPageOrientation(cbFekvo->currentIndex() == 0 ? QPageLayout::Landscape
                                                                         : QPageLayout::Portrait);
}
