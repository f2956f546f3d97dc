/*
 * Tests how TimetableLoader fetches school weeks and day lists through Runner and builds the
 * lesson grid. Each test runs against a shell script installed as curl, which logs its arguments
 * and copies the prepared reply.txt to the file after -o. A test therefore sets the reply with
 * reply() and then calls the loader. Weeks must be loaded before a day list, because the week
 * index chooses the dates sent. Failures are read back from the MessageRecorder boxes, and
 * requests from arguments.log or runner.commandLine().
 */
#include "timetable/TimetableLoader.h"

#include "base/Settings.h"
#include "service/catalogue/ServiceSite.h"
#include "service/catalogue/Session.h"
#include "service/runner/Runner.h"
#include "support/MessageRecorder.h"
#include "timetable/TimetableData.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <tuple>

namespace {

// Three weeks keyed by their Monday; 2021-09-08 falls in the second, so that one becomes current.
const char *const weeksReply = R"json([
    {"Value": "2021-08-30", "Text": "1. hét (2021.08.30. - 2021.09.03.)"},
    {"Value": "2021-09-06", "Text": "2. hét (2021.09.06. - 2021.09.10.)"},
    {"Value": "2021-09-13", "Text": "3. hét (2021.09.13. - 2021.09.17.)"}
])json";

const char *const calendarReply = R"json([
    {"TantargyKategoria": "Matematika", "datum": "2021-09-07T00:00:00", "hanyadikora": 0,
     "title": "Matematika\n9.A\n205"},
    {"TantargyKategoria": null, "datum": "2021-09-07T00:00:00", "hanyadikora": 1,
     "title": "Szünet"},
    {"TantargyKategoria": "Kémia", "datum": "2021-09-09T00:00:00", "hanyadikora": 2,
     "title": "Kémia\n10.B\nLabor"}
])json";

// An HTML page where JSON is expected; its visible text is what the error box shows.
const char *const htmlPage = "<!DOCTYPE html><html><body>Bejelentkezés</body></html>";

// A stand-in for curl: logs its arguments one per line and writes the prepared reply to the
// file named after "-o".
const char *const fakeCurl = R"sh(#!/bin/sh
dir=$(dirname "$0")
printf '%s\n' "$@" >> "$dir/arguments.log"
out=""
while [ $# -gt 0 ]; do
    if [ "$1" = "-o" ]; then out="$2"; shift; fi
    shift
done
cat "$dir/reply.txt" > "$out"
)sh";

class TimetableLoading : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        folders.tempFolder = dir.path() + QStringLiteral("/tmp/");
        folders.dataFolder = dir.path() + QStringLiteral("/data/");
        folders.exeFolder = dir.path() + QStringLiteral("/exe/");
        ASSERT_TRUE(QDir().mkpath(folders.tempFolder));
        ASSERT_TRUE(QDir().mkpath(fakeDir()));
        // The script must be executable by its owner, or the runner cannot start it.
        const QString curl = fakeDir() + QStringLiteral("curl");
        ASSERT_TRUE(write(curl, fakeCurl));
        QFile::setPermissions(curl, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        messages.setBackend(&rec);
        session.instituteCode = QStringLiteral("demo-gimnazium");
        session.role = Session::Teacher;
        // An emergency stop becomes a test failure here instead of ending the test program.
        runner.setProgramEnd([] { FAIL() << "the emergency stop ended the program"; });
        runner.setCurlProgram(curl);
        runner.InitPathsAndTemplates(folders, site);
    }

    QString fakeDir() const { return dir.path() + QStringLiteral("/fake/"); }
    // True only when the whole text was written.
    static bool write(const QString &path, const QByteArray &text) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
               file.write(text) == text.size();
    }
    // The reply stays in place for every later curl run until it is replaced.
    void reply(const char *text) {
        ASSERT_TRUE(write(fakeDir() + QStringLiteral("reply.txt"), text));
    }
    // The arguments of every curl run so far, one per line.
    QString arguments() const {
        QFile file(fakeDir() + QStringLiteral("arguments.log"));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    // Counts the lines holding exactly -o, one for each run.
    int curlRuns() const { return static_cast<int>(arguments().count(QStringLiteral("\n-o\n"))); }

    // Loads the three weeks with the second one current.
    void loadWeeks() {
        reply(weeksReply);
        ASSERT_TRUE(loader.LoadSchoolWeeks(QDate(2021, 9, 8)));
    }

    // Members are built in declaration order, so messages and session exist before runner, and
    // runner and data exist before loader. Reordering them would hand unbuilt objects to the
    // constructors that take them.
    QTemporaryDir dir;
    Folders folders;
    ServiceSite site;
    MessageRecorder rec;
    Messages messages;
    Session session;
    Runner runner{messages, session, [] { return 60; }};
    TimetableData data;
    TimetableLoader loader{runner, session, messages, data};
};

} // namespace

TEST_F(TimetableLoading, WeeksAreLoadedOncePerRun) {
    loadWeeks();
    EXPECT_TRUE(rec.boxes.isEmpty());
    EXPECT_EQ(data.weeks.count(), 3);
    EXPECT_EQ(data.weeks.CurrentWeekIndex, 1);
    // The end date is the Monday plus five days (09-13 to 09-18), not the Friday shown in the
    // week's text.
    EXPECT_EQ(data.weeks.SchoolWeekDates[2].EndDate, QStringLiteral("2021-09-18"));
    EXPECT_EQ(curlRuns(), 1);

    // Already loaded: no second request, even with a broken reply waiting.
    reply(htmlPage);
    EXPECT_TRUE(loader.LoadSchoolWeeks(QDate(2021, 9, 8)));
    EXPECT_EQ(curlRuns(), 1);
    EXPECT_EQ(data.weeks.count(), 3);
}

TEST_F(TimetableLoading, AFailedOrUnreadableWeekReplyIsShownAndTriedAgainNextTime) {
    // A page is shown as its text, a reply that is not one as it came.
    const std::vector<std::tuple<const char *, const char *, const char *>> cases = {
        {"not JSON", htmlPage, "Bejelentkezés"},
        {"not weeks", R"json([{"Value": "szeptember", "Text": "1. hét"}])json",
         R"json([{"Value": "szeptember", "Text": "1. hét"}])json"},
        {"an object", R"json({"Value": "2021-08-30", "Text": "1. hét"})json",
         R"json({"Value": "2021-08-30", "Text": "1. hét"})json"},
    };
    // Each failure must leave the weeks empty and show exactly one Ta01001 box. Its text ends with
    // the reply after "-\r": the page's text for HTML, the raw reply otherwise.
    for (const auto &[why, text, shown] : cases) {
        SCOPED_TRACE(why);
        rec.boxes.clear();
        reply(text);
        EXPECT_FALSE(loader.LoadSchoolWeeks(QDate(2021, 9, 8)));
        EXPECT_TRUE(data.weeks.isEmpty());
        ASSERT_EQ(rec.boxes.size(), 1);
        EXPECT_EQ(rec.boxes[0].caption, QStringLiteral("Hibakód: Ta01001"));
        EXPECT_TRUE(rec.boxes[0].text.startsWith(
            QStringLiteral("Nem a megfelelő adat érkezett a szerverről!\r")));
        EXPECT_TRUE(rec.boxes[0].text.endsWith(QStringLiteral("-\r") + QString::fromUtf8(shown)));
    }
    rec.boxes.clear();
    // Nothing from the failures is kept, so the next call asks again and succeeds.
    loadWeeks();
    EXPECT_EQ(data.weeks.count(), 3);
    EXPECT_TRUE(rec.boxes.isEmpty());
}

TEST_F(TimetableLoading, ADayListAndItsGridForEachKind) {
    loadWeeks();
    struct Case {
        TimetableKind kind;
        int role;
        QString id;
        QString firstLesson;
    };
    const std::vector<Case> cases = {
        {TimetableKind::Own, Session::Teacher, QString(), QStringLiteral("   0. Matematika, 9.A")},
        {TimetableKind::Own, Session::Student, QString(),
         QStringLiteral("   0. Matematika, 9.A, 205")},
        {TimetableKind::Own, Session::Guardian, QString(),
         QStringLiteral("   0. Matematika, 9.A, 205")},
        {TimetableKind::Teacher, Session::Teacher, QStringLiteral("4711"),
         QStringLiteral("   0. Matematika, 9.A, 205")},
        {TimetableKind::Class, Session::Teacher, QStringLiteral("-12"),
         QStringLiteral("   0. Matematika, 9.A, 205")},
        {TimetableKind::Room, Session::Admin, QStringLiteral("33"),
         QStringLiteral("   0. Matematika, 9.A, 205")},
    };
    // Written once; every case's curl run copies the same reply.
    reply(calendarReply);
    for (const Case &c : cases) {
        // Folds the kind and the role into one traced number.
        SCOPED_TRACE(static_cast<int>(c.kind) * 10 + c.role);
        session.role = c.role;
        const QStringList lines = loader.LoadDayList(c.kind, 1, c.id);
        // Date heading, lesson, a " " separator, then the second day. The Szünet item, whose
        // category is null, gives no line.
        ASSERT_EQ(lines.size(), 5);
        EXPECT_EQ(lines[0], QStringLiteral("2021-09-07, kedd"));
        EXPECT_EQ(lines[1], c.firstLesson);
        EXPECT_EQ(lines[2], QStringLiteral(" "));
        EXPECT_EQ(lines[3], QStringLiteral("2021-09-09, csütörtök"));

        // The request asked for the selected week (and the selected id).
        const QString sent = runner.commandLine();
        // Week index 1 sends its Monday and the day five days later.
        EXPECT_TRUE(sent.contains(QStringLiteral("start=2021-09-06&end=2021-09-11")));
        if (!c.id.isEmpty()) {
            // The id goes into the query followed by another parameter.
            EXPECT_TRUE(sent.contains(QStringLiteral("Id=") + c.id + QLatin1Char('&')));
        }

        // The grid is built into data.grid, and gridKind records which timetable it came from.
        const LessonGrid &grid = loader.BuildLessonGrid(c.kind);
        EXPECT_EQ(&grid, &data.grid);
        EXPECT_EQ(data.gridKind, c.kind);
        // Tuesday's lesson 0 lands in column 2 and Thursday's lesson 2 in column 4.
        EXPECT_EQ(grid.cell(2, 0).Line3, QStringLiteral("205"));
        EXPECT_EQ(grid.cell(4, 2).Category, QStringLiteral("Kémia"));
        EXPECT_EQ(grid.FirstShownLesson, 0);
        EXPECT_EQ(grid.LastShownLesson, 5);
    }
    EXPECT_TRUE(rec.boxes.isEmpty());
}

TEST_F(TimetableLoading, AFailedWeekLeavesAnEmptyListAndNoGridOfTheWeekBefore) {
    loadWeeks();
    reply(calendarReply);
    // A good week and its grid come first, so the test can show that a failure clears them.
    ASSERT_FALSE(loader.LoadDayList(TimetableKind::Teacher, 1, QStringLiteral("4711")).isEmpty());
    loader.BuildLessonGrid(TimetableKind::Teacher);
    ASSERT_FALSE(data.grid.rowIsEmpty(0));

    const std::vector<std::pair<const char *, const char *>> cases = {
        {"not JSON", htmlPage},
        {"an object", R"json({"TantargyKategoria": "Kémia"})json"},
    };
    for (const auto &[why, text] : cases) {
        SCOPED_TRACE(why);
        rec.boxes.clear();
        reply(text);
        // A reply that is not a list of lessons gives an empty list and one Ta01002 box. The grid
        // rebuilt afterwards is empty in every row, with nothing left from the week before.
        EXPECT_TRUE(
            loader.LoadDayList(TimetableKind::Teacher, 2, QStringLiteral("4711")).isEmpty());
        ASSERT_EQ(rec.boxes.size(), 1);
        EXPECT_EQ(rec.boxes[0].caption, QStringLiteral("Hibakód: Ta01002"));
        const LessonGrid &grid = loader.BuildLessonGrid(TimetableKind::Teacher);
        for (int lesson = 0; lesson < LessonGrid::LessonCount; ++lesson)
            EXPECT_TRUE(grid.rowIsEmpty(lesson)) << lesson;
    }
}

TEST_F(TimetableLoading, AnIdThatIsNotAPlainValueNeverReachesCurl) {
    loadWeeks();
    reply(calendarReply);
    const int runsBefore = curlRuns();
    // An id carrying a space and a curl option is refused before any run: the run count stays and
    // one box is shown.
    EXPECT_TRUE(loader.LoadDayList(TimetableKind::Room, 1, QStringLiteral("1 -o /tmp/elsewhere"))
                    .isEmpty());
    EXPECT_EQ(curlRuns(), runsBefore);
    EXPECT_EQ(rec.boxes.size(), 1);
}

TEST_F(TimetableLoading, AWeekOutsideTheListSendsNothing) {
    loadWeeks();
    reply(calendarReply);
    const int runsBefore = curlRuns();
    // With three weeks loaded, only indexes 0 to 2 exist, so 3 and -1 send no request.
    EXPECT_TRUE(loader.LoadDayList(TimetableKind::Own, 3).isEmpty());
    EXPECT_TRUE(loader.LoadDayList(TimetableKind::Own, -1).isEmpty());
    EXPECT_EQ(curlRuns(), runsBefore);
}
