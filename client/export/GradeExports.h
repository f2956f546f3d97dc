#pragma once

#include "export/ExportBlocks.h"
#include "export/ExportLines.h"
#include "export/GroupRange.h"

#include <QImage>
#include <QList>
#include <QStringList>

#include <array>

// What the grade export dialogs take from their windows, and the blocks and layouts they write
// for the text, PDF and printer targets. The office writers read the same data.
namespace gradeexports {

// One group of the grades window as the export walks it.
struct GradeGroup {
    QString title;               // the group's display title
    QList<QStringList> listRows; // the list grid below its header: number .. year-end mark
    QList<QStringList> table;    // the table view: row 0 its headers, then name, months, marks
    QString sheetName;           // the group as the group selector shows it
};

// The grades window as the grade export walks it: its group selector, its "Automata nyitás"
// box (which opens the table view on every reload) and the group it shows.
class GradeGroupSource {
public:
    virtual ~GradeGroupSource() = default;
    virtual GroupSelector selector() = 0;
    virtual bool autoOpen() const = 0;
    virtual void setAutoOpen(bool on) = 0;
    virtual GradeGroup currentGroup() const = 0;
};

// The chosen group or every group, each shown in the window and read in turn with the box
// cleared, and named for its sheet by its selector entry. Afterwards, also after a failure, the
// window shows its former group again and the box takes its former state.
QList<GradeGroup> CollectGroups(GradeGroupSource &source, bool allGroups);

// "user, group" over a GradeListLine per student.
ExportBlock GradeGroupBlock(const QString &userFullName, const GradeGroup &group,
                            const QString &sep, const exportlines::GradeLineOptions &options);
ExportLayout GradeGroupLayout();

// The statistics window's group: its student rows (name, average now, grade, half-year mark,
// year-end mark), the summary rows ("Jegy most", "I. félév", "Év vég": counts 1..5, average)
// and the three charts.
struct StatisticsSheet {
    QString groupTitle;
    QList<QStringList> rows;
    QList<QStringList> summary;
    std::array<QImage, 3> charts;
};

// "1. Kiss Anna, átlaga: 4,50, jegy: 5, I. félév: 4, Év vég: 5".
QString StatisticsLine(const QStringList &row);
// "user, group" over a line per student and the charts below them.
ExportBlock StatisticsBlock(const QString &userFullName, const StatisticsSheet &sheet);
ExportLayout StatisticsLayout();

} // namespace gradeexports
