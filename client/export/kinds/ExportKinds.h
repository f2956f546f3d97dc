#pragma once

#include "export/ExportKind.h"
#include "export/ExportLines.h"
#include "export/GradeExports.h"
#include "export/GroupRange.h"

#include <QList>
#include <QStringList>

// Every export a window offers, each as its kind: what the export dialog shows for it and how it
// writes each target. Each kind, with its blocks and its office layouts, is in a file of its own
// here (kinds/Absences.cpp for the absences export).
namespace kinds {

// "Hiányzás exportálása": the absence grid's rows from row 1 on.
ExportKind Absences(const QList<QStringList> &rows);
// "Házi feladat exportálása": the homework grid's rows (columns 0..5) with their task texts.
ExportKind Homework(const QList<QStringList> &rows);
// "Beirandók exportálása": the lessons still to log, the grid's rows from row 1 on.
ExportKind LessonsToLog(const QList<QStringList> &rows);

// The list export of the class, teacher and room check lists: the checked entries of the
// window's full list, numbered among themselves. The caption, the page option's first text,
// the sheet and the file prefix name the list; the signature place is offered for teachers.
enum class ListKind { Classes = 0, Teachers = 1, Rooms = 2 };
ExportKind CheckList(ListKind list, const QStringList &checkedEntries);

// "Névsor exportálása": the name list window's groups (the chosen one or all, with a summary
// of every student if asked), walked through the window's sheet chooser by the run.
ExportKind NameList(const GroupSelector &groups);
// "Haladási napló exportálása": the log chosen in the window or every log, read from the
// progress-log workbook by the run.
ExportKind ProgressLog(const QString &chosenSheet);

// "Bukásra állók exportálása": the students-at-risk window's lines.
ExportKind AtRisk(const QStringList &lines);
// "Jegyek exportálása" of the student grade window: its text lines under the user's name, and
// its table view's grid (row 0 the headers) in the spreadsheet.
ExportKind OwnGrades(const QStringList &lines, const QList<QStringList> &table);
// "Jegyek exportálása" of the class teacher's per-student grade window: the grade text of the
// student shown, under the user's and the student's name. Check boxes take the place of the
// after-transfer choice: without "automata mentés" the workbook or document is written into
// the private temporary folder and opened; with it, it is saved under xls/ or doc/ and opened;
// with "programok bezárása" as well, saved there and not opened, the status line saying where.
ExportKind ClassStudentGrades(const QStringList &lines, const QList<QStringList> &table,
                              const QString &studentName);
// "Jegyek statisztikájának exportálása": the statistics window's students with their averages
// and marks, and on paper, in the PDF and in the document the three charts below them.
ExportKind GradeStatistics(const gradeexports::StatisticsSheet &sheet);
// "Jegyek exportálása": the grades window's list of the selected group or of every group, one
// block (sheet) per group, read from the window group by group when the run asks for them; the
// printer's orientation chosen here stays set after the run. A window without any group has
// nothing to export: a box says so and no file is made.
ExportKind GroupGrades(gradeexports::GradeGroupSource &source);

// The grade export's parts its suites check: the groups the options choose (the window shows
// its own group again afterwards), the line options, and the separator of the grade lines on
// `target` (a tab or a space in the text file and the word processor as "Tabulált" says,
// always a space on paper and in the PDF).
namespace groupgrades {
QList<gradeexports::GradeGroup> CollectGroups(gradeexports::GradeGroupSource &source,
                                              const ExportRun &run);
exportlines::GradeLineOptions LineOptions(const ExportRun &run);
QString Separator(const ExportRun &run, ExportTarget target);
} // namespace groupgrades

// "Órarend exportálása": the timetable dialog's name, caption and calendar target; the dialog
// builds its weeks' options itself.
ExportKind Timetable();

} // namespace kinds
