#pragma once

#include "service/catalogue/CommandTemplate.h"
#include "service/catalogue/ReplyLimits.h"
#include "service/catalogue/RequestFiles.h"
#include "service/catalogue/ServiceSite.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// Every request the client sends, one template each.
enum class RequestId {
    // sign-in and session
    reqCurlProbe,
    reqInstituteList,
    reqLoginCheck,
    reqRoleChooser,
    reqRemainingTime,
    reqTeacherTimetablePage,
    reqNoticeBoardPage,
    reqLayoutInfo,
    reqMessagesRecheck,
    // reference lists and grids
    reqTaughtClasses,
    reqClassStudents,
    reqStudentCombo,
    reqStudentBasics,
    reqStudentGuardians,
    reqStudentRecords,
    reqStudentOther,
    reqStudentGrades,
    reqLessonsToLog,
    reqTaughtGroups,
    reqTeacherList,
    reqRoomList,
    reqClassGroupList,
    reqOwnGrades,
    reqAbsences,
    reqOwnTeacherId,
    reqGroupStudents,
    reqHomework,
    reqAnnouncedTests,
    // calendars
    reqSchoolWeeks,
    reqOwnTimetable,
    reqStudentTimetable,
    reqTeacherTimetable,
    reqRoomTimetable,
    reqClassTimetable,
    // workbooks
    reqClassYearStats,
    reqProgressLogBook,
    reqTeacherGradesBook,
};

// A request: its command-line template and how it is run and its reply checked.
struct RequestRow {
    enum class Output { None, Reply, KeepAlive };

    RequestId id;
    QString name; // "reqLoginCheck"
    // The built-in template: "%s" for the file places and the characters U+E000 ... U+E004
    // for the site's values (see the .cpp).
    QString text;
    QStringList tokens;   // in replacement order; "aaaa" first where the request has it
    bool stamp = false;   // MakeStamp appended to the text, which then ends in "_="
    QString errorCode;    // code of the reply check; empty: the caller judges the reply
    bool wrapped = false; // reply check with prefix "[" and suffix "]"
    Output output = Output::Reply;
    bool userAgent = true;             // sent with the user-agent option
    ReplyKind reply = ReplyKind::Json; // what the reply is, and so the most taken of it
};

// The table of requests. `complete` puts in the file paths and the site's values once,
// at start; the completed templates are what the requests are built from.
class RequestCatalogue {
public:
    static constexpr int count = 37;

    static const QList<RequestRow> &rows();
    static const RequestRow &row(RequestId id);

    // The sign-in body with its tokens "bbbb" and "cccc".
    static CommandTemplate loginBody();

    // Takes the files and the site's values every template is completed with.
    void complete(const RequestFiles &files, const ServiceSite &site);
    bool isComplete() const { return m_hasPlaces; }
    // The completed template (empty before `complete`). Each is completed on its first use,
    // which keeps the work out of the program's start.
    CommandTemplate completed(RequestId id) const;

private:
    CommandTemplate completeOne(const RequestRow &r) const;

    bool m_hasPlaces = false;
    RequestFiles m_files;
    ServiceSite m_site;
    mutable QList<std::optional<CommandTemplate>> m_completed; // indexed by RequestId
};
