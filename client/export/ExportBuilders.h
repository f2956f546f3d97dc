#pragma once

#include "export/ExportBlocks.h"
#include "export/ExportLines.h"

#include <QList>
#include <QStringList>

// The blocks and layouts of the exports that write one list: what each export takes from its
// window, turned into titled lines for the text, PDF and printer targets. Each is defined with
// its export kind in export/kinds/.
namespace exportbuilders {

// Shared by the kinds: a row's cell, empty past the row's end; a layout with a title line.
QString Cell(const QStringList &row, int index);
ExportLayout TitledLayout(PdfFace titleFace, double titleSize, double footerGap);

// Students at risk: the window's lines as they are; group titles and totals in bold, the
// student lines (those beginning with a blank) and separator lines indented.
ExportBlock AtRiskBlock(const QString &userFullName, const QStringList &sourceLines);
ExportLayout AtRiskLayout();

// Lessons still to log: one line per grid row (columns 0..4).
ExportBlock LessonsToLogBlock(const QString &userFullName, const QList<QStringList> &rows);
ExportLayout LessonsToLogLayout();

// The checked entries of a list, numbered among themselves.
ExportBlock CheckedListBlock(const QStringList &checkedEntries, const QString &sep,
                             const exportlines::CheckedLineOptions &options);
ExportLayout CheckedListLayout(bool entryPerPage);

// Homework rows (due date, subject, date set, teacher, ... , task text in column 5): a line per
// row and its task text below it.
ExportBlock HomeworkBlock(const QString &userFullName, const QList<QStringList> &rows);
ExportLayout HomeworkLayout();

// Absence grid rows: day headings, detail rows (first cell beginning with a blank) as their six
// cells joined with ", ", empty rows as empty steps.
ExportBlock AbsenceBlock(const QString &userFullName, const QList<QStringList> &rows);
ExportLayout AbsenceLayout();

// A window's text lines under the user's name (the student grade windows).
ExportBlock TextLinesBlock(const QString &userFullName, const QStringList &lines);
ExportLayout TextLinesLayout();

} // namespace exportbuilders
