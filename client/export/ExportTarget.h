#pragma once

#include <QDateTime>
#include <QString>

struct Folders;

// The five places an export dialog can send what its window shows, in the order of the
// target combo.
enum class ExportTarget {
    Spreadsheet = 0,
    WordProcessor = 1,
    Printer = 2,
    TextFile = 3,
    PdfFile = 4,
    Calendar = 5 // an iCalendar file; the timetable dialog's sixth item only
};

// The targets every dialog offers (all but the calendar file).
constexpr int ExportTargetCount = 5;

// A set of targets: the targets an option of a dialog applies to.
using TargetSet = unsigned;
constexpr TargetSet TargetBit(ExportTarget target) {
    return 1u << static_cast<unsigned>(target);
}
constexpr TargetSet AllTargets = (1u << ExportTargetCount) - 1;
constexpr bool Contains(TargetSet set, ExportTarget target) {
    return (set & TargetBit(target)) != 0;
}

namespace exporttarget {

// The target of combo index `index`; the printer (the combo's first choice) when out of range.
ExportTarget FromIndex(int index);
// "Exportálás MS Excel-be" ... as the target combo lists them.
QString ItemText(ExportTarget target);
// "Munkára! Adatok átvitele MS Excel-be!" ...: the run button's caption for the target.
QString RunCaption(ExportTarget target);
// "Adatok átvitele Excelbe..." ...: the busy window's message while the target is written.
QString BusyMessage(ExportTarget target);

// What the spreadsheet and word-processor targets do once the document is complete.
enum class AfterTransfer { LeaveOpen = 0, Save = 1, SaveAndQuit = 2 };
QString AfterTransferText(AfterTransfer choice);

// Where an export file of `target` goes: the data folder's xls/, doc/, txt/ or pdf/ folder, the
// stamped name made of `prefix` and the user's name, and ".txt" / ".pdf" for the file targets
// (the spreadsheet and word-processor writers add their own extension).
QString ExportFileName(const Folders &folders, ExportTarget target, const QString &prefix,
                       const QString &userFullName, const QDateTime &now);
QString ExportFileName(const Folders &folders, ExportTarget target, const QString &prefix,
                       const QString &userFullName);

} // namespace exporttarget
