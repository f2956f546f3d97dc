/*
 * The check-list export covers classes, teachers and rooms. exportbuilders numbers the checked
 * entries into plain lines and sets the text file's form feeds; officelayouts writes them into a
 * spreadsheet or a document; kinds::CheckList builds the ExportKind with its options. Every writer
 * reads the options through ExportRun choices, where index 0 is each choice's first text, and
 * OfficeOptions gathers them for the office writers. The signature place needs both a teacher list
 * and cbAlair at 0.
 */
#include "export/kinds/ExportKinds.h"

#include "export/ExportBuilders.h"
#include "export/office/OfficeDocuments.h"
#include "export/office/OfficeLayouts.h"
#include "export/office/SpreadsheetDocument.h"
#include "export/office/WordDocument.h"
#include "service/loaders/ServiceContext.h"
#include "service/runner/TextStamps.h"

namespace exportbuilders {

using Kind = ExportLine::Kind;

// Entries are numbered from 1 by their position among the checked ones. The block's title is not
// set.
ExportBlock CheckedListBlock(const QStringList &checkedEntries, const QString &sep,
                             const exportlines::CheckedLineOptions &options) {
    ExportBlock block;
    for (qsizetype i = 0; i < checkedEntries.size(); ++i)
        block.lines.append(
            {exportlines::CheckedListLine(sep, static_cast<int>(i + 1), checkedEntries[i], options),
             Kind::Plain});
    return block;
}

ExportLayout CheckedListLayout(bool entryPerPage) {
    ExportLayout layout;
    // A form feed follows every line when each entry gets its own page.
    layout.textFormFeedAfterEachLine = entryPerPage;
    return layout;
}

} // namespace exportbuilders

namespace officelayouts {

using Kind = ExportLine::Kind;

void CheckedListSpreadsheet(SpreadsheetDocument &excel, const QStringList &entries,
                            const CheckedListOptions &options, const QString &footerLine) {
    StartSpreadsheet(excel, options.sheetName);
    // With serial numbers, the number takes column A and the text moves to B.
    const int textColumn = options.lines.serialNumber ? 2 : 1;
    int row = 1;
    // Row and index advance together, so entry i sits on row i + 1.
    for (qsizetype i = 0; i < entries.size(); ++i, ++row) {
        if (options.lines.serialNumber)
            excel.CellNumber(row, 1, double(i + 1));
        excel.CellText(row, textColumn, entries[i]);
    }
    if (options.lines.serialNumber)
        excel.ColumnWidth(QStringLiteral("A:A"), 4);
    excel.ColumnWidth(ColumnName(textColumn) + QLatin1Char(':') + ColumnName(textColumn), -1);
    // Three entries fill rows 1 to 3 and leave row at 4, so the footer goes on row 5.
    WriteSpreadsheetFooter(excel, row + 1, footerLine);
}

void CheckedListDocument(WordDocument &word, const QStringList &entries,
                         const CheckedListOptions &options, const QString &footerLine) {
    StartWordProcessor(word);
    NumberTabs(word);
    BlockFont(word, Arial, 12);
    // The signature line is drawn only for the teacher list, whatever signaturePlace holds for
    // other lists.
    const bool signature = options.teachers && options.lines.signaturePlace;
    if (signature) {
        word.Spacing(wd::LineSpaceDouble, 0, 0);
        // Double spacing and a dotted tab stop at 1600 leave room to sign.
        word.TabStop(1600, wd::TabLeft, wd::LeaderDots);
    } else {
        word.Spacing(wd::LineSpaceSingle, 0, 0);
    }
    // An aligned list separates its fields with a tab, and a continuous one with nothing.
    const QString sep = options.aligned ? QStringLiteral("\t") : QString();
    exportlines::CheckedLineOptions lineOptions = options.lines;
    // The line builder gets the same signature decision as the spacing above.
    lineOptions.signaturePlace = signature;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        word.TypeText(exportlines::CheckedListLine(sep, int(i + 1), entries[i], lineOptions));
        // No page break after the last entry: the footer stays on its page.
        if (options.entryPerPage && i + 1 < entries.size())
            word.InsertBreak(wd::PageBreak);
        else
            word.TypeParagraph();
    }
    WriteWordFooter(word, footerLine);
}

} // namespace officelayouts
namespace kinds {

namespace {

officelayouts::CheckedListOptions OfficeOptions(ListKind list, const ExportRun &run) {
    // The array is indexed by the ListKind value, so this order must match Classes, Teachers,
    // Rooms.
    static const char16_t *const sheets[] = {u"Osztályok", u"Tanárok", u"Termek"};
    officelayouts::CheckedListOptions options;
    options.sheetName = QString::fromUtf16(sheets[static_cast<int>(list)]);
    // cbRendezett at 0 means aligned, cbLapok at 0 means one entry per page, and cbSorszam at 0
    // means serial numbers.
    options.aligned = run.choice(QStringLiteral("cbRendezett")) == 0;
    options.entryPerPage = run.choice(QStringLiteral("cbLapok")) == 0;
    options.teachers = list == ListKind::Teachers;
    options.lines.serialNumber = run.choice(QStringLiteral("cbSorszam")) == 0;
    options.lines.signaturePlace = options.teachers && run.choice(QStringLiteral("cbAlair")) == 0;
    return options;
}

} // namespace

ExportKind CheckList(ListKind list, const QStringList &checkedEntries) {
    // These arrays are indexed by the ListKind value and must keep the enum's Classes, Teachers,
    // Rooms order.
    static const char16_t *const captions[] = {u"Osztályok listájának exportálása",
                                               u"Tanárok listájának exportálása",
                                               u"Termek listájának exportálása"};
    static const char16_t *const pages[] = {u"Minden osztály külön oldalon",
                                            u"Minden tanár külön oldalon",
                                            u"Minden terem külön oldalon"};
    static const char *const prefixes[] = {"OsztalyLista", "TanarLista", "TeremLista"};
    const int index = static_cast<int>(list);
    const bool teachers = list == ListKind::Teachers;
    ExportKind kind;
    kind.objectName = QStringLiteral("frmExportListak");
    kind.caption = QString::fromUtf16(captions[index]);
    kind.title = QStringLiteral("Lista");
    kind.filePrefix = QString::fromLatin1(prefixes[index]);
    // The note shows on every target. cbSorszam defaults to numbering. cbLapok defaults to one
    // entry per page on the word processor and the text file. cbRendezett defaults to aligned
    // output. cbAlair defaults to index 1, no signature place, and for lists other than teachers
    // it gets no target at all.
    kind.options = {
        ExportOption::note(QStringLiteral("Figyelem! Csak a kijelölt adatokkal végzi el a "
                                          "műveletet, nem a leszűrtekkel."),
                           AllTargets),
        ExportOption::choice(
            QStringLiteral("cbSorszam"),
            {QStringLiteral("Sorszámot is vigyen át"), QStringLiteral("Sorszám nélküli átvitel")},
            0, AllTargets),
        ExportOption::choice(
            QStringLiteral("cbLapok"),
            {QString::fromUtf16(pages[index]), QStringLiteral("Folytonosan követik egymást")}, 0,
            TargetBit(ExportTarget::WordProcessor) | TargetBit(ExportTarget::TextFile)),
        ExportOption::choice(
            QStringLiteral("cbRendezett"),
            {QStringLiteral("Rendezett (igazított) kiírás"), QStringLiteral("Folytonos kiírás")}, 0,
            TargetBit(ExportTarget::Spreadsheet) | TargetBit(ExportTarget::WordProcessor) |
                TargetBit(ExportTarget::TextFile)),
        // A signature place is offered for teachers only.
        ExportOption::choice(QStringLiteral("cbAlair"),
                             {QStringLiteral("Aláírásnak pontozott hely"),
                              QStringLiteral("Nem készít aláírásnak helyet")},
                             1, teachers ? TargetBit(ExportTarget::WordProcessor) : TargetSet(0)),
    };
    // The entries are captured by value, and the options are re-read from the run on every call.
    kind.blocks = [checkedEntries, teachers](const ExportRun &run) {
        exportlines::CheckedLineOptions options;
        options.serialNumber = run.choice(QStringLiteral("cbSorszam")) == 0;
        options.signaturePlace = teachers && run.choice(QStringLiteral("cbAlair")) == 0;
        // The text file takes the chosen separator; paper takes none.
        const QString sep =
            run.target == ExportTarget::TextFile && run.choice(QStringLiteral("cbRendezett")) == 0
                ? QStringLiteral("\t")
                : QString();
        return QList<ExportBlock>{exportbuilders::CheckedListBlock(checkedEntries, sep, options)};
    };
    kind.layout = [](const ExportRun &run) {
        // Form feeds are asked for only in the text file, and only with cbLapok at 0.
        return exportbuilders::CheckedListLayout(run.target == ExportTarget::TextFile &&
                                                 run.choice(QStringLiteral("cbLapok")) == 0);
    };
    // The office writers rebuild their options from the run on each call, so the current choices
    // apply.
    kind.fillSpreadsheet = [checkedEntries, list](SpreadsheetDocument &excel, const ExportRun &run,
                                                  QString *) {
        officelayouts::CheckedListSpreadsheet(excel, checkedEntries, OfficeOptions(list, run),
                                              textstamps::MakeFooterLine());
        return true;
    };
    kind.fillDocument = [checkedEntries, list](WordDocument &word, const ExportRun &run,
                                               QString *) {
        officelayouts::CheckedListDocument(word, checkedEntries, OfficeOptions(list, run),
                                           textstamps::MakeFooterLine());
        return true;
    };
    return kind;
}

} // namespace kinds
