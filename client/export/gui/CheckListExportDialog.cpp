/*
 * Builds the check-list export for classes, teachers and rooms: a bold warning and four choices,
 * each enabled only for the targets it affects. blocks() and layout() turn the choices into line
 * options, a separator and a layout. officeOptions() turns them into one options struct shared by
 * the workbook and the document. setListKind picks the caption, page-option text, file prefix and
 * sheet name by indexing tables in enum order, and only the teacher kind can have a signature
 * place.
 */
#include "export/gui/CheckListExportDialog.h"

#include "export/ExportBuilders.h"
#include "export/office/OfficeLayouts.h"
#include "service/runner/TextStamps.h"

#include <QComboBox>
#include <QLabel>

CheckListExportDialog::CheckListExportDialog(ServiceContext &ctx, PrinterSeam &printers,
                                             QWidget *parent)
    : BlockExportDialog(ctx, printers, QStringLiteral("frmExportListak"),
                        QStringLiteral("Osztályok listájának exportálása"), parent) {
    warning = new QLabel(QStringLiteral(
        "Figyelem! Csak a kijelölt adatokkal végzi el a műveletet, nem a leszűrtekkel."));
    warning->setAlignment(Qt::AlignCenter);
    warning->setWordWrap(true);
    QFont bold = warning->font();
    bold.setBold(true);
    warning->setFont(bold);
    // The warning carries the AllTargets set, so it stays enabled whichever target is chosen.
    addOption(warning, AllTargets);
    cbSorszam = addChoice(
        QStringLiteral("cbSorszam"),
        {QStringLiteral("Sorszámot is vigyen át"), QStringLiteral("Sorszám nélküli átvitel")}, 0,
        AllTargets);
    cbLapok =
        addChoice(QStringLiteral("cbLapok"),
                  {QStringLiteral("Minden osztály külön oldalra kerül"),
                   QStringLiteral("Folytonosan követik egymást")},
                  0, TargetBit(ExportTarget::WordProcessor) | TargetBit(ExportTarget::TextFile));
    cbRendezett = addChoice(
        QStringLiteral("cbRendezett"),
        {QStringLiteral("Rendezett (igazított) kiírás"), QStringLiteral("Folytonos kiírás")}, 0,
        TargetBit(ExportTarget::Spreadsheet) | TargetBit(ExportTarget::WordProcessor) |
            TargetBit(ExportTarget::TextFile));
    // The signature choice starts on its second item (no place) and is offered for the word
    // processor only.
    cbAlair = addChoice(QStringLiteral("cbAlair"),
                        {QStringLiteral("Aláírásnak pontozott hely"),
                         QStringLiteral("Nem készít aláírásnak helyet")},
                        1, TargetBit(ExportTarget::WordProcessor));
    // When the target changes this can only keep cbAlair enabled or switch it off, never turn it
    // on. So for class and room lists it stays disabled on every target.
    connect(cbExportCel, &QComboBox::currentIndexChanged, this,
            [this] { cbAlair->setEnabled(cbAlair->isEnabled() && m_kind == ListKind::Teachers); });
    // Applies the default kind's caption and page text and re-runs the target rules now that every
    // choice exists.
    setListKind(ListKind::Classes);
}

void CheckListExportDialog::setListKind(ListKind kind) {
    m_kind = kind;
    static const char16_t *const captions[] = {u"Osztályok listájának exportálása",
                                               u"Tanárok listájának exportálása",
                                               u"Termek listájának exportálása"};
    static const char16_t *const pages[] = {u"Minden osztály külön oldalon",
                                            u"Minden tanár külön oldalon",
                                            u"Minden terem külön oldalon"};
    // The enum values 0, 1 and 2 index the tables, so the tables' order must match ListKind's. For
    // example, Rooms (2) takes the third caption and the third page text.
    const int index = static_cast<int>(kind);
    setWindowTitle(QString::fromUtf16(captions[index]));
    // The page option's first item names the kind; the choice itself is kept.
    cbLapok->setItemText(0, QString::fromUtf16(pages[index]));
    UpdateTargetOptions();
}

void CheckListExportDialog::targetOptionsUpdated() {
    // This runs after the base has enabled each option by target and only switches the signature
    // place off, so for non-teacher lists it is off on every target.
    if (cbAlair && m_kind != ListKind::Teachers)
        cbAlair->setEnabled(false);
}

QString CheckListExportDialog::filePrefix() const {
    switch (m_kind) {
    case ListKind::Teachers:
        return QStringLiteral("TanarLista");
    case ListKind::Rooms:
        return QStringLiteral("TeremLista");
    case ListKind::Classes:
        break;
    }
    // Classes, and any value outside the three kinds, fall through to the class prefix.
    return QStringLiteral("OsztalyLista");
}

QList<ExportBlock> CheckListExportDialog::blocks() const {
    exportlines::CheckedLineOptions options;
    options.serialNumber = cbSorszam->currentIndex() == 0;
    // The signature place is used only for teachers with the first item chosen. The default index
    // 1 means no place.
    options.signaturePlace = m_kind == ListKind::Teachers && cbAlair->currentIndex() == 0;
    // The text file takes the chosen separator; paper takes none.
    const QString sep = target() == ExportTarget::TextFile && cbRendezett->currentIndex() == 0
                            ? QStringLiteral("\t")
                            : QString();
    return {exportbuilders::CheckedListBlock(m_entries, sep, options)};
}

ExportLayout CheckListExportDialog::layout() const {
    // The flag is true only for a text file with the first page item chosen. For example, a PDF or
    // print run passes false whatever cbLapok shows.
    return exportbuilders::CheckedListLayout(target() == ExportTarget::TextFile &&
                                             cbLapok->currentIndex() == 0);
}

bool CheckListExportDialog::fillSpreadsheet(SpreadsheetDocument &excel, QString * /*error*/) {
    officelayouts::CheckedListSpreadsheet(excel, m_entries, officeOptions(),
                                          textstamps::MakeFooterLine());
    return true;
}

bool CheckListExportDialog::fillDocument(WordDocument &word, QString * /*error*/) {
    officelayouts::CheckedListDocument(word, m_entries, officeOptions(),
                                       textstamps::MakeFooterLine());
    return true;
}

// Both office layouts read this one struct, so the workbook and the document follow the same
// choices. Index 0 is each combo's first item: aligned output, an entry per page, a serial number,
// a signature place (teachers only).
officelayouts::CheckedListOptions CheckListExportDialog::officeOptions() const {
    static const char16_t *const sheets[] = {u"Osztályok", u"Tanárok", u"Termek"};
    officelayouts::CheckedListOptions options;
    options.sheetName = QString::fromUtf16(sheets[static_cast<int>(m_kind)]);
    options.aligned = cbRendezett->currentIndex() == 0;
    options.entryPerPage = cbLapok->currentIndex() == 0;
    options.teachers = m_kind == ListKind::Teachers;
    options.lines.serialNumber = cbSorszam->currentIndex() == 0;
    options.lines.signaturePlace = options.teachers && cbAlair->currentIndex() == 0;
    return options;
}
