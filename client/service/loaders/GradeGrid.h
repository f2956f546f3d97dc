#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// One grade of a grade-grid cell.
struct GradeEntry {
    QString GradeText;
    QString Weight;    // "data-suly"
    QString Topic;     // "data-ertekelestema"
    QString GradeDate; // "data-datum"
    QString Evaluator; // "data-ertekelonyomtatasinev"
};

// One subject row of a student's grade grid.
struct GradeGridRow {
    QString Subject; // "TantargyNev"
    // The cells of GradeCellKeys, in that order, as received; "-" where the key is missing.
    QStringList Cells;
    QString Average; // the first 4 characters of "Atlag"
};

// Reading the grade grid of one student.
namespace gradegrid {

// The month keys September ... June (two for January), then "I" (half-year) and "II"
// (year-end): columns 1 .. 13 of the grade table.
extern const QStringList GradeCellKeys;

// The numeric character references of the Hungarian letters replaced by the letters
// ("&#245;" is ő, not the Latin-1 õ).
QString ReplaceCharacterReferences(QString text);

// The subject rows of a grade-grid reply text: the references replaced, then the array
// between the first "[" and the last "]". Nothing when that is not an array of objects;
// `error` then says why.
std::optional<QList<GradeGridRow>> ReadGradeGrid(const QStringList &replyText,
                                                 QString *error = nullptr);

// The grades of one cell: one entry per "<span ...>grade</span>" element, in order. A cell
// that is empty or "-" holds none.
QList<GradeEntry> ParseGradeCell(const QString &text);

} // namespace gradegrid
