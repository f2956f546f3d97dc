/*
 * Exports the name list of the chosen group or of all groups, optionally followed by a summary of
 * every student. prepare walks the window's sheet chooser through the selector given by setGroups
 * and gathers the groups into m_groups. The text, PDF and printer writers then read these groups
 * through blocks() and summary(). The office fills call prepare themselves and convert the groups
 * with officeGroups and officeOptions. In every choice except cbOsszes, index 0 is the "on"
 * setting.
 */
#include "export/gui/NameListExportDialog.h"

#include "school/gui/NameListWindow.h"
#include "school/gui/SheetChooser.h"
#include "service/loaders/ServiceContext.h"
#include "service/runner/TextStamps.h"

#include <QComboBox>

namespace {
// The indexes of cbOsszes's three items, in the order they are added.
enum AllChoice { ChosenGroup = 0, AllGroups = 1, AllGroupsAndSummary = 2 };
} // namespace

GroupSelector NameListGroups(NameListWindow &names) {
    SheetChooser *sheets = names.sheets();
    // Each group is chosen without the chooser's own signal, so it is shown exactly once.
    return {[sheets] { return sheets->titles(); }, [sheets] { return sheets->currentIndex(); },
            [&names, sheets](int index) {
                {
                    // The blocker's scope ends at the inner closing brace, so showChosenSheet runs
                    // with the title list's signals on again.
                    const QSignalBlocker quiet(sheets->titleList());
                    sheets->titleList()->setCurrentIndex(index);
                }
                names.showChosenSheet();
            }};
}

NameListExportDialog::NameListExportDialog(ServiceContext &ctx, PrinterSeam &printers,
                                           QWidget *parent)
    : BlockExportDialog(ctx, printers, QStringLiteral("frmExportNevsor"),
                        QStringLiteral("Névsor exportálása"), parent) {
    // Stands for both office targets; cbVonal adds the printer to this set.
    constexpr TargetSet office =
        TargetBit(ExportTarget::Spreadsheet) | TargetBit(ExportTarget::WordProcessor);
    cbOsszes = addChoice(QStringLiteral("cbOsszes"),
                         {QStringLiteral("Aktuális csoport jegyeinek átvitele"),
                          QStringLiteral("Összes csoport jegyeinek átvitele"),
                          QStringLiteral("Összes csoport és összesítés átvitele")},
                         ChosenGroup, AllTargets);
    cbSorszam = addChoice(
        QStringLiteral("cbSorszam"),
        {QStringLiteral("Sorszámot is vigyen át"), QStringLiteral("Sorszám nélküli átvitel")}, 0,
        AllTargets);
    cbVonal = addChoice(QStringLiteral("cbVonal"),
                        {QStringLiteral("Vonalakat is meghúzza"), QStringLiteral("Nem vonalaz")}, 0,
                        office | TargetBit(ExportTarget::Printer));
    cbFormaz = addChoice(
        QStringLiteral("cbFormaz"),
        {QStringLiteral("Formázott átvitel"), QStringLiteral("Csak szöveg átvitele")}, 0, office);
    // The education-id choice is shown for every target but the spreadsheet.
    cbOM = addChoice(QStringLiteral("cbOM"),
                     {QStringLiteral("OM szám átvitele"), QStringLiteral("OM számot nem viszi át")},
                     0, AllTargets & ~TargetBit(ExportTarget::Spreadsheet));
    setPrinterLineAlwaysEnabled(true);
    UpdateTargetOptions();
}

// Both lists are emptied first, so a failing run keeps no groups from an earlier run. Without a
// titles function in the selector, nothing is gathered and the run stops with the message below.
bool NameListExportDialog::prepare(ExportTarget, QString *error) {
    m_groups.clear();
    m_summary.clear();
    if (m_selector.titles) {
        const int count = static_cast<int>(m_selector.titles().size());
        // Any item other than ChosenGroup asks for all groups. For example, with 4 titles and the
        // third one shown, GroupRangeFor gets true, 2 and 4.
        const GroupRange range =
            GroupRangeFor(cbOsszes->currentIndex() != ChosenGroup, m_selector.current(), count);
        m_groups = namelistexport::CollectGroups(m_selector, range, ctx().tables);
    }
    // An empty chooser, a missing selector or an empty collection all end here with the message
    // and false.
    if (m_groups.isEmpty()) {
        *error = QStringLiteral("Nincs kiválasztott csoport, így nincs mit exportálni.");
        return false;
    }
    // The summary is built from the gathered groups, and only when the third item is chosen.
    if (cbOsszes->currentIndex() == AllGroupsAndSummary)
        m_summary = namelistexport::SummaryLines(m_groups);
    return true;
}

QList<ExportBlock> NameListExportDialog::blocks() const {
    exportlines::NameLineOptions options;
    options.serialNumber = cbSorszam->currentIndex() == 0;
    options.educationId = cbOM->currentIndex() == 0;
    // Paper always takes a blank; the text file and the word processor a tab when formatted.
    const bool paper = target() == ExportTarget::PdfFile || target() == ExportTarget::Printer;
    // For example, a text file with cbFormaz at 0 gets a tab, while the PDF gets a space whatever
    // cbFormaz says.
    const QString sep =
        !paper && cbFormaz->currentIndex() == 0 ? QStringLiteral("\t") : QStringLiteral(" ");
    return namelistexport::Blocks(userFullName(), m_groups, sep, options);
}

// The writers get null, and so leave the summary out, unless the third cbOsszes item is chosen.
const QStringList *NameListExportDialog::summary() const {
    return cbOsszes->currentIndex() == AllGroupsAndSummary ? &m_summary : nullptr;
}

// Each writer builds its blocks anew, so the separator follows the current target and options.
void NameListExportDialog::writeTextContent(TextExport &text, const QString &footerLine) {
    namelistexport::WriteText(text, blocks(), summary(), footerLine);
}

void NameListExportDialog::writePdfContent(PdfExport &pdf, const QString &footerLine) {
    namelistexport::WritePdf(pdf, blocks(), summary(), footerLine);
}

// Only printing takes the lines choice; the text and PDF writers get none.
void NameListExportDialog::printContent(PrintJob &job, const QString &footerLine) {
    namelistexport::Print(job, blocks(), cbVonal->currentIndex() == 0, summary(), footerLine);
}

// Each flag is on at index 0, the first item of its choice.
officelayouts::NameListOptions NameListExportDialog::officeOptions() const {
    officelayouts::NameListOptions options;
    options.serialNumber = cbSorszam->currentIndex() == 0;
    options.formatted = cbFormaz->currentIndex() == 0;
    options.lines = cbVonal->currentIndex() == 0;
    options.educationId = cbOM->currentIndex() == 0;
    return options;
}

// Only the title and the students of each gathered group carry over to the office layouts.
QList<officelayouts::NameListGroup> NameListExportDialog::officeGroups() const {
    QList<officelayouts::NameListGroup> groups;
    for (const namelistexport::Group &group : m_groups)
        groups.append({group.title, group.students});
    return groups;
}

// Gathers the groups itself and stops with prepare's message when there are none. The spreadsheet
// gets no summary flag, while the document below receives one from cbOsszes.
bool NameListExportDialog::fillSpreadsheet(SpreadsheetDocument &excel, QString *error) {
    if (!prepare(ExportTarget::Spreadsheet, error))
        return false;
    officelayouts::NameListSpreadsheet(excel, officeGroups(), officeOptions(),
                                       textstamps::MakeFooterLine());
    return true;
}

bool NameListExportDialog::fillDocument(WordDocument &word, QString *error) {
    if (!prepare(ExportTarget::WordProcessor, error))
        return false;
    officelayouts::NameListDocument(word, userFullName(), officeGroups(), officeOptions(),
                                    cbOsszes->currentIndex() == AllGroupsAndSummary,
                                    textstamps::MakeFooterLine());
    return true;
}
