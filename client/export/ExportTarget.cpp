/*
 * Maps export targets to their combo index, their three dialog texts and the file path an export
 * writes to. The text table is indexed by the enum's value, so its rows must keep the enum's
 * order, with the calendar row after the five common targets. File names come from a stamped stem,
 * a per-target folder and a numeric suffix when the file already exists.
 */
#include "export/ExportTarget.h"

#include "base/Settings.h"
#include "service/runner/TextStamps.h"

#include <QFileInfo>

#include <array>

namespace exporttarget {

namespace {

struct TargetTexts {
    const char16_t *item;
    const char16_t *run;
    const char16_t *busy;
};

constexpr std::array<TargetTexts, ExportTargetCount + 1> Texts{{
    {u"Exportálás MS Excel-be", u"Munkára! Adatok átvitele MS Excel-be!",
     u"Adatok átvitele Excelbe..."},
    {u"Exportálás MS Word-be", u"Munkára! Adatok átvitele MS Word-be!",
     u"Adatok átvitele Wordbe..."},
    {u"Nyomtatás", u"Munkára! Adatok átvitele nyomtatóra!", u"Nyomtatás folyik..."},
    {u"Exportálás TXT file-ba", u"Munkára! Adatok átvitele TXT file-ba!",
     u"Adatok átvitele TXT file-ba..."},
    {u"Exportálás Adobe PDF file-ba", u"Munkára! Adatok átvitele PDF file-ba!",
     u"Adatok átvitele Pdf file-ba..."},
    {u"Exportálás naptárfájlba (.ics)", u"Munkára! Adatok átvitele naptárfájlba!",
     u"Adatok átvitele naptárfájlba..."},
}};

const TargetTexts &TextsOf(ExportTarget target) {
    // Indexes directly by the enum's value; only declared ExportTarget values belong here.
    return Texts[static_cast<size_t>(target)];
}

} // namespace

ExportTarget FromIndex(int index) {
    // The range stops at ExportTargetCount, so index 5 also yields the printer, not the calendar.
    if (index < 0 || index >= ExportTargetCount)
        return ExportTarget::Printer;
    return static_cast<ExportTarget>(index);
}

QString ItemText(ExportTarget target) {
    return QString::fromUtf16(TextsOf(target).item);
}

QString RunCaption(ExportTarget target) {
    return QString::fromUtf16(TextsOf(target).run);
}

QString BusyMessage(ExportTarget target) {
    return QString::fromUtf16(TextsOf(target).busy);
}

QString AfterTransferText(AfterTransfer choice) {
    switch (choice) {
    case AfterTransfer::LeaveOpen:
        return QStringLiteral("nincs más teendő");
    case AfterTransfer::Save:
        return QStringLiteral("adatok automata mentése");
    // SaveAndQuit breaks out to the final return, which also covers any value outside the enum.
    case AfterTransfer::SaveAndQuit:
        break;
    }
    return QStringLiteral("adatok automata mentése majd célprogram zárása");
}

QString ExportFileName(const Folders &folders, ExportTarget target, const QString &prefix,
                       const QString &userFullName, const QDateTime &now) {
    const QString stem = textstamps::MakeStampedName(prefix, userFullName, now);
    QString folder;
    QString extension;     // part of the returned name
    // Spreadsheet and word-processor names leave the extension off the result, yet the existence
    // check still uses .xlsx or .docx.
    QString fileExtension; // what the file finally carries
    switch (target) {
    case ExportTarget::Spreadsheet:
        folder = folders.xlsFolder();
        fileExtension = QStringLiteral(".xlsx");
        break;
    case ExportTarget::WordProcessor:
        folder = folders.docFolder();
        fileExtension = QStringLiteral(".docx");
        break;
    case ExportTarget::TextFile:
        folder = folders.txtFolder();
        extension = fileExtension = QStringLiteral(".txt");
        break;
    case ExportTarget::Calendar:
        folder = folders.icsFolder();
        extension = fileExtension = QStringLiteral(".ics");
        break;
    case ExportTarget::PdfFile:
    case ExportTarget::Printer:
        // The printer target also names a PDF in the pdf folder.
        folder = folders.pdfFolder();
        extension = fileExtension = QStringLiteral(".pdf");
        break;
    }
    // Two exports of one name in one millisecond (a bulk run) must not replace each other.
    QString name = folder + stem;
    // Tries the bare stem, then _2 up to _999: if stem.txt and stem_2.txt exist the result is
    // stem_3.txt, and at _999 that name is kept even if taken.
    for (int copy = 2; QFileInfo::exists(name + fileExtension) && copy < 1000; ++copy)
        name = folder + stem + QLatin1Char('_') + QString::number(copy);
    return name + extension;
}

QString ExportFileName(const Folders &folders, ExportTarget target, const QString &prefix,
                       const QString &userFullName) {
    return ExportFileName(folders, target, prefix, userFullName, QDateTime::currentDateTime());
}

} // namespace exporttarget
