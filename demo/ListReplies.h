#pragma once

#include "Accounts.h"
#include "SchoolData.h"

#include <QByteArray>
#include <QString>

// The JSON of the value lists and grids, for the signed-in account.
class ListReplies {
public:
    explicit ListReplies(const SchoolData &school) : m_school(school) {}

    // The teacher an account is (-1 for other roles), and the student whose records it sees:
    // the student's own, or a guardian's child.
    int teacherOf(const Account &account) const;
    int studentOf(const Account &account) const;

    QByteArray taughtClasses(const Account &account) const;
    QByteArray classStudentGrid(const QString &classId) const;
    QByteArray studentCombo(const QString &classId) const;
    enum class CardPart { Basics, Guardians, Records, Other };
    QByteArray studentCard(CardPart part, const QString &studentId) const;
    QByteArray gradeGrid(int student) const;
    QByteArray lessonsToLog(const Account &account) const;
    QByteArray taughtGroups(const Account &account) const;
    QByteArray teachers() const;
    QByteArray rooms() const;
    QByteArray classesAndGroups() const;
    QByteArray ownTeacherId(const Account &account) const;
    QByteArray groupStudents(const QString &courseId) const;

    // A member of the "data" query parameter, whose names and values may come with or without
    // quotation marks.
    static QString dataMember(const QString &data, const QString &name);
    // The Hungarian accented letters as the numeric references the grade grid uses.
    static QString withLetterReferences(const QString &text);

private:
    const SchoolData &m_school;
};
