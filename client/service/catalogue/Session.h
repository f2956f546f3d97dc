#pragma once

#include <QString>

// The signed-in user and institute; filled by the sign-in, read by every request.
struct Session {
    enum Role { Teacher = 0, Student = 1, Guardian = 2, Admin = 3 };

    QString instituteCode; // replaces "aaaa" in every request
    QString instituteName;
    QString instituteUrl;
    QString instituteCity;
    QString omCode;
    QString userFullName;
    QString loginName;
    QString loginPassword; // kept in memory only
    int role = Admin;
    bool isClassTeacher = false;
    int unreadMessages = 0;
};
