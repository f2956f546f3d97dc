#pragma once

#include "service/loaders/ReferenceRows.h"

#include <QJsonArray>
#include <QJsonValue>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

struct ServiceContext;
struct Request;

// The loaders of the reference tables and of the grids and documents the data windows show.
// Each returns true (or what it read) when its reply was read and stored. On false it has shown its
// message (the reply check's, or why the reply could not be read) and the tables keep what they
// had.
class ReferenceLoaders {
public:
    explicit ReferenceLoaders(ServiceContext &context) : m_context(context) {}

    // The class teacher's own class: the first taught class.
    bool LoadOwnClass();
    // The own class, then its student grid: the grid's "Data" array.
    std::optional<QJsonArray> LoadOwnClassStudentGrid();
    // The own class's students (the own class first, when it is not known yet).
    bool LoadOwnClassStudents();
    // Teachers, classes and groups, and the teacher's groups: loaded once per run.
    bool LoadTeachers();
    bool LoadClassesAndGroups();
    bool LoadGroups();
    // The ids of the students of StudentNameTable, from the group CurrentGroupId.
    bool LoadGroupStudentIds();
    // These give their wrapped grid (with its "Data") to the window that asked.
    std::optional<QJsonValue> LoadLessonsToLog();
    std::optional<QJsonValue> LoadHomework();
    std::optional<QJsonValue> LoadTests();
    // The progress-log workbook into ProgressLogWorkbook, with a copy in the archive folder.
    bool LoadProgressLogDocument();

    // A document reply under this size holds no workbook.
    static constexpr qint64 MinimumProgressLogReply = 2000;

private:
    bool runTaughtClasses(const QString &waitCaption, const QString &finishCaption);
    // Runs a list request unless `names` already holds the list, and hands each item of the
    // value list to `append` (while the processing window shows `busyMessage`).
    bool loadListOnce(const QStringList &names, const Request &request, const QString &busyMessage,
                      const std::function<void(const referencerows::ValueText &)> &append);
    bool reportShape(const Request &request, const QString &reason);
    // Runs a grid request whose grid a window reads; nothing, after a message, without "Data".
    std::optional<QJsonValue> runGrid(const Request &request);

    ServiceContext &m_context;
};
