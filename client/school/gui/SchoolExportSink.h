#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class NameListWindow;

// What takes the export of a school window: each window that has one hands what it shows to
// the call of its own kind. The application implements it, since the exports sit above the
// school windows.
class SchoolExportSink {
public:
    virtual ~SchoolExportSink() = default;

    // The lessons still to log, the grid's rows.
    virtual void lessonsToLog(const QList<QStringList> &rows) = 0;
    // The class, teacher or room list (`listKind` as the list's variant names it) and its
    // checked entries.
    virtual void checkList(int listKind, const QStringList &checkedEntries) = 0;
    virtual void homework(const QList<QStringList> &rows) = 0;
    virtual void absences(const QList<QStringList> &rows) = 0;
    // The name list's groups are read from the window while the export runs.
    virtual void nameList(NameListWindow &window) = 0;
    // The progress log chosen in the window; the logs are read from the workbook.
    virtual void progressLog(const QString &chosenSheet) = 0;
};
