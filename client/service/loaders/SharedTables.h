#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// One student of the class teacher's own class.
struct OwnClassStudent {
    QString Id;   // service id ("Value")
    QString Name; // display name ("Text")
};

// The class teacher's own class: the first class of the taught-classes list.
struct OwnClassRecord {
    QString Id; // empty until first loaded
    QString Name;
    QList<OwnClassStudent> Students; // in reply order

    int StudentCount() const { return int(Students.size()); }
};

struct TeacherEntry {
    QString FullText;  // "Text" trimmed, e.g. "Tóth Anna (TA)"
    QString Name;      // the part before the parenthesis, or the whole text
    QString ShortName; // the text inside the parentheses, or empty
    QString Id;        // "Value"
};

struct ClassGroupEntry {
    QString FullText;
    QString Name;
    QString Id;
};

struct GroupEntry {
    QString Name;
    QString Id;
};

// A student of the group shown in the name list or the grade statistics.
struct StudentNameEntry {
    QString Name;
    QString Id;
    QString EducationId; // "OM azonosító"
};

// The reference tables that the loaders fill and the windows read. They are filled at most
// once per run (the lists) or kept for the rest of the run once known; nothing here empties
// them. Entry i of a name list is the display name of entry i of its table.
class SharedTables {
public:
    OwnClassRecord OwnClass;
    QList<TeacherEntry> TeacherTable;
    QStringList TeacherNames;
    QList<ClassGroupEntry> ClassGroupTable;
    QStringList ClassGroupNames;
    QList<GroupEntry> GroupTable; // the groups the signed-in teacher teaches
    QStringList GroupNames;
    // Id of the group that FindGroupForSheet matched last, "0" when it matched none.
    QString CurrentGroupId;
    // Written row by row by the windows; emptied before each group, so it holds exactly the
    // students of the group shown last.
    QList<StudentNameEntry> StudentNameTable;
    // The signed-in teacher's internal id; empty until fetched.
    QString InternalTeacherId;

    // Looks a workbook sheet title up among the taught groups, ignoring blanks and dots;
    // with `StripNumber` the sheet's leading number is dropped first. A group of exactly that
    // name wins; otherwise the first group whose name contains it. Sets CurrentGroupId and
    // returns the group's name, or the title unchanged when no group matches.
    QString FindGroupForSheet(const QString &SheetTitle, bool StripNumber);
    // What FindGroupForSheet searches for: the title trimmed, without its leading number
    // (when asked), blanks and dots.
    static QString GroupSearchKey(const QString &sheetTitle, bool stripNumber);

    // Writes entry `index` of StudentNameTable (its Id is kept), growing the table as needed.
    void SetStudentName(int index, const QString &name, const QString &educationId);
    // Empties StudentNameTable, so that it holds only the group written next.
    void ClearStudentNames();

    // Gives each student of StudentNameTable the id of the reply element with exactly the same
    // name. The table is searched from the start up to the first entry without a name; a
    // name that occurs twice in the table gets the id at its first entry only.
    struct GroupStudentId {
        QString Name;
        QString Id;
    };
    void SetGroupStudentIds(const QList<GroupStudentId> &students);
};
