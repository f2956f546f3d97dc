/*
 * Tests sign-in and session handling against the demo service: the institute directory's key
 * check, password checks, role redirects, session info replies, and the sign-in page sent to
 * requests without a live session. Most cases build a fresh CurlClient, so no session carries over
 * from one case to the next. Some clients are bound to another institute host, to test that a
 * session stays with the institute that issued it and that an unknown host is not found.
 */
#include "CurlClient.h"
#include "support/DemoService.h"
#include "support/DemoSuite.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

class DemoSignInTest : public DemoSuite<DemoSignInTest> {};

// run passes raw curl arguments; each header is a "-H" argument followed by its text, and the URL
// goes last.
TEST_F(DemoSignInTest, DirectoryAnswersOnlyWithTheRightKey) {
    CurlClient curl(*service);
    const QString address = service->directoryUrl() + QStringLiteral("/api/v1/Institute");
    struct Case {
        const char *name;
        QStringList headers;
        int status;
    };
    const Case cases[] = {
        {"no key", {}, 401},
        {"wrong key",
         {QStringLiteral("-H"), QStringLiteral("apiKey: 00000000-0000-0000-0000-000000000000")},
         401},
        {"right key",
         {QStringLiteral("-H"), QStringLiteral("apiKey: ") + service->directoryKey()},
         200},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto reply = curl.run(c.headers + QStringList{address});
        EXPECT_EQ(reply.status, c.status);
        // Only the accepted request may answer with JSON; both refusals must send a non-JSON body.
        EXPECT_EQ(CurlClient::isJson(reply.body), c.status == 200);
    }

    // Queries the directory again with the right key to check what each listed institute contains.
    const auto reply = curl.run(
        {QStringLiteral("-H"), QStringLiteral("apiKey: ") + service->directoryKey(), address});
    const QJsonArray institutes = QJsonDocument::fromJson(reply.body).array();
    ASSERT_GE(institutes.size(), 2);
    bool foundDefault = false;
    for (const QJsonValue &value : institutes) {
        const QJsonObject institute = value.toObject();
        for (const char *member : {"InstituteCode", "Name", "Url", "City"})
            EXPECT_FALSE(institute.value(QLatin1String(member)).toString().isEmpty()) << member;
        const QString code = institute.value(QStringLiteral("InstituteCode")).toString();
        // Every directory Url must equal the address the service gives for that institute code.
        EXPECT_EQ(institute.value(QStringLiteral("Url")).toString(), service->instituteUrl(code));
        foundDefault |= code == DemoService::defaultInstituteCode();
    }
    EXPECT_TRUE(foundDefault);
}

// The login is matched regardless of letter case, while the password must match exactly; an empty
// password is refused.
TEST_F(DemoSignInTest, SignInAcceptsOnlyTheRightPassword) {
    struct Case {
        const char *name;
        QString login;
        QString password;
        bool accepted;
    };
    const Case cases[] = {
        {"class teacher", DemoService::classTeacher().login, DemoService::classTeacher().password,
         true},
        {"login in other letter case", QStringLiteral("Kovacs.Katalin"),
         DemoService::classTeacher().password, true},
        {"quote, backslash and token in the password", DemoService::specialPassword().login,
         DemoService::specialPassword().password, true},
        {"wrong password", DemoService::classTeacher().login, QStringLiteral("demo12345"), false},
        {"password in other letter case", DemoService::student().login, QStringLiteral("DEMO1234"),
         false},
        {"unknown user", QStringLiteral("senki.sem"), QStringLiteral("demo1234"), false},
        {"empty password", DemoService::student().login, QString(), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        CurlClient curl(*service);
        const auto reply = curl.signIn(c.login, c.password);
        // Refused sign-ins also answer with status 200; acceptance shows only through ErrorCode
        // being "Ok" and the session cookie being set.
        ASSERT_EQ(reply.status, 200);
        const QJsonObject answer = QJsonDocument::fromJson(reply.body).object();
        const QString code = answer.value(QStringLiteral("ErrorCode")).toString();
        EXPECT_FALSE(code.isEmpty());
        EXPECT_EQ(code == QStringLiteral("Ok"), c.accepted) << code.toStdString();
        EXPECT_EQ(reply.headers.contains("Set-Cookie: demo_session="), c.accepted);
        // Without the session cookie the role chooser sends the sign-in page, not a redirect.
        EXPECT_EQ(curl.chooseRole().status, c.accepted ? 302 : 200);
    }
}

// Each role must be redirected to its own start page, and each page must carry only the marker for
// its role.
TEST_F(DemoSignInTest, RoleChooserRedirectsByRoleAndPagesCarryTheirMarkers) {
    struct Case {
        const char *name;
        DemoService::Account account;
        QByteArray location;
        bool classTeacherMarker;
        bool guardianMarker;
    };
    const Case cases[] = {
        {"class teacher", DemoService::classTeacher(), "Location: /Orarend/TanariOrarend", true,
         false},
        {"teacher", DemoService::teacher(), "Location: /Orarend/TanariOrarend", false, false},
        {"student", DemoService::student(), "Location: /Intezmeny/Faliujsag", false, false},
        {"guardian", DemoService::guardian(), "Location: /Intezmeny/Faliujsag", false, true},
        {"admin", DemoService::admin(), "Location: /Intezmeny/Alapadatok", false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        CurlClient curl(*service);
        ASSERT_EQ(curl.signIn(c.account.login, c.account.password).status, 200);
        const auto role = curl.chooseRole();
        EXPECT_EQ(role.status, 302);
        // headerLines splits the raw headers, so the Location line must match as a whole line.
        EXPECT_TRUE(role.headerLines().contains(c.location)) << role.headers.toStdString();

        const auto teacherPage = curl.get(QStringLiteral("/Orarend/TanariOrarend"));
        EXPECT_EQ(teacherPage.body.contains("n&#246;ki feladatok"), c.classTeacherMarker);
        // Every signed-in role, even one not redirected there, gets this page rather than the
        // sign-in form.
        EXPECT_FALSE(teacherPage.body.contains("LoginForm"));
        const auto noticeBoard = curl.get(QStringLiteral("/Intezmeny/Faliujsag"));
        EXPECT_EQ(noticeBoard.body.contains("Eugyintezes"), c.guardianMarker);
    }
}

TEST_F(DemoSignInTest, SessionRepliesDescribeTheSignedInUser) {
    CurlClient curl(*service);
    ASSERT_TRUE(curl.signInFully(DemoService::student()));

    const auto layout = curl.post(QStringLiteral("/Layout/GetLayoutInformation"),
                                  R"({"url":"/Orarend/TanariOrarend"})");
    const QJsonObject info = QJsonDocument::fromJson(layout.body).object();
    const QString organization = info.value(QStringLiteral("OrganizationName")).toString();
    // The first six characters of OrganizationName must parse as a number; ASSERT first ensures
    // there are six characters to read.
    ASSERT_GE(organization.size(), 6);
    bool numeric = false;
    organization.left(6).toInt(&numeric);
    EXPECT_TRUE(numeric) << organization.toStdString();
    EXPECT_EQ(info.value(QStringLiteral("UserMenu"))
                  .toObject()
                  .value(QStringLiteral("UserName"))
                  .toString(),
              DemoService::student().fullName);

    const auto messages = curl.post(QStringLiteral("/Home/EUgyUzenetekRecheck"), {});
    const QJsonValue count =
        QJsonDocument::fromJson(messages.body).object().value(QStringLiteral("cnt"));
    // cnt must be a JSON number, not a numeric string, and above zero for this student.
    EXPECT_TRUE(count.isDouble());
    EXPECT_GT(count.toInt(), 0);

    const auto remaining = curl.post(QStringLiteral("/Layout/GetRemainingTime"), {});
    bool isNumber = false;
    // The remaining time comes as plain text; its first line must be a whole number of seconds
    // from 1 to 2700, which is 45 * 60.
    const int seconds = remaining.body.split('\n').first().trimmed().toInt(&isNumber);
    EXPECT_TRUE(isNumber) << remaining.body.toStdString();
    EXPECT_GT(seconds, 0);
    EXPECT_LE(seconds, 45 * 60);
}

// Every case uses the never-signed-in stranger. Each one, even a POST to a JSON action, must get
// the HTML sign-in page with status 200.
TEST_F(DemoSignInTest, RequestsWithoutALiveSessionGetTheSignInPage) {
    CurlClient signedIn(*service);
    ASSERT_TRUE(signedIn.signInFully(DemoService::classTeacher()));
    CurlClient stranger(*service);
    // The session of one institute is worth nothing at another.
    CurlClient elsewhere(*service, QStringLiteral("demo-altalanos"));

    struct Case {
        const char *name;
        const CurlClient *client;
        bool post;
        QString path;
    };
    const Case cases[] = {
        {"page without cookie", &stranger, false, QStringLiteral("/Orarend/TanariOrarend")},
        {"layout without cookie", &stranger, true, QStringLiteral("/Layout/GetLayoutInformation")},
        {"remaining time without cookie", &stranger, true,
         QStringLiteral("/Layout/GetRemainingTime")},
        {"messages without cookie", &stranger, true, QStringLiteral("/Home/EUgyUzenetekRecheck")},
        {"role chooser without cookie", &stranger, false,
         QStringLiteral("/Adminisztracio/SzerepkorValaszto")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto reply = c.post ? c.client->post(c.path, "{}") : c.client->get(c.path);
        EXPECT_EQ(reply.status, 200);
        EXPECT_TRUE(reply.body.contains("LoginForm"));
        EXPECT_FALSE(CurlClient::isJson(reply.body));
    }

    // The cookie of demo-gimnazium sent by hand to demo-altalanos.
    const auto jarText = signedIn.get(QStringLiteral("/Orarend/TanariOrarend"));
    ASSERT_FALSE(jarText.body.contains("LoginForm"));
    QByteArray token;
    // Choosing the role again sends a fresh Set-Cookie line with the session token.
    const auto again = signedIn.chooseRole();
    for (const QByteArray &line : again.headerLines())
        if (line.startsWith("Set-Cookie: demo_session="))
            token = line.mid(int(qstrlen("Set-Cookie: "))).split(';').first();
    ASSERT_FALSE(token.isEmpty());
    // The cookie goes in by hand as a header, so the request reaches the other institute's URL
    // carrying the first institute's session.
    const auto foreign = elsewhere.run(
        {QStringLiteral("-H"), QStringLiteral("Cookie: ") + QString::fromLatin1(token),
         elsewhere.instituteUrl() + QStringLiteral("/Orarend/TanariOrarend")});
    EXPECT_TRUE(foreign.body.contains("LoginForm"));
}

// A client bound to an institute name the service does not know gets 404, not the sign-in page.
TEST_F(DemoSignInTest, UnknownInstituteHostIsNotFound) {
    CurlClient curl(*service, QStringLiteral("nincs-ilyen"));
    EXPECT_EQ(curl.get(QStringLiteral("/Adminisztracio/Login")).status, 404);
}

} // namespace
