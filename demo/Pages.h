#pragma once

#include <QString>
#include <string>

// The HTML pages of the web site, with non-ASCII letters written as numeric references the
// way the site's page engine writes them.
class Pages {
public:
    static std::string signIn(const QString &instituteName, const QString &error = {});
    // The teacher timetable page; class teachers get the class-teacher tasks in the menu.
    static std::string teacherTimetable(const QString &userName, bool classTeacher);
    // The notice board; guardians get the e-administration menu.
    static std::string noticeBoard(const QString &userName, bool guardian);
    static std::string adminHome(const QString &userName);
    static std::string serviceError();
    static std::string notFound();
    static std::string badRequest(const QString &reason);
    static std::string redirectBody(const std::string &location);

    // Every character above 127 as &#NNN;.
    static std::string encodeReferences(const QString &text);

private:
    static std::string page(const QString &title, const QString &body);
};
