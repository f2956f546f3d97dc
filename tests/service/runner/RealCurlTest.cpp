/*
 * Runs the request runner with the real curl program against a LocalHttpServer, checking what
 * actually arrives: method, target, headers, body, and the modes of curl's files. LocalSite points
 * the site at the server's port, so the institute host becomes demo.localhost with that port.
 * haveCurl makes each of those tests stop when curl is not found. DownloadText is checked against
 * the same server for status handling, its size limit, the addresses it accepts and a refused
 * connection. A last test points the runner at port 1 to check the unreachable-server box.
 */
#include "LocalHttpServer.h"
#include "RunnerFixture.h"

#include "service/catalogue/CommandLineSplitter.h"
#include "service/runner/DownloadText.h"
#include "support/Utf8Text.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// The runner pointed at the local server, as the demo's site file does it:
// scheme http, domain localhost:PORT, so the institute host is CODE.localhost:PORT.
struct LocalSite : RunnerFixture {
    // Members are built after the RunnerFixture base and in declaration order, so the server is
    // already listening when the constructor body reads its port.
    LocalHttpServer server;

    LocalSite() {
        site.scheme = L("http");
        site.domain = L("localhost:") + QString::number(server.port());
        // The directory address uses the numeric loopback address, while requests go through the
        // domain.
        site.directoryUrl = L("http://127.0.0.1:") + QString::number(server.port());
        Folders folders;
        folders.tempFolder = temp.path() + QLatin1Char('/');
        runner.InitPathsAndTemplates(folders, site);
    }

    bool haveCurl() const { return !Runner::FindCurl().isEmpty(); }
};

// The values given as dddd and eeee land unquoted inside the data parameter. Host, authority and
// referer must all name the institute host, and User-Agent must match the runner's option.
TEST(RealCurl, BareStudentDataLosesItsQuotationMarks) {
    LocalSite s;
    ASSERT_TRUE(s.haveCurl());
    s.server.reply = R"({"Data":[{"Nev":"Kiss Anna"}],"Total":1})";
    const std::optional<Reply> reply =
        s.runner.run(Request::of(RequestId::reqStudentBasics, L("Tanuló adatai..."),
                                 {{L("dddd"), L("111")}, {L("eeee"), L("222")}}));
    ASSERT_TRUE(reply);
    ASSERT_EQ(s.server.received.size(), 1);
    const LocalHttpServer::Received &r = s.server.received[0];
    EXPECT_EQ(r.method, "GET");
    EXPECT_TRUE(QRegularExpression(
                    L("^/api/OsztalyTanuloiAdatokApi/GetTanuloiAlapadatokGrid\\?sort=&page=1&"
                      "pageSize=100&group=&filter=&data=\\{tanuloId:111,osztalyCsoportId:222\\}&_="
                      "\\d{10}000$"))
                    .match(QString::fromLatin1(r.target))
                    .hasMatch())
        << r.target.toStdString();
    // The institute host is the institute code, demo, placed before the site domain with the
    // server's port.
    const QByteArray host = "demo.localhost:" + QByteArray::number(s.server.port());
    EXPECT_EQ(r.header("Host"), host);
    EXPECT_EQ(r.header("authority"), host);
    EXPECT_EQ(r.header("referer"), "http://" + host + "/Tanulo/OsztalyTanuloiAdatok");
    // The expected header value is the second word of the runner's user agent option split as a
    // command line.
    EXPECT_EQ(QString::fromLatin1(r.header("User-Agent")),
              SplitCommandLine(s.runner.userAgentOption()).at(1));
    EXPECT_EQ(reply->root.toArray().at(0).toObject().value(L("Total")).toInt(), 1);
}

// The sort value with '~' and the data JSON with its quotes must arrive exactly as written, not
// percent-encoded, and the target ends at '_=' with no value after it.
TEST(RealCurl, EscapedAddressesKeepTheirJson) {
    LocalSite s;
    ASSERT_TRUE(s.haveCurl());
    s.server.reply = R"({"Data":[],"Total":0})";
    ASSERT_TRUE(s.runner.run(Request::of(RequestId::reqAnnouncedTests, L("Számonkérések..."))));
    ASSERT_EQ(s.server.received.size(), 1);
    EXPECT_EQ(s.server.received[0].target,
              "/api/TanuloBejelentettSzamonkeresekApi/GetBejelentettSzamonkeresekGrid?sort="
              "SzamonkeresDatuma-asc~Oraszam-asc&page=1&pageSize=100&group=&filter=&data="
              "{\"RegiSzamonkeresekElrejtese\":true}&_=");
    EXPECT_EQ(s.server.received[0].header("Referer"),
              "http://demo.localhost:" + QByteArray::number(s.server.port()) +
                  "/Tanulo/TanuloBejelentettSzamonkeresek");
}

// The name and password contain quotes, backslashes and the words bbbb and cccc. Any second round
// of substitution or any lost escaping would therefore show up as a changed value in the parsed
// body.
TEST(RealCurl, SignInBodyReachesTheServiceUnchanged) {
    LocalSite s;
    ASSERT_TRUE(s.haveCurl());
    s.server.reply = R"({"ErrorCode":"Ok"})";
    s.server.extraHeaders = {"Set-Cookie: session=abc; Path=/"};
    const QString name = L("kiss \"anna\" \\ cccc");
    const QString password = L("jel\\\"szó bbbb");
    const std::optional<Reply> reply =
        s.runner.run(Request::of(RequestId::reqLoginCheck, L("Bejelentkezés a rendszerbe..."),
                                 {{L("bbbb"), name}, {L("cccc"), password}}));
    ASSERT_TRUE(reply);
    ASSERT_EQ(s.server.received.size(), 1);
    const LocalHttpServer::Received &r = s.server.received[0];
    EXPECT_EQ(r.method, "POST");
    EXPECT_EQ(r.target, "/Adminisztracio/Login/LoginCheck");
    EXPECT_EQ(r.header("Content-Type"), "application/json; charset=UTF-8");
    const QJsonObject body = QJsonDocument::fromJson(r.body).object();
    EXPECT_EQ(body.value(L("UserName")).toString(), name);
    EXPECT_EQ(body.value(L("Password")).toString(), password);
    EXPECT_EQ(body.value(L("ReCaptchaIsEnabled")), QJsonValue(false));
    // The body must begin with the UserName member, which fixes the member order.
    EXPECT_TRUE(r.body.startsWith("{\"UserName\":"));
    // The body file used for the POST must be removed once the request is done.
    EXPECT_FALSE(QFile::exists(s.runner.files().loginBodyFile));
    EXPECT_EQ(reply->root.toArray().at(0).toObject().value(L("ErrorCode")).toString(), L("Ok"));

    // curl's own files in the temporary folder: the cookie jar and the reply.
    for (const QString &path : {s.runner.files().cookieJarLogin, s.runner.files().replyFile}) {
        // Both curl's cookie jar and its reply file must be readable and writable by the owner
        // only.
        struct stat st {};
        ASSERT_EQ(stat(QFile::encodeName(path).constData(), &st), 0) << path.toStdString();
        EXPECT_EQ(st.st_mode & 0777, 0600u) << path.toStdString();
    }
}

// Each workbook request is a POST under /Nyomtatvanyok/Nyomtatvanyok/ carrying the site's token
// for that kind, under a header name spelled with the case given here. Its body is JSON that lists
// the id given as dddd or bbbb.
TEST(RealCurl, WorkbookBodiesArriveAsJson) {
    struct Case {
        RequestId id;
        QList<QPair<QString, QString>> tokens;
        QByteArray tokenHeader;
        QString idMember;
        QString idValue;
    };
    const Case cases[] = {
        {RequestId::reqClassYearStats,
         {{L("dddd"), L("555")}},
         "x-request-verification-token",
         L("OsztalyIdList"),
         L("555")},
        {RequestId::reqProgressLogBook,
         {{L("bbbb"), L("789")}},
         "X-Request-Verification-Token",
         L("PedagogusIdList"),
         L("789")},
        {RequestId::reqTeacherGradesBook,
         {{L("bbbb"), L("789")}},
         "X-Request-Verification-Token",
         L("PedagogusIdList"),
         L("789")},
    };
    for (const Case &c : cases) {
        LocalSite s;
        ASSERT_TRUE(s.haveCurl());
        s.server.reply = R"({"Item1":true,"Item2":{}})";
        ASSERT_TRUE(s.runner.run(Request::of(c.id, L("Letöltés..."), c.tokens)));
        ASSERT_EQ(s.server.received.size(), 1);
        const LocalHttpServer::Received &r = s.server.received[0];
        EXPECT_EQ(r.method, "POST");
        EXPECT_TRUE(r.target.startsWith("/Nyomtatvanyok/Nyomtatvanyok/"));
        // Picks the token the site holds for this request kind.
        const QString token = c.id == RequestId::reqClassYearStats ? s.site.tokenClassYearStats
                              : c.id == RequestId::reqProgressLogBook
                                  ? s.site.tokenProgressLogBook
                                  : s.site.tokenTeacherGradesBook;
        EXPECT_EQ(QString::fromLatin1(r.header(c.tokenHeader)), token);
        QJsonParseError error{};
        const QJsonObject body = QJsonDocument::fromJson(r.body, &error).object();
        ASSERT_EQ(error.error, QJsonParseError::NoError) << r.body.toStdString();
        EXPECT_EQ(body.value(c.idMember).toArray(), QJsonArray({c.idValue}));
        // KulcsszoDefiniciok holds a string that must itself parse as a JSON array.
        const QString keywords = body.value(L("KulcsszoDefiniciok"))
                                     .toObject()
                                     .value(L("KulcsszoDefiniciok"))
                                     .toString();
        EXPECT_TRUE(QJsonDocument::fromJson(keywords.toUtf8()).isArray()) << keywords.toStdString();
        // Only the class statistics body carries this extra member, with exactly this text.
        if (c.id == RequestId::reqClassYearStats) {
            EXPECT_EQ(body.value(L("AtsoroltTanuloAdatokModId_input")).toString(),
                      L("Előző osztályban szerzett összes olyan, amely tantárgya a kiválasztott "
                        "osztályban is szerepel"));
        }
    }
}

// DownloadText returns text only for status 200. A 404 gives that status with empty text, and a
// refused connection gives status 0 and a non-empty error.
TEST(DownloadText, ReturnsTheBodyOnlyForStatus200) {
    LocalHttpServer server;
    const QString base = L("http://127.0.0.1:") + QString::number(server.port());
    server.reply = "1.21.09.01\r\n";
    DownloadResult ok = DownloadText(base + L("/update/zenobit_update/freshet1.txt"));
    EXPECT_TRUE(ok.ok);
    EXPECT_EQ(ok.status, 200);
    EXPECT_EQ(ok.text, L("1.21.09.01\r\n"));
    ASSERT_EQ(server.received.size(), 1);
    EXPECT_EQ(server.received[0].target, "/update/zenobit_update/freshet1.txt");

    server.status = 404;
    server.reply = "nincs";
    const DownloadResult missing = DownloadText(base + L("/x"));
    EXPECT_FALSE(missing.ok);
    EXPECT_EQ(missing.status, 404);
    EXPECT_TRUE(missing.text.isEmpty());

    // Destroying the server at the end of this block leaves a port whose listener is gone.
    quint16 closedPort = 0;
    {
        LocalHttpServer gone;
        closedPort = gone.port();
    }
    const DownloadResult refused =
        DownloadText(L("http://127.0.0.1:") + QString::number(closedPort) + L("/x"));
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.status, 0);
    EXPECT_FALSE(refused.error.isEmpty());
}

// With a limit of 100, a body of exactly 100 bytes comes back whole. Bodies of 101 and 50000 bytes
// give empty text and the too-large message for update text naming the limit of 100.
TEST(DownloadText, ABodyOverItsLimitIsRefusedByName) {
    LocalHttpServer server;
    const QString url = L("http://127.0.0.1:") + QString::number(server.port()) + L("/v.txt");
    for (const qsizetype size : {qsizetype(100), qsizetype(101), qsizetype(50000)}) {
        server.reply = QByteArray(size, '7');
        const DownloadResult result = DownloadText(url, 5000, 100);
        EXPECT_EQ(result.ok, size <= 100) << size;
        if (result.ok) {
            EXPECT_EQ(result.text, QString(size, QLatin1Char('7')));
            continue;
        }
        EXPECT_TRUE(result.text.isEmpty()) << size;
        EXPECT_EQ(result.error, ReplyTooLargeText(ReplyKind::UpdateText, 100)) << size;
    }
}

TEST(DownloadText, OnlyWebAddressesAreFetched) {
    // Whatever the settings hold, it never becomes a curl option or a local file read.
    for (const QString &address : {L("-K/etc/passwd"), L("file:///etc/passwd"), L("ftp://x/y"),
                                   L("--config=/tmp/x"), L("")}) {
        // An option-like string, a file or ftp address and an empty address must each fail with
        // status 0 and an error starting with the invalid address text.
        const DownloadResult result = DownloadText(address);
        EXPECT_FALSE(result.ok) << address.toStdString();
        EXPECT_EQ(result.status, 0);
        EXPECT_TRUE(result.error.startsWith(L("Érvénytelen cím"))) << result.error.toStdString();
    }
}

TEST(RealCurl, UnreachableServerIsSaidWithCurlsOwnReason) {
    RunnerFixture f;
    // This test builds RunnerFixture itself, so it checks for curl directly.
    ASSERT_FALSE(Runner::FindCurl().isEmpty());
    // Nothing listens on port 1 of the loopback address.
    f.site.scheme = L("http");
    f.site.domain = L("localhost:1");
    Folders folders;
    folders.tempFolder = f.temp.path() + QLatin1Char('/');
    f.runner.InitPathsAndTemplates(folders, f.site);

    // The box carries code Sy01001. Its text starts with the not-reachable line and includes
    // curl's own message with exit code 7.
    EXPECT_FALSE(f.runner.run(Request::of(RequestId::reqRoomList, L("Termek..."))));
    ASSERT_EQ(f.recorder.boxes.size(), 1);
    EXPECT_EQ(f.recorder.boxes[0].caption, L("Hibakód: Sy01001"));
    const QString text = f.recorder.boxes[0].text;
    EXPECT_TRUE(text.startsWith(L("A szerver nem érhető el!\r"))) << text.toStdString();
    EXPECT_TRUE(text.contains(L("curl: (7)"))) << text.toStdString();
}

} // namespace
