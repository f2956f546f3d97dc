/*
 * Tests how request templates are completed into curl command lines, and how the service site
 * settings are read from text and files. Each request test builds a Fixture, which fills in a
 * fixed site and temporary folder and then calls InitPathsAndTemplates. Commands come from
 * BuildCommandLine, and the tests compare them exactly, split them with SplitCommandLine, or parse
 * their JSON bodies. Rejected input shows up in two ways: an empty optional, and exactly one
 * message box in the recorder, which the tests check for its error-code caption. The ServiceSite
 * tests check override order, the keys that get refused, and the defaults.
 */
#include "base/Messages.h"
#include "base/Settings.h"
#include "service/catalogue/CommandLineSplitter.h"
#include "service/catalogue/Request.h"
#include "service/catalogue/RequestCatalogue.h"
#include "service/catalogue/ServiceSite.h"
#include "service/catalogue/Session.h"
#include "service/runner/Runner.h"
#include "support/MessageRecorder.h"
#include "support/Utf8Text.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A runner with its templates completed for a fixed site and temporary folder.
struct Fixture {
    // Collects every message box the runner raises, so tests can check that valid input raises
    // none and rejected input raises exactly one.
    MessageRecorder recorder;
    Messages messages{&recorder};
    Session session;
    ServiceSite site;
    // Declared after messages and session because it is built from them, and members are built in
    // declaration order.
    Runner runner{messages, session, [] { return 60; }};

    // The site and the temporary folder are baked into the templates by InitPathsAndTemplates, so
    // changing them later needs another call. The institute code lives in the session and is read
    // when a command is built, so tests may change it after construction.
    explicit Fixture(const QString &tempFolder = L("/tmp/zt/")) {
        site.directoryUrl = L("https://dir.example.hu");
        site.directoryKey = L("1f0e9c2a-7b3d-4e58-a6c1-0d9b8e7f6a55");
        site.tokenClassYearStats = L("TOKEN-W1");
        site.tokenProgressLogBook = L("TOKEN-W2");
        site.tokenTeacherGradesBook = L("TOKEN-W3");
        session.instituteCode = L("klik012345001");
        Folders folders;
        folders.tempFolder = tempFolder;
        runner.InitPathsAndTemplates(folders, site);
    }

    // Every token pair is the text to find and the value that replaces it.
    QString command(RequestId id, const QList<QPair<QString, QString>> &tokens = {}) {
        // A refused request yields the marker text instead of an empty optional, so an exact
        // comparison prints something readable when a command is unexpectedly refused.
        return runner.BuildCommandLine(Request::of(id, QString(), tokens)).value_or(L("<refused>"));
    }
};

// The argument after `option` in the split command line.
QString argumentAfter(const QString &commandLine, const QString &option) {
    // Splits with the same quoting rules as the runner, so a quoted argument containing spaces
    // comes back as one element.
    const QStringList args = SplitCommandLine(commandLine);
    const qsizetype at = args.indexOf(option);
    // Returns an empty string when the option is missing or is the last argument. For example,
    // ["-o", "x"] with "-o" gives "x", and ["-o"] gives "".
    return at >= 0 && at + 1 < args.size() ? args.at(at + 1) : QString();
}

// Pins the full completed text of a sample of requests. Any change to headers, quoting, paths or
// token substitution therefore fails here.
TEST(RequestCatalogue, CompletedTemplatesHaveTheirExactText) {
    Fixture f;
    struct Case {
        RequestId id;
        QList<QPair<QString, QString>> tokens;
        QString expected;
    };
    const Case cases[] = {
        {RequestId::reqTeacherList,
         {},
         L(R"(-o "/tmp/zt/zenobit_data.dat" -b "/tmp/zt/zenobit_cookie2.dat" -c "/tmp/zt/zenobit_cookie2.dat" -H "Accept: */*" -H "Accept-Language: hu-HU,hu;q=0.8,en-US;q=0.5,en;q=0.3" -H "Content-Type: application/x-www-form-urlencoded" -H charset=utf-8 -H "X-Requested-With: XMLHttpRequest" -H "DNT: 1" -H "Connection: keep-alive" -H "Referer: https://klik012345001.e-kreta.hu/Orarend/TanariOrarendKereso" https://klik012345001.e-kreta.hu/api/ComboBoxHelperApi/GetTanar?filter\[logic\]=and&_=)")},
        {RequestId::reqStudentBasics,
         {{L("dddd"), L("111")}, {L("eeee"), L("222")}},
         L(R"(-o "/tmp/zt/zenobit_data.dat" -b "/tmp/zt/zenobit_cookie2.dat" -c "/tmp/zt/zenobit_cookie2.dat" -H "authority: klik012345001.e-kreta.hu" -H "accept: */*" -H "x-requested-with: XMLHttpRequest" -H "sec-fetch-site: same-origin" -H "sec-fetch-mode: cors" -H "sec-fetch-dest: empty" -H "referer: https://klik012345001.e-kreta.hu/Tanulo/OsztalyTanuloiAdatok" -H "accept-language: hu-HU,hu;q=0.9,en-US;q=0.8,en;q=0.7" https://klik012345001.e-kreta.hu/api/OsztalyTanuloiAdatokApi/GetTanuloiAlapadatokGrid?sort=&page=1&pageSize=100&group=&filter=&data=\{"tanuloId":"111","osztalyCsoportId":"222"\}&_=)")},
        {RequestId::reqRoleChooser,
         {},
         L(R"( -D "/tmp/zt/zenobit_szerep.dat" -o "/tmp/zt/zenobit_data.dat" -b "/tmp/zt/zenobit_cookie1.dat" -c "/tmp/zt/zenobit_cookie2.dat" https://klik012345001.e-kreta.hu/Adminisztracio/SzerepkorValaszto)")},
        {RequestId::reqRemainingTime, {}, L(R"(-o "/tmp/zt/zenobit_data.datt" -b "/tmp/zt/zenobit_cookie2.dat" -H "Accept-Language: hu-HU,hu;q=0.9,en-US;q=0.8,en;q=0.7" -H "Connection: keep-alive" -H "Accept: */*" -H "Content-Length: 0" -H "Sec-Fetch-Site: same-origin" -H "Sec-Fetch-Mode: cors" -H "Sec-Fetch-Dest: empty" -H "X-Requested-With: XMLHttpRequest" -H "Content-Type: application/json; charset=UTF-8" -H charset=utf-8 -X POST -H "Origin: https://klik012345001.e-kreta.hu" -H "Referer: https://klik012345001.e-kreta.hu/Orarend/TanariOrarend" https://klik012345001.e-kreta.hu/Layout/GetRemainingTime)")},
        {RequestId::reqInstituteList,
         {},
         L(R"(-o "/tmp/zt/zenobit_data.dat" -H "apiKey: 1f0e9c2a-7b3d-4e58-a6c1-0d9b8e7f6a55" https://dir.example.hu/api/v1/Institute)")},
        {RequestId::reqLoginCheck, {{L("bbbb"), L("secret name")}, {L("cccc"), L("secret password")}}, L(R"(-o "/tmp/zt/zenobit_data.dat" -b "/tmp/zt/zenobit_cookie1.dat" -c "/tmp/zt/zenobit_cookie1.dat" --data-binary "@/tmp/zt/zenobit_login.dat" -H "Referer: https://klik012345001.e-kreta.hu/Adminisztracio/Login" -H "Accept-Language: hu-HU,hu;q=0.9,en-US;q=0.8,en;q=0.7" -H "Connection: keep-alive" -H "Accept: */*" -H "Sec-Fetch-Site: same-origin" -H "Sec-Fetch-Mode: cors" -H "Sec-Fetch-Dest: empty" -H "X-Requested-With: XMLHttpRequest" -H "Content-Type: application/json; charset=UTF-8" -H charset=utf-8 -X POST -H "Origin: https://klik012345001.e-kreta.hu" https://klik012345001.e-kreta.hu/Adminisztracio/Login/LoginCheck)")},
        {RequestId::reqClassTimetable,
         {{L("bbb"), L("2021-08-23")}, {L("ccc"), L("2021-08-28")}, {L("ddd"), L("3456")}},
         L(R"(-o "/tmp/zt/zenobit_data.dat" -b "/tmp/zt/zenobit_cookie2.dat" -c "/tmp/zt/zenobit_cookie2.dat" https://klik012345001.e-kreta.hu/api/CalendarApi/GetOrarendKereso?tanarId=-1&osztalyCsoportId=3456&tanuloId=-1&teremId=-1&kellCsengetesiRendMegjelenites=true&csakOrarendiOra=false&kellTanoranKivuliFoglalkozasok=false&kellTevekenysegek=false&kellTanevRendje=true&szuresTanevRendjeAlapjan=false&start=2021-08-23&end=2021-08-28&_=)")},
        {RequestId::reqLayoutInfo,
         {},
         L(R"(-o "/tmp/zt/zenobit_data.dat" -b "/tmp/zt/zenobit_cookie2.dat" -c "/tmp/zt/zenobit_cookie2.dat" -H "Content-Type: application/json; charset=utf-8" --data "{\"url\":\"/Orarend/TanariOrarend\"}" https://klik012345001.e-kreta.hu/Layout/GetLayoutInformation)")},
        {RequestId::reqNoticeBoardPage, {}, L(R"(-o "/tmp/zt/zenobit_data.dat" -b "/tmp/zt/zenobit_cookie2.dat" -c "/tmp/zt/zenobit_cookie2.dat" https://klik012345001.e-kreta.hu/Intezmeny/Faliujsag -H "Connection: keep-alive" -H "Upgrade-Insecure-Requests: 1" -H "Sec-Fetch-User: ?1" -H "Accept: text/html,application/xhtml+xml,application/xml;q=0.9,image/webp,image/apng,*/*;q=0.8,application/signed-exchange;v=b3;q=0.9" -H "Sec-Fetch-Site: same-origin" -H "Sec-Fetch-Mode: navigate" -H "Referer: https://klik012345001.e-kreta.hu/Intezmeny/Faliujsag" -H "Accept-Language: hu-HU,hu;q=0.9,en-US;q=0.8,en;q=0.7")")},
        {RequestId::reqHomework,
         {},
         L(R"(-o "/tmp/zt/zenobit_data.dat" -b "/tmp/zt/zenobit_cookie2.dat" -c "/tmp/zt/zenobit_cookie2.dat" -H "Connection: keep-alive" -H "Accept: */*" -H "X-Requested-With: XMLHttpRequest" -H "Sec-Fetch-Site: same-origin" -H "Sec-Fetch-Mode: cors" -H "Sec-Fetch-Dest: empty" -H "Referer: https://klik012345001.e-kreta.hu/Tanulo/TanuloHaziFeladat" -H "Accept-Language: hu-HU,hu;q=0.9,en-US;q=0.8,en;q=0.7" https://klik012345001.e-kreta.hu/api/TanuloHaziFeladatApi/GetTanulotHaziFeladatGrid?sort=HaziFeladatHatarido-asc&page=1&pageSize=100&group=&filter=&data=\{\"RegiHaziFeladatokElrejtese\":true,\"ElkeszitettHaziFeladatokElrejtese\":true\}&_=)")},
    };
    // Streams the catalogue name of the row so a failing case can be told apart from the others.
    for (const Case &c : cases)
        EXPECT_EQ(f.command(c.id, c.tokens), c.expected)
            << RequestCatalogue::row(c.id).name.toStdString();
    // None of these inputs may be refused, so no message box may appear.
    EXPECT_TRUE(f.recorder.boxes.isEmpty());
    // The probe stays as it is.
    EXPECT_EQ(f.runner.catalogue().completed(RequestId::reqCurlProbe).text(), L(" -? "));
}

// Checks the table's shape: row i has id i, every name is unique and starts with "req", and the
// tokens a row lists match the tokens its completed text actually holds.
TEST(RequestCatalogue, TableHasEveryRequestOnceWithItsTokens) {
    Fixture f;
    const QList<RequestRow> &rows = RequestCatalogue::rows();
    // The table must hold exactly one row per RequestId value; the uniqueness of names at the end
    // then shows none is repeated.
    ASSERT_EQ(rows.size(), RequestCatalogue::count);
    QSet<QString> names;
    const QStringList allTokens{L("aaaa"), L("bbbb"), L("cccc"), L("dddd"),
                                L("eeee"), L("bbb"),  L("ccc"),  L("ddd")};
    for (int i = 0; i < rows.size(); ++i) {
        const RequestRow &row = rows.at(i);
        EXPECT_EQ(int(row.id), i);
        EXPECT_TRUE(row.name.startsWith(L("req")));
        names.insert(row.name);
        if (row.id == RequestId::reqCurlProbe)
            continue;
        // What the completed text holds must be exactly what the row replaces; the sign-in
        // name and password live in the body, and the student grades list "eeee" without using it.
        CommandTemplate text = f.runner.catalogue().completed(row.id);
        // The sign-in token values are written into the request body, not the command text, so the
        // body is appended before tokens are looked for.
        if (row.id == RequestId::reqLoginCheck)
            text.append(RequestCatalogue::loginBody());
        // Checks both directions, so an unlisted token left in the text and a listed token the
        // text lacks both fail.
        for (const QString &token : allTokens) {
            // "bbbb" also holds "bbb": only count the short token where the long one is absent.
            const bool present = text.containsToken(token) &&
                                 !(token.size() == 3 && text.containsToken(token + token.left(1)));
            // The student grades row lists "eeee" without using it, so for that row it is treated
            // as unlisted.
            const bool listed = row.tokens.contains(token) &&
                                !(row.id == RequestId::reqStudentGrades && token == L("eeee"));
            EXPECT_EQ(present, listed) << row.name.toStdString() << " " << token.toStdString();
        }
        // Wherever a row takes tokens, its first token must be "aaaa".
        if (!row.tokens.isEmpty()) {
            EXPECT_EQ(row.tokens.first(), L("aaaa")) << row.name.toStdString();
        }
    }
    EXPECT_EQ(names.size(), RequestCatalogue::count);
}

// Rows flagged stamp must end in "_=", the empty parameter left for the value appended later.
TEST(RequestCatalogue, StampedRequestsEndInTheEmptyParameter) {
    Fixture f;
    for (const RequestRow &row : RequestCatalogue::rows()) {
        if (row.id == RequestId::reqCurlProbe)
            continue;
        const QString text = f.runner.catalogue().completed(row.id).text();
        if (row.stamp) {
            EXPECT_TRUE(text.endsWith(L("_="))) << row.name.toStdString();
        }
    }
    // These two rows are not flagged stamp, yet their text still ends in "_=", so the flag is not
    // derived from the text.
    for (RequestId id : {RequestId::reqHomework, RequestId::reqAnnouncedTests}) {
        EXPECT_FALSE(RequestCatalogue::row(id).stamp);
        EXPECT_TRUE(f.runner.catalogue().completed(id).text().endsWith(L("_=")));
    }
    // The remaining-time request goes without a user agent and uses the KeepAlive output mode.
    EXPECT_FALSE(RequestCatalogue::row(RequestId::reqRemainingTime).userAgent);
    EXPECT_EQ(RequestCatalogue::row(RequestId::reqRemainingTime).output,
              RequestRow::Output::KeepAlive);
}

// Values that contain token letters must not be replaced again. This shows that substitution works
// on the template's own tokens, each replaced exactly once, and never rescans inserted text.
TEST(RequestCatalogue, InsertedValuesAreNeverTakenForTokens) {
    // Institute code "dddd", a class id "eeee", a domain and a temporary folder with
    // token-like letters: only the template's own tokens are replaced, each once.
    Fixture f(L("/tmp/aaaa bbb ccc/"));
    // Set after construction; the command built next still uses it, because the institute code is
    // read from the session at build time.
    f.session.instituteCode = L("dddd");
    EXPECT_EQ(
        argumentAfter(f.command(RequestId::reqClassStudents, {{L("dddd"), L("eeee")}}), L("-o")),
        L("/tmp/aaaa bbb ccc/zenobit_data.dat"));
    const QString classStudents = f.command(RequestId::reqClassStudents, {{L("dddd"), L("eeee")}});
    EXPECT_TRUE(classStudents.endsWith(L(
        R"(https://dddd.e-kreta.hu/api/OsztalyTanuloiApi/GetOsztalyTanuloiGrid?sort=TanuloNeveElotagNelkul-asc&page=1&pageSize=100&group=&filter=&data=\{\"FeladatKategoriaId\":\"7553\",\"OsztalyCsoport_input\":\"eeee\",\"OsztalyCsoport\":\"eeee\"\}&_=)")))
        << classStudents.toStdString();

    // The two values are swapped. If substitution ran in sequence over its own output, "dddd"
    // inserted for "dddd" would then be replaced by "eeee"'s value.
    const QString student =
        f.command(RequestId::reqStudentBasics, {{L("dddd"), L("eeee")}, {L("eeee"), L("dddd")}});
    // Expects tanuloId to hold "eeee" (the value given for "dddd") and osztalyCsoportId to hold
    // "dddd", each inserted text left as it is.
    EXPECT_TRUE(student.endsWith(L(R"(data=\{"tanuloId":"eeee","osztalyCsoportId":"dddd"\}&_=)")))
        << student.toStdString();

    // A second fixture tests a domain made of token-like words. The domain is part of the site, so
    // the templates must be rebuilt with InitPathsAndTemplates after setting it.
    Fixture g;
    g.site.domain = L("bbb.ccc.hu");
    Folders folders;
    folders.tempFolder = L("/tmp/zt/");
    g.runner.InitPathsAndTemplates(folders, g.site);
    const QString week = g.command(RequestId::reqOwnTimetable,
                                   {{L("bbb"), L("2021-08-23")}, {L("ccc"), L("2021-08-28")}});
    // The institute address is the institute code, then a dot, then the domain. The date tokens
    // "bbb" and "ccc" must not touch the domain's letters.
    EXPECT_TRUE(week.contains(L(" https://klik012345001.bbb.ccc.hu/api/CalendarApi/")))
        << week.toStdString();
    EXPECT_TRUE(week.endsWith(L("&start=2021-08-23&end=2021-08-28&_="))) << week.toStdString();
}

// Only letters, digits and hyphens pass, and "letters" here means ASCII letters. Every other code
// is refused with one Sy01001 box, and no command is built.
TEST(RequestCatalogue, InstituteCodeMustBeLettersDigitsAndHyphens) {
    struct Case {
        const char *code;
        bool accepted;
    };
    // The row split over two lines is a code with bytes outside ASCII. A space, slash, dot, quote,
    // semicolon or backslash would alter the host name or the shell line.
    const Case cases[] = {
        {"klik012345001", true},
        {"Demo-2", true},
        {"", false},
        {"a b", false},
        {"a/b", false},
        {"a.b", false},
        {"k\xc3\xb3"
         "d",
         false},
        {"x\"y", false},
        {"x;rm", false},
        {"a\\b", false},
    };
    for (const Case &c : cases) {
        // A fresh fixture per case, so the recorder starts empty and the box count belongs to this
        // case alone.
        Fixture f;
        f.session.instituteCode = L(c.code);
        const std::optional<QString> command =
            f.runner.BuildCommandLine(Request::of(RequestId::reqTeacherList));
        EXPECT_EQ(command.has_value(), c.accepted) << c.code;
        if (c.accepted) {
            EXPECT_TRUE(f.recorder.boxes.isEmpty());
            continue;
        }
        ASSERT_EQ(f.recorder.boxes.size(), 1) << c.code;
        EXPECT_EQ(f.recorder.boxes[0].caption, L("Hibakód: Sy01001"));
        EXPECT_TRUE(f.recorder.boxes[0].text.contains(L("betűket, számjegyeket és kötőjelet")));
    }
}

// An id holding a space, quote, backslash, ampersand or tab could split the argument or add a
// query parameter, so BuildCommandLine refuses it with one Ta01001 box.
TEST(RequestCatalogue, IdsThatWouldChangeTheCommandAreRefused) {
    const char *values[] = {"1 2", "1\"", "a\\", "x&y=1", "1\t2"};
    for (const char *value : values) {
        Fixture f;
        EXPECT_FALSE(f.runner
                         .BuildCommandLine(Request::of(RequestId::reqClassStudents, QString(),
                                                       {{L("dddd"), L(value)}}))
                         .has_value())
            << value;
        ASSERT_EQ(f.recorder.boxes.size(), 1);
        EXPECT_EQ(f.recorder.boxes[0].caption, L("Hibakód: Ta01001"));
    }
    // An empty id is sent as it is (the own class may still be unknown).
    Fixture f;
    // An empty id is not refused. It is inserted as nothing, leaving "cascadeFilter=" with an
    // empty value.
    EXPECT_TRUE(f.command(RequestId::reqStudentCombo, {{L("dddd"), QString()}})
                    .contains(L("cascadeFilter=&filter")));
}

// The keyword and number definitions as the service receives them.
const char *const K2Text =
    R"([{"Type":7401,"Mandatory":true,"Multiple":true,"TableName":"IktatasAdatok","ColumnName":"FeladatEllatasiHelyId","AlternativeColumnName":null},)"
    R"({"Type":7415,"Mandatory":true,"Multiple":true,"TableName":"IktatasAdatok","ColumnName":"PedagogusId","AlternativeColumnName":null},)"
    R"({"Type":7418,"Mandatory":true,"Multiple":true,"TableName":"IktatasAdatok","ColumnName":"PedagogusOktAzon","AlternativeColumnName":null},)"
    R"({"Type":7562,"Mandatory":true,"Multiple":true,"TableName":"IktatasAdatok","ColumnName":"PedagogusOktAzon","AlternativeColumnName":"PedagogusId"}])";
// These three constants are the definition arrays as JSON text. In the request bodies each one is
// embedded as a JSON string value, not as a nested array, which is why the tests compare against
// them with toString.
const char *const F2Text =
    R"([{"Szint":7557,"IntezmenyId":true,"TanevId":true,"OsztalyId":false,"CsoportId":false,"TanarId":true,"EvfolyamId":false,"TeremId":false,"GondviseloNeve":false,"TanuloNeve":false,"TanuloEgyediAzonosito":false,"AlkalmazottEgyediAzonosito":false}])";
const char *const F1Text =
    R"([{"Szint":7559,"IntezmenyId":true,"TanevId":true,"OsztalyId":true,"CsoportId":false,"TanarId":false,"EvfolyamId":true,"TeremId":false,"GondviseloNeve":false,"TanuloNeve":false,"TanuloEgyediAzonosito":false,"AlkalmazottEgyediAzonosito":false},)"
    R"({"Szint":7560,"IntezmenyId":true,"TanevId":true,"OsztalyId":false,"CsoportId":false,"TanarId":false,"EvfolyamId":false,"TeremId":false,"GondviseloNeve":false,"TanuloNeve":false,"TanuloEgyediAzonosito":false,"AlkalmazottEgyediAzonosito":false}])";

// Uses EXPECT rather than ASSERT, so a parse error is reported, the empty object from the failed
// parse is returned, and the later comparisons fail one by one instead of stopping the test.
QJsonObject parseObject(const QString &text) {
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << text.toStdString();
    return doc.object();
}

// Member names of a compact JSON object's top level, in the order written.
QStringList topLevelNames(const QString &json) {
    // Works only on compact JSON: a name is taken only when its opening quote comes right after
    // '{' or ','. Parsing into QJsonObject would lose member order, so the order is read from the
    // raw text. Example: {"a":{"b":1},"c":2} gives ["a","c"], because "b" sits at depth 2.
    QStringList names;
    int depth = 0;
    bool inString = false;
    for (qsizetype i = 0; i < json.size(); ++i) {
        const QChar c = json.at(i);
        // Inside a string, a backslash skips the next character, so an escaped quote does not end
        // the string, and braces inside strings are never counted.
        if (inString) {
            if (c == QLatin1Char('\\'))
                ++i;
            else if (c == QLatin1Char('"'))
                inString = false;
            continue;
        }
        if (c == QLatin1Char('"')) {
            // The depth test runs first, so json.at(i - 1) is only read when i is at least 1,
            // because depth 1 needs an earlier '{' or '['.
            if (depth == 1 &&
                (json.at(i - 1) == QLatin1Char('{') || json.at(i - 1) == QLatin1Char(',')))
                names.append(json.mid(i + 1, json.indexOf(QLatin1Char('"'), i + 1) - i - 1));
            inString = true;
        } else if (c == QLatin1Char('{') || c == QLatin1Char('[')) {
            ++depth;
        } else if (c == QLatin1Char('}') || c == QLatin1Char(']')) {
            --depth;
        }
    }
    return names;
}

// The progress-log body is wrapped in double quotes, with each inner quote doubled.
// SplitCommandLine must undo this, giving back plain JSON for the exact comparison.
TEST(RequestCatalogue, ProgressLogBodyIsDoubleQuotedAndExact) {
    Fixture f;
    const QString command = f.command(RequestId::reqProgressLogBook, {{L("bbbb"), L("789")}});
    EXPECT_TRUE(command.contains(L(
        R"(--data-raw "{""ControllerAction"":""HaladasiMunkafuzetTanaronkent"",""PedagogusIdList"":[""789""],)")));
    // The token set on the site in the Fixture must appear in the verification header.
    EXPECT_TRUE(command.contains(L(R"(-H "X-Request-Verification-Token: TOKEN-W2")")));
    EXPECT_TRUE(command.endsWith(L(" https://klik012345001.e-kreta.hu/Nyomtatvanyok/Nyomtatvanyok/"
                                   "HaladasiMunkafuzetTanaronkent")));
    const QString body = argumentAfter(command, L("--data-raw"));
    // Serialising a one-element array holding the K2Text string gives the string JSON-escaped and
    // wrapped in brackets. mid(1).chopped(1) strips the brackets, leaving the quoted, escaped
    // string as the body must hold it.
    const QString expected =
        L(R"({"ControllerAction":"HaladasiMunkafuzetTanaronkent","PedagogusIdList":["789"],"NyomtatvanyTipus":"xls","KulcsszoDefiniciok":{"KulcsszoDefiniciok":)") +
        QString::fromUtf8(QJsonDocument(QJsonArray{L(K2Text)}).toJson(QJsonDocument::Compact))
            .mid(1)
            .chopped(1) +
        L(R"(},"FoszamDefiniciok":{"FoszamDefiniciok":)") +
        QString::fromUtf8(QJsonDocument(QJsonArray{L(F2Text)}).toJson(QJsonDocument::Compact))
            .mid(1)
            .chopped(1) +
        L("}}");
    EXPECT_EQ(body, expected);
}

// This body uses backslash-escaped quotes inside --data-binary. Member order is checked on the raw
// text and member values on the parsed object.
TEST(RequestCatalogue, TeacherGradesBodyHoldsItsMembersInOrder) {
    Fixture f;
    const QString command = f.command(RequestId::reqTeacherGradesBook, {{L("bbbb"), L("789")}});
    EXPECT_TRUE(command.contains(
        L(R"(--data-binary "{\"ControllerAction\":\"PedagogusAltalAdottOsztalyzatok\",)")));
    const QString body = argumentAfter(command, L("--data-binary"));
    EXPECT_EQ(topLevelNames(body),
              QStringList({L("ControllerAction"), L("PedagogusIdList"), L("ErtekelesmodSuly"),
                           L("NyomtatvanyTipus"), L("KulcsszoDefiniciok"), L("FoszamDefiniciok")}));
    // After parsing, both definition members must hold the K2Text and F2Text strings unchanged,
    // and the PedagogusIdList must hold exactly the id given as "bbbb".
    const QJsonObject w3 = parseObject(body);
    EXPECT_EQ(w3.value(L("PedagogusIdList")).toArray(), QJsonArray({L("789")}));
    EXPECT_EQ(w3.value(L("ErtekelesmodSuly")), QJsonValue(false));
    EXPECT_EQ(
        w3.value(L("KulcsszoDefiniciok")).toObject().value(L("KulcsszoDefiniciok")).toString(),
        L(K2Text));
    EXPECT_EQ(w3.value(L("FoszamDefiniciok")).toObject().value(L("FoszamDefiniciok")).toString(),
              L(F2Text));
}

// The class statistics request carries its own lowercase headers and TOKEN-W1 from the site. Its
// body members are checked in the order written, and then by value.
TEST(RequestCatalogue, ClassStatisticsBodyHoldsItsMembersInOrder) {
    Fixture f;
    const QString command = f.command(RequestId::reqClassYearStats, {{L("dddd"), L("555")}});
    EXPECT_TRUE(command.contains(L(R"(-H "authority: klik012345001.e-kreta.hu")")));
    EXPECT_TRUE(command.contains(L(R"(-H "x-request-verification-token: TOKEN-W1")")));
    const QString body = argumentAfter(command, L("--data-binary"));
    EXPECT_EQ(
        topLevelNames(body),
        QStringList({L("ControllerAction"), L("OsztalyIdList"),
                     L("AtsoroltTanuloAdatokModId_input"), L("AtsoroltTanuloAdatokModId"),
                     L("AlapszintuNyomtatvanyokKulonDokumentumba"), L("ElmeletGyakorlatKulon"),
                     L("NyomtatvanyTipus"), L("KulcsszoDefiniciok"), L("FoszamDefiniciok")}));
    // The class id given for "dddd" must appear alone in OsztalyIdList.
    const QJsonObject w1 = parseObject(body);
    EXPECT_EQ(w1.value(L("ControllerAction")).toString(), L("OsztalyEvVegiStatisztika"));
    EXPECT_EQ(w1.value(L("OsztalyIdList")).toArray(), QJsonArray({L("555")}));
    EXPECT_EQ(w1.value(L("AtsoroltTanuloAdatokModId_input")).toString(),
              L("Előző osztályban szerzett összes olyan, amely tantárgya a kiválasztott "
                "osztályban is szerepel"));
    EXPECT_EQ(w1.value(L("AtsoroltTanuloAdatokModId")).toString(), L("1"));
    EXPECT_EQ(w1.value(L("AlapszintuNyomtatvanyokKulonDokumentumba")), QJsonValue(true));
    EXPECT_EQ(w1.value(L("ElmeletGyakorlatKulon")), QJsonValue(false));
    EXPECT_EQ(w1.value(L("NyomtatvanyTipus")).toString(), L("xls"));
    EXPECT_EQ(w1.value(L("FoszamDefiniciok")).toObject().value(L("FoszamDefiniciok")).toString(),
              L(F1Text));

    // The expected keyword definitions, one per row. A null alternative means the member must be
    // JSON null rather than missing or empty.
    struct K1Row {
        int type;
        bool mandatory;
        const char *table;
        const char *column;
        const char *alternative;
    };
    // Type 7405 has an empty ColumnName; it must come through as an empty string, not as null.
    const K1Row k1[] = {
        {7399, true, "Table8", "OsztalyId", nullptr},
        {7400, true, "Table8", "EvfolyamTipusa", nullptr},
        {7401, true, "Table8", "FeladatEllatasiHelyId", nullptr},
        {7402, true, "Table8", "KepzesiForma", nullptr},
        {7403, true, "Table8", "OsztalyFonokId", nullptr},
        {7404, true, "Table8", "TantervId", nullptr},
        {7405, true, "Table8", "", nullptr},
        {7406, false, "Table8", "SzakmaCsoport", nullptr},
        {7407, false, "Table8", "Agazat", nullptr},
        {7408, false, "Table8", "Szakkepesites", nullptr},
        {7409, false, "Table8", "Reszszakkepesites", nullptr},
        {7414, true, "Table1", "TANULONEV", nullptr},
        {7417, false, "Table1", "OKTATASIAZONOSITO", nullptr},
        {7561, true, "Table1", "OKTATASIAZONOSITO", "C_TANULOID"},
    };
    const QString k1Text =
        w1.value(L("KulcsszoDefiniciok")).toObject().value(L("KulcsszoDefiniciok")).toString();
    // The embedded keyword array must be compact, with no spaces anywhere.
    EXPECT_FALSE(k1Text.contains(QLatin1Char(' ')));
    const QJsonArray keywords = QJsonDocument::fromJson(k1Text.toUtf8()).array();
    // ASSERT, because the loop below indexes k1 by the position in the parsed array.
    ASSERT_EQ(keywords.size(), qsizetype(std::size(k1)));
    for (qsizetype i = 0; i < keywords.size(); ++i) {
        const QJsonObject k = keywords.at(i).toObject();
        EXPECT_EQ(k.value(L("Type")).toInt(), k1[i].type);
        EXPECT_EQ(k.value(L("Mandatory")).toBool(), k1[i].mandatory);
        EXPECT_EQ(k.value(L("Multiple")), QJsonValue(true));
        EXPECT_EQ(k.value(L("TableName")).toString(), L(k1[i].table));
        EXPECT_EQ(k.value(L("ColumnName")), QJsonValue(L(k1[i].column)));
        EXPECT_EQ(k.value(L("AlternativeColumnName")), k1[i].alternative
                                                           ? QJsonValue(L(k1[i].alternative))
                                                           : QJsonValue(QJsonValue::Null));
    }
    // Checking the raw start also pins the order of members inside each keyword object, which the
    // parsed comparisons cannot see.
    EXPECT_TRUE(k1Text.startsWith(L(
        R"([{"Type":7399,"Mandatory":true,"Multiple":true,"TableName":"Table8","ColumnName":"OsztalyId","AlternativeColumnName":null},)")));
}

// The site text overrides the default settings key by key. A value that fails its check keeps its
// default, and its lowercase "section/key" name is returned in the order written.
TEST(ServiceSite, SiteFileOverridesKeyByKey) {
    ServiceSite site;
    const QString defaultKey = site.directoryKey;
    // The input mixes CRLF and LF line ends, spaced and unspaced equals signs, keys in different
    // letter case, leading bytes before a comment line, and a section whose keys must be ignored.
    const QStringList refused = ApplySiteText(
        L("\xEF\xBB\xBF; demo site\r\n[Service]\r\nScheme=HTTP   ; plain\r\n"
          "domain = localhost:8123\r\nTokenClassYearStats=abc_DEF-123\r\n"
          "DirectoryKey=bad \"key\"\r\nTokenProgressLogBook=has\\backslash\r\n"
          "[Institute]\nInstituteCode=demo\nName=Bemutató Iskola; Szeged\nCity=Szeged\n"
          "[Update]\nHost=http://127.0.0.1:8123/\n[Other]\nDomain=ignored.hu\n"),
        site);
    // "HTTP   ; plain" gives "http": a semicolon after spaces ends the value, the rest is trimmed,
    // and the scheme is lower-cased. The institute name keeps its semicolon, which follows a
    // letter.
    EXPECT_EQ(site.scheme, L("http"));
    EXPECT_EQ(site.domain, L("localhost:8123"));
    // The address is scheme, "://", the institute code, a dot, and then the domain, which here
    // includes a port.
    EXPECT_EQ(site.instituteAddress(L("demo")), L("http://demo.localhost:8123"));
    EXPECT_EQ(site.instituteHost(L("demo")), L("demo.localhost:8123"));
    EXPECT_EQ(site.tokenClassYearStats, L("abc_DEF-123"));
    // A value holding spaces and quotes is refused, so the key stays the default.
    EXPECT_EQ(site.directoryKey, defaultKey);
    // The backslash value is refused, and the default token is kept; it is 151 characters long, as
    // the defaults test requires.
    EXPECT_EQ(site.tokenProgressLogBook.size(), 151);
    EXPECT_EQ(site.institute.instituteCode, L("demo"));
    EXPECT_EQ(site.institute.name, L("Bemutató Iskola; Szeged"));
    EXPECT_EQ(site.institute.city, L("Szeged"));
    EXPECT_EQ(site.updateHost, L("http://127.0.0.1:8123/"));
    EXPECT_EQ(refused, QStringList({L("service/directorykey"), L("service/tokenprogresslogbook")}));

    ServiceSite other;
    // Only http and https are accepted as schemes, and a domain with a space is refused. Both keep
    // their defaults.
    EXPECT_EQ(ApplySiteText(L("[Service]\nScheme=ftp\nDomain=a b.hu\n"), other),
              QStringList({L("service/scheme"), L("service/domain")}));
    EXPECT_EQ(other.scheme, L("https"));
    EXPECT_EQ(other.domain, L("e-kreta.hu"));

    // A control character would cut curl's argument short or break its line.
    ServiceSite controls;
    const QString updateHost = controls.updateHost;
    // A NUL in DirectoryUrl and a DEL in the update host are both refused, and the values stay as
    // a fresh ServiceSite has them.
    EXPECT_EQ(ApplySiteText(QStringLiteral("[Service]\nDirectoryUrl=http://a") + QChar(0) +
                                QStringLiteral("b\n[Update]\nHost=http://u\x7f/\n"),
                            controls),
              QStringList({L("service/directoryurl"), L("update/host")}));
    EXPECT_EQ(controls.directoryUrl, ServiceSite().directoryUrl);
    EXPECT_EQ(controls.updateHost, updateHost);
}

// LoadServiceSite reads the site file from the data folder when one exists there, and otherwise
// the one in the program folder. It never merges the two.
TEST(ServiceSite, DataFolderFileComesBeforeTheProgramFolders) {
    QTemporaryDir data, program;
    auto write = [](const QString &path, const QByteArray &text) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    };
    const QString dataFolder = data.path() + QLatin1Char('/');
    const QString programFolder = program.path() + QLatin1Char('/');
    // With no file in either folder, the defaults apply.
    EXPECT_EQ(LoadServiceSite(dataFolder, programFolder).domain, L("e-kreta.hu"));

    write(programFolder + L("zenobit-site.ini"), "[Service]\nDomain=program.hu\n");
    EXPECT_EQ(LoadServiceSite(dataFolder, programFolder).domain, L("program.hu"));

    // Once the data folder has a file, the program folder's domain is ignored even though the data
    // file's own domain is refused. The domain therefore falls back to the default.
    write(dataFolder + L("zenobit-site.ini"), "[Service]\nScheme=http\nDomain=a b\n");
    QStringList refused;
    const ServiceSite site = LoadServiceSite(dataFolder, programFolder, &refused);
    EXPECT_EQ(site.scheme, L("http"));
    EXPECT_EQ(site.domain, L("e-kreta.hu")); // the data folder's file alone counts
    EXPECT_EQ(refused, QStringList({L("service/domain")}));

    // A file past its limit is refused whole, however good its start.
    QByteArray huge = "[Service]\nDomain=huge.hu\n";
    // The filler alone is MaxSiteFileSize bytes, so the header pushes the file past the limit. The
    // file name is reported as refused and no key from it is applied.
    huge += QByteArray(MaxSiteFileSize, ';');
    write(dataFolder + L("zenobit-site.ini"), huge);
    refused.clear();
    EXPECT_EQ(LoadServiceSite(dataFolder, programFolder, &refused).domain, L("e-kreta.hu"));
    EXPECT_EQ(refused, QStringList({L("zenobit-site.ini")}));
}

// The defaults must pass the same checks a site file would: each token is 151 base64url
// characters, the directory key is a lowercase hex UUID, and the address uses https.
TEST(ServiceSite, DefaultsAreUsableOnACommandLine) {
    const ServiceSite site;
    const QRegularExpression base64url(L("^[A-Za-z0-9_-]{151}$"));
    for (const QString &token :
         {site.tokenClassYearStats, site.tokenProgressLogBook, site.tokenTeacherGradesBook})
        EXPECT_TRUE(base64url.match(token).hasMatch()) << token.toStdString();
    EXPECT_TRUE(
        QRegularExpression(L("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$"))
            .match(site.directoryKey)
            .hasMatch());
    EXPECT_EQ(site.instituteAddress(L("abc")), L("https://abc.e-kreta.hu"));
}

} // namespace
