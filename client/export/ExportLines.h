#pragma once

#include <QString>
#include <QStringList>

struct StudentNameEntry;

// The one-line forms of a record that several export targets share. `sep` is the separator
// the target and the dialog's options choose (a tab, a space or nothing).
namespace exportlines {

struct GradeLineOptions {
    bool serialNumber = true;   // the row's serial number first
    bool halfYearAndEnd = true; // the half-year and year-end marks
    bool average = true;        // the average last
};

// From a row of the grades list (serial number, name, grades, average, half-year mark,
// year-end mark); missing cells count as empty.
QString GradeListLine(const QString &sep, const QStringList &row, const GradeLineOptions &options);

struct NameLineOptions {
    bool serialNumber = true; // "i + 1. " before the name
    bool educationId = true;  // " (id) " after the name
};

// Entry `index` of the group's students.
QString NameListLine(const QString &sep, int index, const StudentNameEntry &student,
                     const NameLineOptions &options);

// A row of a progress-log sheet: `cells` are columns 1..6 of the row (lesson number, ...,
// topic, date, lesson of the day).
QString ProgressLogLine(const QString &sep, const QStringList &cells, bool withDate);

// A row of the lessons-to-log grid (columns 0..4).
QString LessonToLogLine(const QStringList &row);

struct CheckedLineOptions {
    bool serialNumber = true;
    bool signaturePlace = false; // teachers' list with a dotted place to sign
};

// The `number`th checked entry (counted from 1) of a list.
QString CheckedListLine(const QString &sep, int number, const QString &entry,
                        const CheckedLineOptions &options);

// The title of a group's block: the user's name, `joiner` (", " or ": ") and the group's title.
QString GroupTitleLine(const QString &userFullName, const QString &joiner,
                       const QString &groupTitle);

} // namespace exportlines
