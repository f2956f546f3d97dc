#pragma once

#include "service/loaders/GradeGrid.h"

#include <QList>
#include <QString>
#include <optional>

struct Reply;
struct ServiceContext;
struct Request;

// The teacher's internal id and the two grade workbooks, and the reading of a grade grid
// reply. The loaders return true when their data is in place; on false they have shown why.
class GradeLoaders {
public:
    explicit GradeLoaders(ServiceContext &context) : m_context(context) {}

    // InternalTeacherId, fetched once per run.
    bool LoadInternalTeacherId();
    // The teacher's grade workbook into TeacherGradeWorkbook; `caption` is "Jegyek" or
    // "Névsorok". When the file is already there the user is asked whether to fetch it again.
    bool LoadTeacherGradeWorkbook(const QString &caption);
    // The own class's year-end statistics into ClassStatsWorkbook, asked the same way.
    bool LoadClassStatsWorkbook();
    // The subject rows of a grade grid reply; nothing after a message.
    std::optional<QList<GradeGridRow>> ReadGradeGrid(const Reply &reply);

    static const QString RefetchCaption;
    static const QString RefetchText;

private:
    bool keepExisting(const QString &workbook) const;
    bool fetchWorkbook(const Request &request, const QString &workbook,
                       const QStringList &archiveNameParts);

    ServiceContext &m_context;
};
