#pragma once

#include "export/ExportBlocks.h"
#include "export/ExportLines.h"
#include "export/GroupRange.h"
#include "service/loaders/SharedTables.h"

#include <QList>
#include <QString>
#include <QStringList>

class PrintJob;
class TextExport;

// The name list's export: the students of each exported group, and the summary of all of them.
namespace namelistexport {

struct Group {
    QString title; // the group's display title
    QList<StudentNameEntry> students;
    QString sheetName; // the group as the group selector shows it
};

// Shows each group of `range` in the name-list window and takes the students it then holds
// (StudentNameTable), titled by the taught group the sheet stands for and named for its sheet
// by its selector entry.
QList<Group> CollectGroups(const GroupSelector &selector, GroupRange range, SharedTables &tables);

// One block per group: the user's name and the group's title, then a NameListLine per student.
QList<ExportBlock> Blocks(const QString &userFullName, const QList<Group> &groups,
                          const QString &sep, const exportlines::NameLineOptions &options);
ExportLayout Layout();

// Every student of every group as "name (group title)", in Hungarian order.
QStringList SummaryLines(const QList<Group> &groups);
QString SummaryCountLine(const QStringList &summary);

// The groups (form-feed lines between them), then, when `summary` is given, a form-feed line,
// the count and the summary lines; the footer ends each group and the summary.
void WriteText(TextExport &text, const QList<ExportBlock> &groups, const QStringList *summary,
               const QString &footerLine);
// Each group on pages of its own; the summary on a page of its own, from the top edge.
void WritePdf(PdfExport &pdf, const QList<ExportBlock> &groups, const QStringList *summary,
              const QString &footerLine);
// Each group from the top of a page of its own, its title in bold; with `signatureGrid` the
// grid on every page of the group over that page's lines. The summary follows on a new page.
void Print(PrintJob &job, const QList<ExportBlock> &groups, bool signatureGrid,
           const QStringList *summary, const QString &footerLine);

} // namespace namelistexport
