#pragma once

#include <QJsonArray>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

// The absences grid: one block per day, newest first as the reply comes, a heading row with
// the date and the weekday, then one row per lesson with an absence, in lesson order; one
// empty row between two days.

constexpr int AbsenceColumns = 7;
// Lessons 0 to 15 have their place in a day's block; others are listed after them in a row of
// their own (the reply may hold any number) and never take another row's place.
constexpr int LessonsPerDay = 16;

struct AbsenceGrid {
    QList<QStringList> rows; // data rows, below the title row; each AbsenceColumns wide
    QString error;           // why the reply could not be read (Hungarian); rows empty then
    bool ok() const { return error.isEmpty(); }
};

// The records of an absences reply: the "Data" member of the reply object.
std::optional<QJsonArray> AbsenceRecords(const QJsonValue &root, QString *error);
AbsenceGrid BuildAbsenceGrid(const QJsonArray &records);

// The titles of columns 0 to 6 (0 and 1 have none).
QStringList AbsenceTitles();
// The widths of the seven columns for the five column switches; 0 hides a column.
struct AbsenceColumnSwitches {
    bool topic = true;    // "Óra témája"
    bool teacher = false; // "Tanár neve"
    bool kind = false;    // "Hiányzás"
    bool excuse = false;  // "Igazolás típusa"
    bool excused = true;  // "Igazolt?"
};
std::array<int, AbsenceColumns> AbsenceColumnWidths(const AbsenceColumnSwitches &switches);
