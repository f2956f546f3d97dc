// The loaders against a stand-in for curl that logs each call and answers with scripted
// replies, so every rule of a loader can be checked with exact replies.
#include "app/AppContext.h"
#include "service/loaders/GradeLoaders.h"
#include "service/loaders/ReferenceLoaders.h"
#include "service/loaders/ReplyDocument.h"
#include "service/loaders/TestFiles.h"
#include "service/runner/WaitViews.h"
#include "support/MessageRecorder.h"
#include "support/Utf8Text.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <functional>
#include <gtest/gtest.h>

namespace {

// Records the task lines of the wait window and the messages of the processing window.
class RecordingViews : public WaitView, public BusyView {
public:
    // Records a task only when it differs from the last one recorded, so a loader that shows the
    // same task line again while waiting leaves one entry; showing "A", "A", "B" records ["A",
    // "B"].
    void showWait(const QString &task, const QString &) override {
        if (tasks.isEmpty() || tasks.last() != task)
            tasks.append(task);
        visible = true;
    }
    // Note, countdown and bar updates are ignored; the tests check only the task lines and whether
    // the windows are open.
    void setNote(const QString &) override {}
    void setCountdown(int) override {}
    void setBarLeft(int) override {}
    void hideWait() override { visible = false; }
    bool isWaitVisible() const override { return visible; }
    // Busy messages are kept in call order, empty ones included, so a test can see which loaders
    // opened the processing window and with what text.
    void showBusy(const QString &, const QString &message) override {
        busyMessages.append(message);
        busy = true;
    }
    void hideBusy() override { busy = false; }

    // tasks and busyMessages grow for the life of the object, and tests clear them by hand between
    // steps. visible and busy mirror the last show or hide call, so false after a load means the
    // loader closed its window.
    QStringList tasks;
    QStringList busyMessages;
    bool visible = false;
    bool busy = false;
};

// A document reply of the given bytes, padded with blanks to `size` characters when asked.
QByteArray documentReply(const QByteArray &bytes, int size = 0) {
    // Each byte is written as an unsigned decimal number; the quint8 cast keeps bytes above 127
    // from coming out negative where char is signed. For bytes 1 and 2 the list is "1, 2", and the
    // reply is {"Item1":"a.xlsx","Item2":{"Item1":"x","Item2":[1, 2]}}.
    QByteArray numbers;
    for (int i = 0; i < bytes.size(); ++i)
        numbers += (i ? ", " : "") + QByteArray::number(quint8(bytes.at(i)));
    QByteArray reply = R"({"Item1":"a.xlsx","Item2":{"Item1":"x","Item2":[)" + numbers + "]}}";
    // The blanks go in before the closing "}}", just after "]", so the JSON stays valid and the
    // reply becomes exactly size characters long. A size not above the reply's length adds
    // nothing.
    if (size > reply.size())
        reply.insert(reply.size() - 2, QByteArray(size - reply.size(), ' '));
    return reply;
}

// A real workbook: the loaders save only what opens as one.
QByteArray Workbook() {
    // An empty array comes back when the fixture cannot be opened; the tests assert it is
    // non-empty before using it.
    QFile file(QStringLiteral(ZENOBIT_FIXTURES_DIR "/xlsx/libreoffice-grades.xlsx"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Holds every piece one load needs: a temporary folder holding tmp, data and curl, a recorder for
// message boxes, the recording views, and the context both loader sets work on. Members are built
// in declaration order, so context exists before loaders and grades take it. On destruction dir
// goes last.
struct Rig {
    QTemporaryDir dir;
    MessageRecorder recorder;
    RecordingViews views;
    AppContext context;
    ReferenceLoaders loaders{context};
    GradeLoaders grades{context};

    // The folders are set before InitPathsAndTemplates receives them, and the curl program and
    // both views are set before any load. A call to the program-end hook fails the test instead of
    // ending it. The environment variable points the curl program at this Rig's curl folder, where
    // the reply files are read and calls.log is written.
    Rig() {
        QDir(dir.path()).mkpath(QStringLiteral("tmp"));
        QDir(dir.path()).mkpath(QStringLiteral("curl"));
        context.messages.setBackend(&recorder);
        context.folders.tempFolder = dir.filePath(QStringLiteral("tmp/"));
        context.folders.dataFolder = dir.filePath(QStringLiteral("data/"));
        context.session.instituteCode = QStringLiteral("demo-gimnazium");
        context.session.userFullName = L("Kovács Katalin");
        context.runner.InitPathsAndTemplates(context.folders, context.site);
        context.runner.setCurlProgram(QStringLiteral(ZENOBIT_FIXTURES_DIR "/loaders/fake-curl.sh"));
        context.runner.setWaitView(&views);
        context.runner.setBusyView(&views);
        context.runner.setProgramEnd([] { ADD_FAILURE() << "emergency stop"; });
        qputenv("ZENOBIT_FAKE_CURL_DIR", QFile::encodeName(curlDir()));
    }
    // The variable is cleared so that a later Rig, or a test without one, does not see this
    // folder, which QTemporaryDir removes along with dir.
    ~Rig() { qunsetenv("ZENOBIT_FAKE_CURL_DIR"); }

    QString curlDir() const { return dir.filePath(QStringLiteral("curl")); }
    // The reply of every call without a numbered reply.
    void reply(const QByteArray &text) { ASSERT_TRUE(writeFile(curlDir() + "/reply", text)); }
    // The reply of call n (from 1).
    void reply(int n, const QByteArray &text) {
        // A numbered reply belongs to the n-th call of this Rig's life, not of one loader, so
        // tests that run several loads count their calls across all of them.
        ASSERT_TRUE(writeFile(curlDir() + "/reply" + QString::number(n), text));
    }
    QStringList calls() const {
        // A log read back as "<missing>" means no call was made. Empty parts are skipped so the
        // trailing newline adds no entry, and each entry is one call's logged line.
        const QString log = QString::fromUtf8(readFile(curlDir() + "/calls.log"));
        return log == QLatin1String("<missing>") ? QStringList()
                                                 : log.split('\n', Qt::SkipEmptyParts);
    }
    QStringList archive() const {
        // Returns file names only, sorted by name, so a test can count the copies and match each
        // against a pattern.
        return QDir(context.folders.archiveFolder()).entryList(QDir::Files, QDir::Name);
    }
};

// The tests' fixture; cases that need a fresh run build a Rig of their own.
struct Loaders : Rig, ::testing::Test {};

// Matches a request line ending in "_=" followed by exactly 13 digits. An unstamped request ends
// with a bare "_=", which this does not match.
const QRegularExpression Stamped(QStringLiteral("_=\\d{13}$"));

TEST_F(Loaders, EachLoaderSendsItsRequestWithItsCaptionsAndStamp) {
    // One row per loader: how to call it, the single reply it gets, a piece the sent line must
    // contain, the task lines expected in order, and whether the request carries a stamp.
    struct Case {
        const char *name;
        std::function<bool(Rig &)> load;
        const char *reply;
        const char *path; // in the address sent
        QStringList tasks;
        bool stamped;
    };
    const Case cases[] = {
        {"LoadOwnClass",
         [](Rig &r) { return r.loaders.LoadOwnClass(); },
         R"([{"Value":"311","Text":"9.a"}])",
         "/api/ComboBoxHelperApi/GetTanitottOsztalyokList?",
         {L("Osztály alapadatainak letöltése ..."), L("Osztály alapadatainak letöltése 1 ...")},
         true},
        {"LoadTeachers",
         [](Rig &r) { return r.loaders.LoadTeachers(); },
         "[]",
         "/api/ComboBoxHelperApi/GetTanar?",
         {L("Tanárok listája...")},
         true},
        {"LoadClassesAndGroups",
         [](Rig &r) { return r.loaders.LoadClassesAndGroups(); },
         "[]",
         "/api/ComboBoxHelperApi/GetOsztalyCsoportListByEvfolyam?",
         {L("Osztalyok/csoportok listája...")},
         true},
        {"LoadGroups",
         [](Rig &r) { return r.loaders.LoadGroups(); },
         "[]",
         "/api/ComboBoxHelperApi/GetTanarTanitottTanulokFoglalkozasList?",
         {L("Csoportok listájának lekérdezése...")},
         true},
        {"LoadGroupStudentIds",
         [](Rig &r) { return r.loaders.LoadGroupStudentIds(); },
         R"({"Data":[],"Total":0})",
         R"("Foglalkozas":"5417")",
         {L("Infó diákokról...")},
         true},
        {"LoadLessonsToLog",
         [](Rig &r) { return r.loaders.LoadLessonsToLog().has_value(); },
         R"({"Data":[],"Total":0})",
         "/api/NemNaplozottTanorakApi/GetNemNaplozottTanorakGrid?",
         {L("Beirandó órák lekérdezése...")},
         true},
        {"LoadHomework",
         [](Rig &r) { return r.loaders.LoadHomework().has_value(); },
         R"({"Data":[],"Total":0})",
         "/api/TanuloHaziFeladatApi/GetTanulotHaziFeladatGrid?",
         {L("Házi feladatok listája...")},
         false},
        {"LoadTests",
         [](Rig &r) { return r.loaders.LoadTests().has_value(); },
         R"({"Data":[],"Total":0})",
         "/api/TanuloBejelentettSzamonkeresekApi/GetBejelentettSzamonkeresekGrid?",
         {L("Számonkérések listája...")},
         false},
        {"LoadInternalTeacherId",
         [](Rig &r) { return r.grades.LoadInternalTeacherId(); },
         R"([{"Value":"8120","Text":"Kovács Katalin"}])",
         "/api/ComboBoxHelperApi/GetPedagogusokListForNyomtatvanyokCBByFelhasznaloId?",
         {L("Belső azonosító lekérése...")},
         true},
    };
    // A fresh Rig per case keeps call numbering, tables and recorded views from leaking between
    // loaders. CurrentGroupId is set for every case, and only the group-students case looks for it
    // in the sent line.
    for (const Case &c : cases) {
        Rig r;
        r.context.tables.CurrentGroupId = QStringLiteral("5417");
        r.reply(c.reply);
        EXPECT_TRUE(c.load(r)) << c.name;
        const QStringList calls = r.calls();
        // Each loader here makes exactly one request against a reply that passes its checks.
        ASSERT_EQ(calls.size(), 1) << c.name;
        // Either scheme is accepted. What is checked is that the host is built from the institute
        // code and the site's domain.
        EXPECT_TRUE(calls[0].contains(L("http://demo-gimnazium.") + r.context.site.domain) ||
                    calls[0].contains(L("https://demo-gimnazium.") + r.context.site.domain))
            << c.name;
        EXPECT_TRUE(calls[0].contains(L(c.path))) << c.name << ": " << calls[0].toStdString();
        EXPECT_EQ(Stamped.match(calls[0]).hasMatch(), c.stamped) << c.name;
        // Homework and tests send the stamp key with no value.
        if (!c.stamped) {
            EXPECT_TRUE(calls[0].endsWith(L("_="))) << c.name;
        }
        // The comparison also pins how many task lines a loader shows: two for LoadOwnClass and
        // one for each other loader. Afterwards both windows must be closed and no message box
        // shown.
        EXPECT_EQ(r.views.tasks, c.tasks) << c.name;
        EXPECT_FALSE(r.views.visible) << c.name;
        EXPECT_FALSE(r.views.busy) << c.name;
        EXPECT_TRUE(r.recorder.boxes.isEmpty()) << c.name;
    }
}

TEST_F(Loaders, WrappedGridsAreHandedOnWhole) {
    // The homework reply is an object with Data and Total. The loader hands back an array whose
    // first element is that whole object, Total included, rather than only its rows.
    reply(R"({"Data":[{"Tantargy":"Fizika"}],"Total":1})");
    const std::optional<QJsonValue> grid = loaders.LoadHomework();
    ASSERT_TRUE(grid);
    ASSERT_TRUE(grid->isArray());
    EXPECT_EQ(grid->toArray().at(0).toObject().value("Total").toInt(), 1);
}

TEST_F(Loaders, OwnClassStudentGridAsksForTheClassAndKeepsItsDataRows) {
    // An Id set beforehand does not stop the lookup. The class list is fetched again, and its
    // first entry, 311 and not 312, replaces Id and Name.
    context.tables.OwnClass.Id = QStringLiteral("1");
    reply(1, R"([{"Value":"311","Text":"9.a"},{"Value":"312","Text":"10.b"}])");
    reply(2, R"({"Data":[{"TanuloNeve":"Kiss Ádám"},{"TanuloNeve":"Nagy Éva"}],"Total":2})");
    const std::optional<QJsonArray> students = loaders.LoadOwnClassStudentGrid();
    ASSERT_TRUE(students);
    const QStringList sent = calls();
    ASSERT_EQ(sent.size(), 2);
    EXPECT_TRUE(sent[0].contains(L("GetTanitottOsztalyokList")));
    // The second request names the class both as OsztalyCsoport_input and as OsztalyCsoport, using
    // the Id just loaded, and it carries a stamp.
    EXPECT_TRUE(sent[1].contains(L(R"("OsztalyCsoport_input":"311","OsztalyCsoport":"311")")))
        << sent[1].toStdString();
    EXPECT_TRUE(Stamped.match(sent[1]).hasMatch());
    EXPECT_EQ(context.tables.OwnClass.Id, L("311"));
    EXPECT_EQ(context.tables.OwnClass.Name, L("9.a"));
    EXPECT_EQ(students->size(), 2);
    // Each of the two requests shows its own task line, numbered 1 and 2.
    EXPECT_EQ(views.tasks, QStringList({L("Diákok adatainak letöltése 1 ..."),
                                        L("Diákok adatainak letöltése 2 ...")}));

    // A grid without its rows is reported and not handed on.
    Rig g;
    g.reply(1, R"([{"Value":"311","Text":"9.a"}])");
    // The grid reply lacks its Data rows, so the load reports a box and fails.
    g.reply(2, R"({"Total":0})");
    EXPECT_FALSE(g.loaders.LoadOwnClassStudentGrid());
    ASSERT_EQ(g.recorder.boxes.size(), 1);
    EXPECT_EQ(g.recorder.boxes[0].caption, L("Hibakód: Ta01001"));

    // A failed first check stops before the grid.
    Rig r;
    // With the class check failing, the grid request is never sent, and the log holds one call.
    r.reply(1, "<html>Hiba</html>");
    EXPECT_FALSE(r.loaders.LoadOwnClassStudentGrid());
    EXPECT_EQ(r.calls().size(), 1);
    ASSERT_EQ(r.recorder.boxes.size(), 1);
    EXPECT_EQ(r.recorder.boxes[0].caption, L("Hibakód: Ta01001"));
}

TEST_F(Loaders, OwnClassStudentsLoadTheClassFirstAndKeepTheirOrder) {
    // No class is known yet, so the class list is fetched first, and its Id, 311, filters the
    // student list.
    reply(1, R"([{"Value":"311","Text":"9.a"}])");
    reply(2, R"([{"Value":"9001","Text":"Kiss Ádám"},{"Value":"9002","Text":"Nagy Éva"}])");
    ASSERT_TRUE(loaders.LoadOwnClassStudents());
    const QStringList sent = calls();
    ASSERT_EQ(sent.size(), 2);
    EXPECT_TRUE(sent[1].contains(L("cascadeFilter=311&"))) << sent[1].toStdString();
    // The "\\" in the C++ literal puts one backslash into the expected text, so the sent line must
    // contain "[value\]=311&".
    EXPECT_TRUE(sent[1].contains(L("[value\\]=311&"))) << sent[1].toStdString();
    const OwnClassRecord &own = context.tables.OwnClass;
    // Students keep the order of the reply, with Value as Id and Text as Name.
    ASSERT_EQ(own.StudentCount(), 2);
    EXPECT_EQ(own.Students[0].Id, L("9001"));
    EXPECT_EQ(own.Students[1].Name, L("Nagy Éva"));

    // Known class: one request; an empty list leaves no students.
    reply(3, "[]");
    ASSERT_TRUE(loaders.LoadOwnClassStudents());
    EXPECT_EQ(calls().size(), 3);
    EXPECT_EQ(own.StudentCount(), 0);
}

TEST_F(Loaders, OwnClassStudentsAreAskedForEvenWhenTheClassFails) {
    // The class list fails its check, yet the student request is still sent with an empty
    // cascadeFilter. The load returns true, and the one reported box belongs to the class step.
    reply(1, "<html>Hiba</html>");
    reply(2, R"([{"Value":"9001","Text":"Kiss Ádám"}])");
    EXPECT_TRUE(loaders.LoadOwnClassStudents());
    const QStringList sent = calls();
    ASSERT_EQ(sent.size(), 2);
    EXPECT_TRUE(sent[1].contains(L("cascadeFilter=&"))) << sent[1].toStdString();
    ASSERT_EQ(recorder.boxes.size(), 1);
    EXPECT_EQ(recorder.boxes[0].caption, L("Hibakód: Ta01001"));
    EXPECT_EQ(context.tables.OwnClass.StudentCount(), 1);
}

TEST_F(Loaders, ListsAreFilledOnceAndKeptInStep) {
    // Replies 1 to 3 serve the three loaders in the order they are called below.
    reply(1, R"([{"Value":"11","Text":" Tóth Anna (TA) "},{"Value":"12","Text":"Szabó Ödön"}])");
    reply(2, R"([{"Value":"21","Text":" 9.a "},{"Value":"22","Text":"9.a matek"}])");
    reply(3, R"([{"Value":"31","Text":"9.a matek"},{"Value":"32","Text":"10.b fizika"}])");
    ASSERT_TRUE(loaders.LoadTeachers());
    ASSERT_TRUE(loaders.LoadClassesAndGroups());
    ASSERT_TRUE(loaders.LoadGroups());
    const SharedTables &t = context.tables;
    // Teacher names are trimmed and lose the parenthesised part, which becomes ShortName, while
    // FullText is the trimmed text. " X (TA) " gives the name "X", ShortName "TA" and FullText "X
    // (TA)". Class and group names are only trimmed.
    EXPECT_EQ(t.TeacherNames, QStringList({L("Tóth Anna"), L("Szabó Ödön")}));
    ASSERT_EQ(t.TeacherTable.size(), 2);
    EXPECT_EQ(t.TeacherTable[0].ShortName, L("TA"));
    EXPECT_EQ(t.TeacherTable[0].FullText, L("Tóth Anna (TA)"));
    EXPECT_EQ(t.TeacherTable[1].Id, L("12"));
    EXPECT_EQ(t.ClassGroupNames, QStringList({L("9.a"), L("9.a matek")}));
    EXPECT_EQ(t.ClassGroupTable[1].Id, L("22"));
    EXPECT_EQ(t.GroupNames, QStringList({L("9.a matek"), L("10.b fizika")}));
    EXPECT_EQ(t.GroupTable[1].Id, L("32"));
    // The teacher and group loaders open the processing window with a message, and the class
    // loader opens it with an empty one.
    EXPECT_EQ(views.busyMessages, QStringList({L("Tanárok listájának feldolgozása"), QString(),
                                               L("Csoportok listájának feldolgozása")}));

    // With all three lists filled, loading again makes no request and adds no entries: there are
    // still three calls and two entries in each list.
    ASSERT_TRUE(loaders.LoadTeachers());
    ASSERT_TRUE(loaders.LoadClassesAndGroups());
    ASSERT_TRUE(loaders.LoadGroups());
    EXPECT_EQ(calls().size(), 3);
    EXPECT_EQ(t.TeacherNames.size(), 2);
    EXPECT_EQ(t.GroupTable.size(), 2);
}

TEST_F(Loaders, ListsGrowPastTheirOldCapacities) {
    QJsonArray teachers;
    // 1200 teachers, each with a short name in parentheses. All of them must be kept in both
    // tables in reply order, down to T1199 at index 1199.
    for (int i = 0; i < 1200; ++i)
        teachers.append(QJsonObject{{"Value", QString::number(i)},
                                    {"Text", QStringLiteral("Tanár %1 (T%1)").arg(i)}});
    reply(QJsonDocument(teachers).toJson());
    ASSERT_TRUE(loaders.LoadTeachers());
    ASSERT_EQ(context.tables.TeacherNames.size(), 1200);
    ASSERT_EQ(context.tables.TeacherTable.size(), 1200);
    EXPECT_EQ(context.tables.TeacherTable[1199].ShortName, L("T1199"));
}

TEST_F(Loaders, FailedChecksAndBadShapesKeepTheTables) {
    struct Case {
        const char *name;
        std::function<bool(Rig &)> load;
        const char *reply;
        const char *caption;
    };
    // A reply is refused whole. In "students, no Text" and "teachers, no Value" the first row is
    // valid, yet nothing from the reply reaches the tables.
    const Case cases[] = {
        {"own class, html", [](Rig &r) { return r.loaders.LoadOwnClass(); }, "<html>x</html>",
         "Hibakód: Ta01001"},
        {"students, no Text", [](Rig &r) { return r.loaders.LoadOwnClassStudents(); },
         R"([{"Value":"1","Text":"a"},{"Value":"2"}])", "Hibakód: Ta01001"},
        {"teachers, truncated", [](Rig &r) { return r.loaders.LoadTeachers(); },
         R"([{"Value":"1","Text":"a"})", "Hibakód: Sy01001"},
        {"teachers, no Value", [](Rig &r) { return r.loaders.LoadTeachers(); },
         R"([{"Value":"1","Text":"a"},{"Text":"b"}])", "Hibakód: Sy01001"},
        {"classes, object", [](Rig &r) { return r.loaders.LoadClassesAndGroups(); },
         R"({"Value":"1","Text":"a"})", "Hibakód: Sy01001"},
        {"groups, not objects", [](Rig &r) { return r.loaders.LoadGroups(); }, R"([1,2])",
         "Hibakód: Sy99990"},
        {"group students, no ID", [](Rig &r) { return r.loaders.LoadGroupStudentIds(); },
         R"({"Data":[{"TanuloNevElotagNelkul":"Kiss Ádám"}],"Total":1})", "Hibakód: Sy99990"},
        {"teacher id, empty", [](Rig &r) { return r.grades.LoadInternalTeacherId(); }, "[]",
         "Hibakód: Sy99990"},
        {"homework, html", [](Rig &r) { return r.loaders.LoadHomework().has_value(); },
         "<html>x</html>", "Hibakód: Sy01001"},
    };
    // A fresh Rig per case. OwnClass, StudentNameTable and the empty lists form a snapshot that
    // every failed load must leave as it was.
    for (const Case &c : cases) {
        Rig r;
        SharedTables &t = r.context.tables;
        t.OwnClass = {L("300"), L("8.c"), {{L("1"), L("Régi Diák")}}};
        t.StudentNameTable = {{L("Kiss Ádám"), L("old"), L("7")}};
        r.reply(c.reply);
        EXPECT_FALSE(c.load(r)) << c.name;
        // Each failure shows exactly one box, with the Error icon, the case's caption, and text
        // opening with the fixed line that ends in "\r".
        ASSERT_EQ(r.recorder.boxes.size(), 1) << c.name;
        EXPECT_EQ(r.recorder.boxes[0].caption, L(c.caption)) << c.name;
        EXPECT_EQ(r.recorder.boxes[0].icon, MessageBackend::Icon::Error) << c.name;
        EXPECT_TRUE(
            r.recorder.boxes[0].text.startsWith(L("Nem a megfelelő adat érkezett a szerverről!\r")))
            << c.name;
        EXPECT_EQ(t.OwnClass.Id, L("300")) << c.name;
        EXPECT_EQ(t.OwnClass.Name, L("8.c")) << c.name;
        EXPECT_EQ(t.OwnClass.StudentCount(), 1) << c.name;
        EXPECT_TRUE(t.TeacherNames.isEmpty() && t.TeacherTable.isEmpty()) << c.name;
        EXPECT_TRUE(t.ClassGroupNames.isEmpty() && t.ClassGroupTable.isEmpty()) << c.name;
        EXPECT_TRUE(t.GroupNames.isEmpty() && t.GroupTable.isEmpty()) << c.name;
        EXPECT_EQ(t.StudentNameTable[0].Id, L("old")) << c.name;
        EXPECT_TRUE(t.InternalTeacherId.isEmpty()) << c.name;
        // Neither window may stay open after a failure.
        EXPECT_FALSE(r.views.visible || r.views.busy) << c.name;
    }
}

// A teacher without a class of their own is told so plainly; the tables keep what they had.
TEST(LoadersWithoutClass, AnEmptyTaughtClassListSaysThereIsNoClass) {
    // An empty list is not treated as an error, since the box carries the Information icon. The
    // load still returns false, and OwnClass keeps its old Id and student.
    Rig r;
    r.context.tables.OwnClass = {L("300"), L("8.c"), {{L("1"), L("Régi Diák")}}};
    r.reply("[]");
    EXPECT_FALSE(r.loaders.LoadOwnClass());
    ASSERT_EQ(r.recorder.boxes.size(), 1);
    EXPECT_EQ(r.recorder.boxes[0].icon, MessageBackend::Icon::Information);
    EXPECT_TRUE(r.recorder.boxes[0].text.startsWith(L("Nincs osztályadat")));
    EXPECT_EQ(r.context.tables.OwnClass.Id, L("300"));
    EXPECT_EQ(r.context.tables.OwnClass.StudentCount(), 1);
}

// The students are the reply's "Data", whatever other lists stand before or after it.
TEST_F(Loaders, GroupStudentIdsFillTheNameTable) {
    // The second row gives ID as a JSON number, which must still be read as "9001".
    const char *students =
        R"("Data":[{"TanuloNevElotagNelkul":"Nagy Éva","ID":"9002","Osztaly":"9.a"},
                                     {"TanuloNevElotagNelkul":"Kiss Ádám","ID":9001}])";
    // The three replies put Data alone, before another list, and after another list. Each must
    // yield the same rows.
    const QString replies[] = {
        L("{") + L(students) + L(R"(,"Total":2})"),
        L("{") + L(students) + L(R"(,"Total":2,"Zaro":[1]})"),
        L(R"({"Rendezes":["Nev"],)") + L(students) + L(R"(,"Total":2})"),
    };
    context.tables.CurrentGroupId = QStringLiteral("5417");
    // Iteration i uses call i+1, since each load makes one request. The name table is reset each
    // time with the two names in the opposite order to the reply, so ids are matched by name, not
    // by position: slot 0 gets 9001 even though its row comes second.
    for (int i = 0; i < 3; ++i) {
        reply(i + 1, replies[i].toUtf8());
        context.tables.ClearStudentNames();
        context.tables.SetStudentName(0, L("Kiss Ádám"), L("71"));
        context.tables.SetStudentName(1, L("Nagy Éva"), L("72"));
        EXPECT_TRUE(loaders.LoadGroupStudentIds()) << replies[i].toStdString();
        EXPECT_EQ(context.tables.StudentNameTable[0].Id, L("9001")) << replies[i].toStdString();
        EXPECT_EQ(context.tables.StudentNameTable[1].Id, L("9002")) << replies[i].toStdString();
    }
    EXPECT_TRUE(recorder.boxes.isEmpty());
}

TEST_F(Loaders, InternalTeacherIdIsFetchedOncePerRun) {
    // The first reply has an empty Value, and the second has no Text at all.
    reply(1, R"([{"Value":"","Text":"?"}])");
    reply(2, R"([{"Value":"8120"}])");
    EXPECT_TRUE(grades.LoadInternalTeacherId()); // an empty id still counts as success
    EXPECT_TRUE(context.tables.InternalTeacherId.isEmpty());
    // An empty stored id counts as not yet fetched, so the second load asks again and stores 8120.
    // The third load finds the id set and sends nothing, which leaves two calls.
    EXPECT_TRUE(grades.LoadInternalTeacherId());
    EXPECT_EQ(context.tables.InternalTeacherId, L("8120"));
    EXPECT_TRUE(grades.LoadInternalTeacherId());
    EXPECT_EQ(calls().size(), 2);
}

TEST_F(Loaders, ProgressLogNeedsAReplyOfAtLeast2000Bytes) {
    // The teacher id is set so that each load sends only the document request. A previous workbook
    // exists so the test can see it is not overwritten on failure.
    const QString workbook = context.runner.files().progressLogWorkbook;
    context.tables.InternalTeacherId = QStringLiteral("8120");
    ASSERT_TRUE(writeFile(workbook, "previous"));

    // At 1999 characters the reply is one short of the limit. It is refused as carrying no data,
    // with an Information box, and neither the workbook nor the archive changes.
    reply(1, documentReply("PK\x03\x04", 1999));
    EXPECT_FALSE(loaders.LoadProgressLogDocument());
    ASSERT_EQ(recorder.boxes.size(), 1);
    EXPECT_EQ(recorder.boxes[0].icon, MessageBackend::Icon::Information);
    EXPECT_EQ(recorder.boxes[0].caption, L("Információ"));
    EXPECT_EQ(recorder.boxes[0].text, L("A szervertől kapott válasz nem tartalmaz adatot!\rLehet, "
                                        "hogy most nincs is mit lekérni?"));
    EXPECT_EQ(readFile(workbook), QByteArray("previous"));
    EXPECT_TRUE(archive().isEmpty());
    EXPECT_FALSE(views.visible);

    // 2000 bytes pass the size test and meet the workbook check instead.
    reply(2, documentReply("PK\x03\x04", 2000));
    // At 2000 characters the size check passes, but the bytes do not open as a workbook. An Error
    // box is shown and the file stays as it was.
    EXPECT_FALSE(loaders.LoadProgressLogDocument());
    ASSERT_EQ(recorder.boxes.size(), 2);
    EXPECT_EQ(recorder.boxes[1].icon, MessageBackend::Icon::Error);
    EXPECT_TRUE(recorder.boxes[1].text.contains(L("nem olvasható munkafüzet")));
    EXPECT_EQ(readFile(workbook), QByteArray("previous"));
    // The error box is dropped so that the count at the end shows the successful load adds none.
    recorder.boxes.removeLast();

    const QByteArray real = Workbook();
    ASSERT_FALSE(real.isEmpty());
    // No padding is given here, so the workbook bytes alone must reach the size limit for this
    // load to succeed.
    reply(3, documentReply(real));
    ASSERT_TRUE(loaders.LoadProgressLogDocument());
    // Success writes the bytes to the workbook path and puts one identical copy in the archive.
    // The copy's name holds a prefix, the user's full name and two digit groups.
    EXPECT_EQ(readFile(workbook), real);
    const QStringList archived = archive();
    ASSERT_EQ(archived.size(), 1);
    EXPECT_TRUE(QRegularExpression(L("^HaladásiNapló-Kovács Katalin-\\d{8}_\\d{9}\\.xlsx$"))
                    .match(archived[0])
                    .hasMatch())
        << archived[0].toStdString();
    EXPECT_EQ(readFile(context.folders.archiveFolder() + archived[0]), real);

    const QStringList sent = calls();
    // Three loads make three calls. The second call is checked for the document address and for
    // the teacher id list built from InternalTeacherId.
    ASSERT_EQ(sent.size(), 3);
    EXPECT_TRUE(sent[1].contains(L("/Nyomtatvanyok/Nyomtatvanyok/HaladasiMunkafuzetTanaronkent")));
    EXPECT_TRUE(sent[1].contains(L(R"("PedagogusIdList":["8120"])"))) << sent[1].toStdString();
    EXPECT_EQ(views.tasks.last(), L("Haladási napló lekérdezése..."));
    EXPECT_FALSE(views.visible);
    EXPECT_EQ(recorder.boxes.size(), 1);
}

TEST_F(Loaders, GradeWorkbookAnsweredNoIsKeptWithoutARequest) {
    const QString workbook = context.runner.files().teacherGradeWorkbook;
    // A workbook already on disk makes the loader ask before fetching, and the recorder answers
    // that question with false.
    ASSERT_TRUE(writeFile(workbook, "previous"));
    recorder.answers = {false};
    // Answering no counts as success: the old file is kept, nothing is sent, and no wait task is
    // shown.
    EXPECT_TRUE(grades.LoadTeacherGradeWorkbook(L("Jegyek")));
    ASSERT_EQ(recorder.boxes.size(), 1);
    EXPECT_TRUE(recorder.boxes[0].question);
    EXPECT_EQ(recorder.boxes[0].caption, L("Frissítsem?"));
    EXPECT_EQ(recorder.boxes[0].text, L("A kért adatot már egyszer letöltöttem.\rLetöltsem újra?"));
    EXPECT_TRUE(calls().isEmpty());
    EXPECT_TRUE(views.tasks.isEmpty());
    EXPECT_EQ(readFile(workbook), QByteArray("previous"));
    EXPECT_TRUE(archive().isEmpty());
}

TEST_F(Loaders, GradeWorkbooksAreFetchedSavedAndArchived) {
    context.tables.InternalTeacherId = QStringLiteral("8120");
    context.tables.OwnClass.Id = QStringLiteral("311");
    // The slash in the class name and the colon in the user name appear as "_" in the archive
    // names checked below.
    context.tables.OwnClass.Name = QStringLiteral("9/a");
    context.session.userFullName = L("Kovács: Katalin");
    const QByteArray real = Workbook();
    ASSERT_FALSE(real.isEmpty());
    // One unnumbered reply serves all three calls.
    reply(documentReply(real));

    // No file yet: no question.
    ASSERT_TRUE(grades.LoadTeacherGradeWorkbook(L("Névsorok")));
    EXPECT_TRUE(recorder.boxes.isEmpty());
    // No file existed, so no question was asked, and the bytes are saved as they came.
    EXPECT_EQ(readFile(context.runner.files().teacherGradeWorkbook), real);
    EXPECT_EQ(views.tasks, QStringList({L("Névsorok lekérése...")}));

    // Answered yes: fetched again.
    recorder.answers = {true};
    views.tasks.clear();
    ASSERT_TRUE(grades.LoadTeacherGradeWorkbook(L("Jegyek")));
    EXPECT_EQ(recorder.boxes.size(), 1);
    EXPECT_EQ(views.tasks, QStringList({L("Jegyek lekérése...")}));

    views.tasks.clear();
    // The class statistics workbook goes to its own path through its own request, which lists the
    // own class Id.
    ASSERT_TRUE(grades.LoadClassStatsWorkbook());
    EXPECT_EQ(readFile(context.runner.files().classStatsWorkbook), real);
    EXPECT_EQ(views.tasks, QStringList({L("Osztály jegyeinek letöltése ...")}));

    const QStringList sent = calls();
    ASSERT_EQ(sent.size(), 3);
    EXPECT_TRUE(
        sent[0].contains(L("/Nyomtatvanyok/Nyomtatvanyok/PedagogusAltalAdottOsztalyzatok")));
    EXPECT_TRUE(sent[0].contains(L(R"("PedagogusIdList":["8120"])"))) << sent[0].toStdString();
    EXPECT_TRUE(sent[2].contains(L("/Nyomtatvanyok/Nyomtatvanyok/OsztalyEvVegiStatisztika")));
    EXPECT_TRUE(sent[2].contains(L(R"("OsztalyIdList":["311"])"))) << sent[2].toStdString();
    // None of these document requests carries a stamp, so each line ends with its address path.
    for (const QString &call : sent)
        EXPECT_TRUE(call.endsWith(L("Statisztika")) || call.endsWith(L("Osztalyzatok")))
            << "no stamp: " << call.toStdString();

    const QStringList archived = archive();
    ASSERT_GE(archived.size(), 2); // two teacher copies may share a millisecond
    const QRegularExpression teacherName(
        L("^JegyekNévsorok-Kovács_ Katalin-\\d{8}_\\d{9}\\.xlsx$"));
    const QRegularExpression className(
        L("^OsztalyJegyek-Kovács_ Katalin-9_a-\\d{8}_\\d{9}\\.xlsx$"));
    // Both teacher loads archive under the same pattern. The sum check shows that no other file
    // landed in the archive.
    int teacherCopies = 0;
    int classCopies = 0;
    for (const QString &name : archived) {
        teacherCopies += teacherName.match(name).hasMatch();
        classCopies += className.match(name).hasMatch();
    }
    EXPECT_GE(teacherCopies, 1);
    EXPECT_EQ(classCopies, 1);
    EXPECT_EQ(teacherCopies + classCopies, archived.size()) << archived.join(' ').toStdString();
}

TEST_F(Loaders, WorkbookRepliesThatAreNotDocumentsKeepThePreviousFile) {
    struct Case {
        const char *name;
        std::function<bool(Rig &)> load;
        // Each case takes the path of its own workbook from the Rig's runner files.
        std::function<QString(const RequestFiles &)> workbook;
        QByteArray reply;
    };
    // The html page is over 2000 bytes, so it passes the size check. In the second case one listed
    // number becomes 756, which no byte can hold. The third case sends null instead of a byte
    // list.
    const Case cases[] = {
        {"progress log, html page", [](Rig &r) { return r.loaders.LoadProgressLogDocument(); },
         [](const RequestFiles &f) { return f.progressLogWorkbook; },
         "<html>" + QByteArray(3000, 'x') + "</html>"},
        {"class statistics, 756", [](Rig &r) { return r.grades.LoadClassStatsWorkbook(); },
         [](const RequestFiles &f) { return f.classStatsWorkbook; },
         documentReply("PK").replace("80, 75", "80, 756")},
        {"teacher grades, no bytes",
         [](Rig &r) { return r.grades.LoadTeacherGradeWorkbook(L("Jegyek")); },
         [](const RequestFiles &f) { return f.teacherGradeWorkbook; },
         R"({"Item1":"a.xlsx","Item2":{"Item1":"x","Item2":null}})"},
    };
    for (const Case &c : cases) {
        Rig r;
        const QString workbook = c.workbook(r.context.runner.files());
        ASSERT_TRUE(writeFile(workbook, "previous"));
        // The question is answered yes so that the grade loaders go on to send their request.
        r.recorder.answers = {true}; // the grade loaders ask first
        r.reply(c.reply);
        EXPECT_FALSE(c.load(r)) << c.name;
        EXPECT_EQ(readFile(workbook), QByteArray("previous")) << c.name;
        ASSERT_FALSE(r.recorder.boxes.isEmpty()) << c.name;
        // last() is checked because a grade loader's question box comes before the error box.
        EXPECT_EQ(r.recorder.boxes.last().icon, MessageBackend::Icon::Error) << c.name;
        EXPECT_TRUE(r.recorder.boxes.last().text.startsWith(replydocument::BadDocumentText))
            << c.name;
        EXPECT_TRUE(r.archive().isEmpty()) << c.name;
        EXPECT_FALSE(r.views.visible) << c.name;
    }
}

TEST_F(Loaders, GradeGridIsReadFromItsReply) {
    // The reply has a line break between two members, and its grade cell holds markup.
    reply(R"({"Data":[{"TantargyNev":"Fizika","Szeptember":"<span data-suly='100%'>5</span>",)"
          "\n"
          R"("Atlag":"5,00000"}],"Total":1})");
    const std::optional<Reply> first =
        context.runner.run(Request::of(RequestId::reqStudentGrades, QString(),
                                       {{QStringLiteral("dddd"), QStringLiteral("9001")}}));
    ASSERT_TRUE(first);
    const auto rows = grades.ReadGradeGrid(*first);
    ASSERT_TRUE(rows.has_value());
    ASSERT_EQ(rows->size(), 1);
    // The average is kept to two decimals, so "5,00000" becomes "5,00". The first cell parses to a
    // grade whose text is the number inside the markup.
    EXPECT_EQ(rows->at(0).Average, L("5,00"));
    EXPECT_EQ(gradegrid::ParseGradeCell(rows->at(0).Cells[0]).value(0).GradeText, L("5"));

    // A Data row that is not an object makes ReadGradeGrid return nothing and report one box.
    reply(R"({"Data":[7],"Total":1})");
    const std::optional<Reply> second = context.runner.run(Request::of(RequestId::reqOwnGrades));
    ASSERT_TRUE(second);
    EXPECT_FALSE(grades.ReadGradeGrid(*second).has_value());
    EXPECT_EQ(recorder.boxes.size(), 1);
}

} // namespace
