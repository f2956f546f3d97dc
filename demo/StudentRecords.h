#pragma once

#include "Accounts.h"
#include "ListReplies.h"
#include "SchoolData.h"

#include <QByteArray>

// A student's own records as the site's grids give them: absences over the weeks so far,
// homework and announced tests (more of both than one page holds, so the grid's total is
// larger than the rows of the first page).
class StudentRecords {
public:
    StudentRecords(const SchoolData &school, const ListReplies &lists)
        : m_school(school), m_lists(lists) {}

    // Every absence, newest day first; the request asks for no page.
    QByteArray absences(const Account &account) const;
    // One page of the homework (by deadline) and of the announced tests (by date and lesson).
    QByteArray homework(const Account &account, int page, int pageSize) const;
    QByteArray announcedTests(const Account &account, int page, int pageSize) const;

private:
    const SchoolData &m_school;
    const ListReplies &m_lists;
};
