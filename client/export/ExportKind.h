#pragma once

#include "export/ExportBlocks.h"
#include "export/ExportTarget.h"

#include <QHash>
#include <QList>
#include <QPageLayout>
#include <QStringList>

#include <functional>
#include <optional>

class PrintJob;
class SpreadsheetDocument;
class TextExport;
class WordDocument;
struct ServiceContext;

// One option of an export: a drop-down, a check box or a bold note, enabled for its targets
// only. Its objectName is the name the option's steps read it by.
struct ExportOption {
    enum class Shape { Choice, Check, Note };
    Shape shape = Shape::Choice;
    QString name;
    QStringList items; // a drop-down's items; a check box's or a note's text as the one item
    int chosen = 0;    // the selected item; 1 for a checked box
    TargetSet targets = AllTargets;
    // A check box that must be enabled and checked for this option to be enabled.
    QString needsChecked;

    static ExportOption choice(const QString &name, const QStringList &items, int chosen,
                               TargetSet targets);
    static ExportOption check(const QString &name, const QString &text, bool checked,
                              TargetSet targets);
    static ExportOption note(const QString &text, TargetSet targets);
};

// What one run of an export knows when its steps are called: the chosen target and the
// options as the user left them.
struct ExportRun {
    ServiceContext &ctx;
    ExportTarget target;
    QHash<QString, int> choices; // option name -> selected item (1/0 for a check box)
    bool running = false;        // the run button's run (not a step called from outside)

    int choice(const QString &name) const { return choices.value(name); }
    bool checked(const QString &name) const { return choices.value(name) != 0; }
    QString userFullName() const;
};

// An export as data: what the export dialog shows for it and what it writes on each target.
// A kind describes its window's data when it is made (the steps keep what they need).
struct ExportKind {
    QString objectName; // the dialog's objectName, "frmExportDiakHianyzas"
    QString caption;    // the dialog's caption
    QString title;      // the PDF's and the document's title entry
    QString filePrefix; // the stamped file name's prefix
    bool calendarTarget = false;
    QList<ExportOption> options;
    // The printer line stays enabled on every target.
    bool printerLineAlwaysEnabled = false;
    // When set, the kind's own check boxes replace the after-transfer drop-down.
    std::function<exporttarget::AfterTransfer(const ExportRun &)> afterTransfer;

    // Gathers what the run exports before a target is written (a walk over the window's
    // groups, a workbook read). False, with `error` set, when there is nothing to export.
    std::function<bool(ExportRun &, QString *error)> prepare;
    // What the text file, PDF and printer targets write, laid out with `layout`.
    std::function<QList<ExportBlock>(const ExportRun &)> blocks;
    std::function<ExportLayout(const ExportRun &)> layout;
    // Replace the blocks' writer of a target when the kind lays it out itself.
    std::function<void(TextExport &, const ExportRun &, const QString &footerLine)> writeText;
    std::function<void(PdfExport &, const ExportRun &, const QString &footerLine)> writePdf;
    std::function<void(PrintJob &, const ExportRun &, const QString &footerLine)> print;
    // The page orientation a print run sets on the printer (it stays set after the run).
    std::function<std::optional<QPageLayout::Orientation>(const ExportRun &)> printOrientation;
    // The spreadsheet and word-processor layouts, from the new workbook's or document's start
    // to its footer. Without them those targets are not offered by the kind.
    std::function<bool(SpreadsheetDocument &, const ExportRun &, QString *error)> fillSpreadsheet;
    std::function<bool(WordDocument &, const ExportRun &, QString *error)> fillDocument;
    // Writes any other target wholly by itself; false with an empty error when not written.
    std::function<bool(const ExportRun &, QString *error)> writeTarget;
};
