#pragma once

// Every command of the main menu. The menu's layout, captions and shortcuts live in the main
// menu's table; the installers hang the work on these.
enum class MenuCommand {
    // File
    SignIn,
    OpenKreta,
    SystemInfo,
    PrinterSetup,
    Settings,
    Quit,
    // Teacher
    LessonsToLog,
    AtRiskStudents,
    GroupGrades,
    GradeStatistics,
    ProgressLogs,
    TeacherOwnTimetable,
    NameLists,
    // Class teacher
    ClassOverview,
    StudentCards,
    GradesPerStudent,
    ClassAverages,
    // School
    ClassList,
    TeacherList,
    RoomList,
    ClassTimetable,
    TeacherTimetable,
    RoomTimetable,
    BulkClassTimetables,
    BulkTeacherTimetables,
    BulkRoomTimetables,
    // Student
    StudentGrades,
    StudentHomework,
    StudentAbsences,
    StudentTimetable,
    StudentTests,
    // Guardian
    GuardianGrades,
    GuardianHomework,
    GuardianAbsences,
    GuardianTimetable,
    GuardianTests,
    // Help
    Manual,
    Tips,
    UpdateSite,
    UpdateInfo,
    About,
};
