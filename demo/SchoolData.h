#pragma once

#include "SchoolCalendar.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// The demo school: teachers, rooms, classes with their students, groups, courses with a weekly
// timetable, and grades, all generated from fixed seeds so every run serves the same school.
// Dated things (grades, lessons to log, absences, homework, tests) are laid out around
// the calendar's today.
//
// What it holds for the demo accounts:
// - Kovács Katalin: class teacher of 9.a; mathematics and physics in several classes, the
//   12.a mathematics lesson 0 on Tuesdays and the mixed "Matematika szakkör" as lesson 11 on
//   Thursdays.
// - Nagy Péter: history and geography. Fehér Dóra and Próba Tamás: no courses.
// - Szabó Bence (9.a, English group, member of the club); Varga Lili (10.b, German group).
// - Each class splits into an English and a German group taught in the same slots.
// - 9.a has a newcomer without any grade and students whose average is below 2.
class SchoolData {
public:
    struct Subject {
        QString name;      // "Magyar nyelv és irodalom"
        QString shortName; // course names: "9.a magyar"
        QString category;  // the calendar's subject category
        int weeklyLessons = 0;
        bool graded = true;
        QStringList topics;
    };
    struct Teacher {
        QString id;
        QString internalId; // the id the document printer expects
        QString name;
        QString listText; // the teacher list's text, e.g. "Kovács Katalin (KK)"
    };
    struct Room {
        QString id;
        QString name;
    };
    struct Student {
        QString id;
        QString name;
        QString educationId;
        int classIndex = -1;
        QString motherName;
        QString birthPlace;
        QDate birthDate;
        QString address; // with "<br>" between its lines, as the site stores it
        QString phone;
        QString email;
        QString guardianName;  // empty: no guardian data on record
        double ability = 3.0;  // where the grades centre
        bool newcomer = false; // no grades yet
    };
    struct SchoolClass {
        QString id;
        QString name;
        int grade = 9;
        int classTeacher = -1;
        int homeRoom = -1;
        std::vector<int> students;
    };
    struct Group {
        QString id;
        QString name;
        int classIndex = -1; // -1: students from several classes
        std::vector<int> students;
    };
    struct Slot {
        int weekday = 1; // 1 = Monday
        int lesson = 1;
        int room = -1;
    };
    struct Course {
        QString id;
        QString name; // "9.a matematika"
        int subject = -1;
        int teacher = -1;
        int classIndex = -1; // the whole class, or
        int group = -1;      // one group
        std::vector<Slot> weeklySlots;
    };
    struct Lesson {
        QDate date;
        int course = -1;
        Slot slot;
    };
    struct Grade {
        QDate date;
        int value = 0;
        int weight = 100; // percent
        QString topic;
    };

    explicit SchoolData(QDate today);

    const SchoolCalendar &calendar() const { return m_calendar; }
    const std::vector<Subject> &subjects() const { return m_subjects; }
    const std::vector<Teacher> &teachers() const { return m_teachers; }
    const std::vector<Room> &rooms() const { return m_rooms; }
    const std::vector<Student> &students() const { return m_students; }
    const std::vector<SchoolClass> &classes() const { return m_classes; }
    const std::vector<Group> &groups() const { return m_groups; }
    const std::vector<Course> &courses() const { return m_courses; }

    int teacherByName(const QString &name) const;
    int teacherById(const QString &id) const;
    int teacherByInternalId(const QString &id) const;
    int studentByName(const QString &name) const;
    int studentById(const QString &id) const;
    int classById(const QString &id) const;
    int groupById(const QString &id) const;
    int roomById(const QString &id) const;
    int courseById(const QString &id) const;

    std::vector<int> courseStudents(int course) const;
    // The class or group a course is taught to, as named on the timetable.
    QString courseAudience(int course) const;
    std::vector<int> coursesOfTeacher(int teacher) const;
    std::vector<int> coursesOfStudent(int student) const;
    // All courses of the class, its groups' included; or those of one group.
    std::vector<int> coursesOfClass(int classIndex) const;
    std::vector<int> coursesOfGroup(int group) const;

    // The lessons of these courses between the two days (both included), by date and lesson.
    std::vector<Lesson> lessons(const std::vector<int> &courses, QDate from, QDate to) const;
    // Lessons taught so far that the teacher has not logged yet (the latest ones).
    std::vector<Lesson> unloggedLessons(int teacher) const;

    // Grades given up to today, oldest first.
    std::vector<Grade> grades(int student, int course) const;
    std::optional<int> halfYearGrade(int student, int course) const;
    std::optional<int> yearEndGrade(int student, int course) const;
    // The weighted average of the grades so far; nullopt without grades.
    std::optional<double> average(int student, int course) const;
    // "4,33": two decimals with a decimal comma; empty without a value.
    static QString decimalComma(std::optional<double> value);

    // Topic of the n-th lesson of a course (the progress log's entries).
    QString lessonTopic(int course, int number) const;

private:
    void buildPeople();
    void buildCourses();
    void buildTimetable();
    std::vector<Grade> gradesBetween(int student, int course, QDate from, QDate to) const;
    static std::optional<double> weightedAverage(const std::vector<Grade> &grades);

    SchoolCalendar m_calendar;
    std::vector<Subject> m_subjects;
    std::vector<Teacher> m_teachers;
    std::vector<Room> m_rooms;
    std::vector<Student> m_students;
    std::vector<SchoolClass> m_classes;
    std::vector<Group> m_groups;
    std::vector<Course> m_courses;
};
