// Any bytes as a reply file: read it the way every loader and the sign-in read their replies
// (value lists, first items, wrapped grids, school weeks, rooms, students of a group, grade
// grids, role headers, the keep-alive's remaining time). Nothing may crash, and a reply that is
// refused must leave no rows behind.
#include "service/loaders/GradeGrid.h"
#include "service/loaders/ReferenceRows.h"
#include "service/loaders/ReplyShape.h"
#include "service/loaders/SharedTables.h"
#include "service/runner/ReplyReader.h"
#include "service/signin/SignIn.h"
#include "timetable/RoomList.h"
#include "timetable/SchoolWeeks.h"

#include <QDate>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void ReadAsValueLists(const QJsonValue &root) {
    const referencerows::Rows<referencerows::ValueText> list = referencerows::ReadValueList(root);
    if (!list.ok() && !list.rows.isEmpty())
        std::abort();
    for (const referencerows::ValueText &item : list.rows) {
        (void)referencerows::TeacherFromItem(item);
        (void)referencerows::ClassGroupFromItem(item);
        (void)referencerows::GroupFromItem(item);
    }
    for (const bool withText : {false, true}) {
        QString error;
        if (!referencerows::FirstItem(root, withText, &error) && error.isEmpty())
            std::abort();
    }
    QString error;
    if (!referencerows::WrappedGridData(root, &error) && error.isEmpty())
        std::abort();

    SchoolWeeks weeks;
    if (BuildSchoolWeeks(root, QDate(2024, 10, 16), weeks)) {
        if (weeks.SchoolWeekList.size() != weeks.SchoolWeekDates.size() ||
            weeks.CurrentWeekIndex < 0 || weeks.CurrentWeekIndex >= qMax(1, weeks.count()))
            std::abort();
    } else if (!weeks.isEmpty()) {
        std::abort();
    }

    RoomList rooms;
    if (rooms.assign(root)) {
        for (int i = -1; i <= rooms.count(); ++i)
            (void)rooms.idAt(i);
    } else if (rooms.count() != 0) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QStringList lines = replyreader::SplitLines(bytes);
    (void)replyreader::CheckFailureText(lines);

    for (const bool wrapped : {false, true}) {
        const QString prefix = wrapped ? QStringLiteral("[") : QString();
        const QString suffix = wrapped ? QStringLiteral("]") : QString();
        if (const std::optional<QJsonValue> root = replyreader::Parse(prefix, lines, suffix)) {
            ReadAsValueLists(*root);
            if (root->isArray() && !root->toArray().isEmpty() && root->toArray().at(0).isObject()) {
                const QJsonObject item = root->toArray().at(0).toObject();
                for (const QString &name : {QStringLiteral("ErrorCode"), QStringLiteral("cnt"),
                                            QStringLiteral("OrganizationName")})
                    (void)replyreader::MemberText(item, name, QStringLiteral("-"));
            }
        }
    }

    const referencerows::Rows<SharedTables::GroupStudentId> students =
        referencerows::ReadGroupStudents(
            replyreader::Parse(QString(), lines, QString()).value_or(QJsonValue()));
    if (!students.ok() && !students.rows.isEmpty())
        std::abort();
    SharedTables tables;
    tables.SetStudentName(0, QStringLiteral("Kiss Anna"), QString());
    tables.SetStudentName(2, QStringLiteral("Nagy Béla"), QString());
    tables.SetGroupStudentIds(students.rows);

    QString error;
    if (const auto rows = gradegrid::ReadGradeGrid(lines, &error)) {
        for (const GradeGridRow &row : *rows) {
            if (row.Cells.size() != gradegrid::GradeCellKeys.size())
                std::abort();
            for (const QString &cell : row.Cells)
                (void)gradegrid::ParseGradeCell(cell);
        }
    } else if (error.isEmpty()) {
        std::abort();
    }

    (void)SignIn::RoleFromHeaders(lines);
    (void)SignIn::RemainingTimeText(lines.value(0));
    (void)replyshape::ArrayBetweenBrackets(QString::fromUtf8(bytes));
    return 0;
}
