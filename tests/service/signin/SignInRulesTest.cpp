/*
 * Checks SignIn's standalone helpers and the institute-list and page helpers with fixed inputs,
 * without the demo service. Saved-name matching, role detection from redirect headers, role texts
 * and remaining-time text are compared case by case. The admin institute list is moved between
 * folders, parsed and searched in a temporary directory, and the generated HTML pages are checked
 * for escaping. OneShotPageServer is exercised over real loopback sockets to show that each page
 * is served once at its own path and that the server stops after the last one.
 */
#include "service/catalogue/ServiceSite.h"
#include "service/signin/InstituteList.h"
#include "service/signin/KretaPages.h"
#include "service/signin/SignIn.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

TEST(SignInRules, SavedNameEntrySignsInWithTheIdentifierAlone) {
    const QStringList names = {QStringLiteral("Kovács Anna <kovacs.anna>"),
                               QStringLiteral("Nagy Péter <np77>")};
    struct Case {
        const char *box;
        const char *expected;
    };
    // A box matches a saved entry regardless of letter case. The identifier returned is the
    // bracketed part as typed in the box, for example KOVACS.ANNA rather than the saved spelling,
    // and anything unmatched goes out whole.
    const Case cases[] = {
        {"Kovács Anna <kovacs.anna>", "kovacs.anna"},
        {"kovács anna <KOVACS.ANNA>", "KOVACS.ANNA"}, // letter case ignored when matching
        {"Nagy Péter <np77>", "np77"},
        {"kovacs.anna", "kovacs.anna"},   // not an entry: sent as typed
        {"Valaki <mas>", "Valaki <mas>"}, // brackets but not a saved entry
        {"", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(SignIn::IdentifierFromEntry(QString::fromUtf8(c.box), names),
                  QString::fromUtf8(c.expected))
            << c.box;
}

TEST(SignInRules, RoleFromTheRoleChoosersHeaders) {
    // Splitting on \n leaves a \r at the end of each line, so RoleFromHeaders has to cope with
    // lines that still carry it.
    auto headers = [](const char *text) {
        return QString::fromLatin1(text).split(QLatin1Char('\n'));
    };
    struct Case {
        const char *text;
        std::optional<int> role;
    };
    // A Location of /Orarend/TanariOrarend in any letter case gives 0, /Intezmeny/Faliujsag gives
    // 1 and any other answer gives 3. A redirect back to the login page, or empty input, gives no
    // role.
    const Case cases[] = {
        {"HTTP/1.1 302 Found\r\nLocation: /Orarend/TanariOrarend\r\n\r\n", 0},
        {"HTTP/1.1 302 Found\r\nlocation: /orarend/tanariorarend\r\n", 0},
        {"HTTP/1.1 302 Found\r\nLocation: /Intezmeny/Faliujsag\r\n", 1},
        {"HTTP/1.1 302 Found\r\nLocation: /Adminisztracio/Admin\r\n", 3},
        {"HTTP/1.1 200 OK\r\nContent-Type: text/html\r\n", 3},
        // a redirect to a longer path is not one of the two whole lines
        {"HTTP/1.1 302 Found\r\nLocation: /Orarend/TanariOrarend?x=1\r\n", 3},
        // sent back to the sign-in page, or no answer at all: not recognised
        {"HTTP/1.1 302 Found\r\nLocation: /Adminisztracio/Login\r\n", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(SignIn::RoleFromHeaders(headers(c.text)), c.role) << c.text;
    EXPECT_EQ(SignIn::RoleText(0, true), QStringLiteral("Tanár, osztályfőnök"));
    EXPECT_EQ(SignIn::RoleText(0, false), QStringLiteral("Tanár"));
    EXPECT_EQ(SignIn::RoleText(1, true), QStringLiteral("Diák"));
    EXPECT_EQ(SignIn::RoleText(2, false), QStringLiteral("Gondviselő"));
    EXPECT_EQ(SignIn::RoleText(3, false), QStringLiteral("Admin"));
    EXPECT_EQ(SignIn::RoleText(7, false), QStringLiteral("???"));
}

TEST(SignInRules, RemainingTimeText) {
    // The reply is a count of seconds: 425 is 7 minutes 5 seconds, written 7:5 without zero
    // padding and followed by six spaces. 3600 stays 60:0 because there is no hour field, and a
    // trailing CR LF is accepted.
    EXPECT_EQ(SignIn::RemainingTimeText(QStringLiteral("425")), QStringLiteral("7:5      "));
    EXPECT_EQ(SignIn::RemainingTimeText(QStringLiteral("3600\r\n")), QStringLiteral("60:0      "));
    EXPECT_EQ(SignIn::RemainingTimeText(QStringLiteral("59")), QStringLiteral("0:59      "));
    // Non-numeric or empty replies give an empty optional.
    EXPECT_FALSE(SignIn::RemainingTimeText(QStringLiteral("<html>")));
    EXPECT_FALSE(SignIn::RemainingTimeText(QString()));
}

TEST(InstituteList, AdminFileMovesOncePreselectsAndFallsBack) {
    QTemporaryDir dir;
    const QString exe = dir.path() + QStringLiteral("/exe/");
    const QString data = dir.path() + QStringLiteral("/data/");
    QDir().mkpath(exe);
    QDir().mkpath(data);
    QFile file(exe + AdminListFileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The file holds a preselect number on its first line, then a JSON array. The extra key is
    // ignored and the bare 5 is not counted, which leaves two institutes.
    file.write("2\r\n[{\"InstituteCode\":\"zold-ag\",\"Name\":\"Zöld Ág Iskola\",\"Url\":\"u1\","
               "\"City\":\"Pécs\"},\n{\"InstituteCode\":\"arany\",\"Name\":\"Arany János "
               "Gimnázium\",\"Url\":\"u2\",\"City\":\"Eger\",\"Extra\":1}, 5]\r\n");
    file.close();

    // A data folder that cannot take the copy leaves the list in the program folder.
    MoveAdminInstituteList(exe, dir.path() + QStringLiteral("/missing/"));
    EXPECT_TRUE(QFile::exists(exe + AdminListFileName));

    // A successful move copies the file into the data folder and removes the one in the program
    // folder.
    MoveAdminInstituteList(exe, data);
    EXPECT_FALSE(QFile::exists(exe + AdminListFileName));
    ASSERT_TRUE(QFile::exists(data + AdminListFileName));
    const auto list = ReadAdminInstituteList(data + AdminListFileName);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->preselect, 2);
    ASSERT_EQ(list->institutes.size(), 2);
    const QStringList forms = SortedDisplayForms(list->institutes);
    EXPECT_EQ(forms, (QStringList{QStringLiteral("Arany János Gimnázium <arany>"),
                                  QStringLiteral("Zöld Ág Iskola <zold-ag>")}));
    // preselect counts from 1 in the sorted display forms, not in file order. So 2 picks forms[1],
    // Zöld Ág Iskola, although that institute came first in the file.
    const auto chosen = FindInstitute(list->institutes, forms[list->preselect - 1]);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->code, QStringLiteral("zold-ag"));
    EXPECT_EQ(chosen->city, QStringLiteral("Pécs"));

    // A second copy in the program folder does not replace the one in the data folder.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // This second copy's empty array would not read as a list, so the readable file found
    // afterwards shows that the data folder kept the first list.
    file.write("1\n[]");
    file.close();
    MoveAdminInstituteList(exe, data);
    EXPECT_FALSE(QFile::exists(exe + AdminListFileName));
    EXPECT_TRUE(ReadAdminInstituteList(data + AdminListFileName));

    // Unreadable files give nothing, so the built-in list is used.
    for (const char *bad : {"1\n{not json", "1\n[]", "", "x"}) {
        // Broken JSON, an empty array, an empty file and a lone word all read as nothing, just
        // like a missing file.
        QFile broken(data + QStringLiteral("broken.isk"));
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
        broken.write(bad);
        broken.close();
        EXPECT_FALSE(ReadAdminInstituteList(broken.fileName())) << bad;
    }
    EXPECT_FALSE(ReadAdminInstituteList(data + QStringLiteral("missing.isk")));
    ServiceSite site;
    // The built-in fallback is the single institute from ServiceSite.
    const QList<Institute> builtIn = BuiltInInstitutes(site);
    ASSERT_EQ(builtIn.size(), 1);
    EXPECT_EQ(builtIn[0].code, site.institute.instituteCode);
}

TEST(KretaPages, ValuesAreEscapedForTheirAttributes) {
    // Both values carry markup characters, so quotes, angle brackets, the ampersand and the
    // apostrophe must all appear as entities inside the attributes.
    const QString page =
        AutoSignInPage(QStringLiteral("https://demo.example.hu"), QStringLiteral("anna\"><script>"),
                       QStringLiteral("p&'w<d>"));
    EXPECT_TRUE(page.contains(
        QStringLiteral("action=\"https://demo.example.hu/Adminisztracio/Login/LoginCheck\"")));
    EXPECT_TRUE(
        page.contains(QStringLiteral("name=\"UserName\" value=\"anna&quot;&gt;&lt;script&gt;\"")));
    EXPECT_TRUE(page.contains(QStringLiteral("name=\"Password\" value=\"p&amp;&#39;w&lt;d&gt;\"")));
    EXPECT_TRUE(page.contains(QStringLiteral("value=\"Bejelentkezés\"")));
    EXPECT_TRUE(page.contains(QStringLiteral("LoginForm")));
    // The forwarding page points at the given base URL plus /Szerepkorvalaszto.
    EXPECT_TRUE(ForwardingPage(QStringLiteral("https://x.example"))
                    .contains(QStringLiteral("https://x.example/Szerepkorvalaszto")));
    // In the launcher the URL's quotes end up percent-encoded and its ampersand written as &amp;,
    // in both the refresh tag and the link.
    const QString launcher =
        LauncherPage(QUrl(QStringLiteral("http://127.0.0.1:4711/ab12/1.html?a=1&b=\"2\"")));
    EXPECT_TRUE(launcher.contains(
        QStringLiteral("content=\"0;url=http://127.0.0.1:4711/ab12/1.html?a=1&amp;b=%222%22\"")))
        << launcher.toStdString();
    EXPECT_TRUE(launcher.contains(
        QStringLiteral("<a href=\"http://127.0.0.1:4711/ab12/1.html?a=1&amp;b=%222%22\">")));
}

TEST(KretaPages, EachPageIsServedOnceFromLoopbackThenTheServerStops) {
    OneShotPageServer server;
    const QUrl first = server.addPage(QStringLiteral("<p>egy</p>"));
    const QUrl second = server.addPage(QStringLiteral("<p>kettő</p>"));
    ASSERT_TRUE(first.isValid());
    EXPECT_EQ(first.host(), QStringLiteral("127.0.0.1"));
    EXPECT_GE(first.path().size(), 20); // a random, unguessable path
    QNetworkAccessManager net;
    auto get = [&](const QUrl &url) {
        QNetworkReply *reply = net.get(QNetworkRequest(url));
        QSignalSpy done(reply, &QNetworkReply::finished);
        EXPECT_TRUE(done.wait(5000));
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const QByteArray body = reply->readAll();
        reply->deleteLater();
        return std::pair{status, body};
    };
    // The same host and port with a plain path must get 404, so only the random paths serve pages.
    QUrl guessed = first;
    guessed.setPath(QStringLiteral("/1.html"));
    EXPECT_EQ(get(guessed).first, 404);
    const auto [status1, body1] = get(first);
    EXPECT_EQ(status1, 200);
    EXPECT_EQ(body1, QByteArray("<p>egy</p>"));
    // Fetching a page that was already served gives 404.
    EXPECT_EQ(get(first).first, 404); // only once
    // The spy is attached before the last page is fetched so the finished signal cannot be missed.
    // Serving the last page emits it once and closes the listener.
    QSignalSpy finished(&server, &OneShotPageServer::finished);
    const auto [status2, body2] = get(second);
    EXPECT_EQ(status2, 200);
    EXPECT_EQ(QString::fromUtf8(body2), QStringLiteral("<p>kettő</p>"));
    EXPECT_EQ(finished.count(), 1);
    EXPECT_FALSE(server.isListening());
}

TEST(KretaPages, ARequestWithoutALineEndIsCutOffAndThePageStaysForTheBrowser) {
    OneShotPageServer server;
    const QUrl page = server.addPage(QStringLiteral("<p>egy</p>"));
    ASSERT_TRUE(page.isValid());
    QTcpSocket flood;
    flood.connectToHost(QStringLiteral("127.0.0.1"), quint16(page.port()));
    ASSERT_TRUE(flood.waitForConnected(5000));
    // 9000 bytes with no line end make the server drop the connection without answering.
    flood.write(QByteArray(9000, 'A'));
    QSignalSpy closed(&flood, &QTcpSocket::disconnected);
    EXPECT_TRUE(closed.wait(5000));
    EXPECT_TRUE(flood.readAll().isEmpty());

    // A request line that arrives in pieces is answered once it is whole.
    QTcpSocket browser;
    browser.connectToHost(QStringLiteral("127.0.0.1"), quint16(page.port()));
    ASSERT_TRUE(browser.waitForConnected(5000));
    // The request line is split across two writes 50 ms apart, and the server must wait for the
    // line end before it answers.
    browser.write("GET " + page.path().toLatin1());
    browser.flush();
    QTest::qWait(50);
    browser.write(" HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    QByteArray answer;
    QSignalSpy done(&browser, &QTcpSocket::disconnected);
    EXPECT_TRUE(done.wait(5000));
    answer = browser.readAll();
    // The answer is a status line, headers, a blank line and the page body. Then the connection
    // closes and, with its only page served, the server stops listening.
    EXPECT_TRUE(answer.startsWith("HTTP/1.1 200 OK\r\n"));
    EXPECT_TRUE(answer.endsWith("\r\n\r\n<p>egy</p>"));
    EXPECT_FALSE(server.isListening());
}
