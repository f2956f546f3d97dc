/*
 * Turns an absences reply into grid rows, grouped by day. BuildAbsenceGrid walks the records in
 * reply order. Each record must be an object with every required member as text and a numeric
 * lesson number. Records with the same date in a row fill one DayBlock, and appendBlock writes
 * that block out when the date changes and again at the end. The first bad record sets the error
 * and discards every row built so far. AbsenceColumnWidths turns the column switches into pixel
 * widths.
 */
#include "school/Absences.h"

#include "school/RecordGrids.h"
#include "service/loaders/ReferenceRows.h"
#include "service/loaders/ReplyShape.h"
#include "timetable/CalendarNames.h"

#include <QJsonObject>
#include <map>

namespace {

// The map keeps the lessons in ascending order whatever order the reply uses. A second record with
// the same lesson number replaces the first one's row.
struct DayBlock {
    QString date;
    std::map<int, QStringList> lessons; // by lesson number; the later record of one wins
};

// Gives seven cells, matching AbsenceColumns. A missing member would give an empty cell, but
// BuildAbsenceGrid has already required every member.
QStringList lessonRow(int lesson, const QJsonObject &record) {
    auto member = [&record](const char *name) {
        return replyshape::RequiredText(record, QLatin1String(name)).value_or(QString());
    };
    return {QStringLiteral("   %1. óra").arg(lesson),
            member("Targy"),
            member("MulasztasTipus_DNAME"),
            member("IgazolasTipus_DNAME"),
            member("Igazolt_BNAME"),
            member("TanarNeve"),
            member("Tema")};
}

// QStringList(AbsenceColumns) makes seven empty cells. The separator row is added before every
// block except the first.
void appendBlock(QList<QStringList> &rows, const DayBlock &block) {
    if (!rows.isEmpty())
        rows.append(QStringList(AbsenceColumns)); // the empty row between two days
    QStringList heading(AbsenceColumns);
    heading[0] = block.date;
    // An empty date comes from CutAtT when the record's date has no "T"; no weekday is looked up
    // for it.
    heading[1] = block.date.isEmpty() ? QString() : DayNameOfDate(block.date);
    rows.append(heading);
    for (const auto &[lesson, row] : block.lessons)
        rows.append(row);
}

// Every record must carry each of these as text before any of its cells is used.
const char *const RequiredMembers[] = {
    "MulasztasDatum",      "Oraszam",       "Targy", "TanarNeve", "MulasztasTipus_DNAME",
    "IgazolasTipus_DNAME", "Igazolt_BNAME", "Tema"};

} // namespace

std::optional<QJsonArray> AbsenceRecords(const QJsonValue &root, QString *error) {
    return referencerows::GridData(root, error);
}

AbsenceGrid BuildAbsenceGrid(const QJsonArray &records) {
    AbsenceGrid grid;
    // The day being filled; empty until the first record.
    std::optional<DayBlock> block;
    for (int i = 0; i < records.size(); ++i) {
        if (!records.at(i).isObject()) {
            grid.error = replyshape::NotAnObject(i);
            grid.rows.clear();
            return grid;
        }
        const QJsonObject record = records.at(i).toObject();
        for (const char *name : RequiredMembers) {
            if (!replyshape::RequiredText(record, QLatin1String(name))) {
                grid.error = replyshape::MemberMissing(i, QLatin1String(name));
                grid.rows.clear();
                return grid;
            }
        }
        // "3" gives 3; "3a" or an empty text sets isNumber to false.
        bool isNumber = false;
        const int lesson =
            replyshape::RequiredText(record, QStringLiteral("Oraszam"))->toInt(&isNumber);
        if (!isNumber) {
            // i + 1, so the message counts elements from 1.
            grid.error = QStringLiteral("A válasz %1. elemében az óraszám nem szám.").arg(i + 1);
            grid.rows.clear();
            return grid;
        }
        const QString date = CutAtT(record.value(QStringLiteral("MulasztasDatum")).toString());
        // Only a change of date from the previous record starts a new block. Dates A, A, B, A give
        // three blocks, two of them for A.
        if (!block || block->date != date) {
            if (block)
                appendBlock(grid.rows, *block);
            block = DayBlock{date, {}};
        }
        block->lessons[lesson] = lessonRow(lesson, record);
    }
    // Writes out the last day. An empty records array gives no rows and no error.
    if (block)
        appendBlock(grid.rows, *block);
    return grid;
}

QStringList AbsenceTitles() {
    return {QString(),
            QString(),
            QStringLiteral("Típus"),
            QStringLiteral("Igazolás"),
            QStringLiteral("Igazolt?"),
            QStringLiteral("Tanár"),
            QStringLiteral("Tananyag")};
}

// With the default switches (topic and excused on) the widths are 90, 130, 0, 0, 50, 0, 300.
std::array<int, AbsenceColumns> AbsenceColumnWidths(const AbsenceColumnSwitches &s) {
    return {90,
            130,
            s.kind ? 60 : 0,
            s.excuse ? 60 : 0,
            s.excused ? 50 : 0,
            s.teacher ? 120 : 0,
            s.topic ? 300 : 0};
}
