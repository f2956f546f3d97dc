/*
 * Tests the demo service's fault modes and command line through CurlClient and plain curl
 * processes. Each fixture test starts its own service and signs in the class teacher. The layout
 * request serves as a plain JSON request whose healthy body is compared with what each fault does
 * to it. As the calls here use it, setFault takes the mode, a path filter, a reply count, a delay
 * in milliseconds and a size. clearFault and clearRequests reset the service between steps.
 */
#include "CurlClient.h"
#include "support/DemoService.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

class DemoFaultTest : public ::testing::Test {
protected:
    // A failed assertion here ends SetUp, so the test body never runs against a service that did
    // not start or refused the sign-in.
    void SetUp() override {
        ASSERT_TRUE(service.isRunning()) << service.errorOutput().toStdString();
        ASSERT_TRUE(curl.signInFully(DemoService::classTeacher()));
    }
    CurlClient::Reply layout() const {
        return curl.post(QStringLiteral("/Layout/GetLayoutInformation"),
                         R"({"url":"/Orarend/TanariOrarend"})");
    }

    // service is declared before curl so it already exists when curl, which keeps a reference to
    // it, is built.
    DemoService service;
    CurlClient curl{service};
};

TEST_F(DemoFaultTest, BrokenReplyModesSpoilOneReplyEach) {
    const QByteArray healthy = layout().body;
    ASSERT_TRUE(CurlClient::isJson(healthy));

    struct Case {
        const char *mode;
        int status;
        bool html;
        bool json;
    };
    // Each mode gives this status, an HTML page or not, and parseable JSON or not. Every broken
    // body must also differ from the healthy one.
    const Case cases[] = {
        {"html-error", 200, true, false},
        {"malformed-json", 200, false, false},
        {"truncated-json", 200, false, false},
        // The web API's error object parses; the client must notice the missing members.
        {"status-500", 500, false, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.mode);
        ASSERT_TRUE(service.setFault(QLatin1String(c.mode), {}, 1));
        const auto broken = layout();
        EXPECT_EQ(broken.status, c.status);
        EXPECT_EQ(broken.body.startsWith("<!DOCTYPE html>"), c.html);
        EXPECT_EQ(CurlClient::isJson(broken.body), c.json);
        EXPECT_NE(broken.body, healthy);
        // A truncated body must be a non-empty prefix of the healthy one.
        if (QByteArray(c.mode) == "truncated-json") {
            EXPECT_FALSE(broken.body.isEmpty());
            EXPECT_TRUE(healthy.startsWith(broken.body));
        }
        // count=1: the next reply is healthy again.
        EXPECT_EQ(layout().body, healthy);
    }
}

TEST_F(DemoFaultTest, OversizedModesSendWhatTheySay) {
    const QByteArray healthy = layout().body;

    // One reply of 300000 bytes, every byte '1'.
    ASSERT_TRUE(service.setFault(QStringLiteral("streamed-reply"), {}, 1, -1, 300000));
    const CurlClient::Reply streamed = layout();
    EXPECT_EQ(streamed.body, QByteArray(300000, '1'));
    // Sent in chunks: curl cannot know its size beforehand.
    EXPECT_TRUE(streamed.headers.toLower().contains("transfer-encoding: chunked"));
    EXPECT_FALSE(streamed.headers.toLower().contains("content-length"));

    ASSERT_TRUE(service.setFault(QStringLiteral("quadratic-page"), {}, 1));
    const QByteArray page = layout().body;
    // The six bytes of <html> are followed by 200000 eight-byte <script> tags, so 6 + 1600000 =
    // 1600006 bytes.
    EXPECT_EQ(page.size(), 6 + 200000 * 8);
    EXPECT_TRUE(page.startsWith("<html><script><script>"));
    EXPECT_EQ(page.count("<script>"), 200000);

    // The headers are padded to at least 200000 bytes while the body stays healthy.
    ASSERT_TRUE(service.setFault(QStringLiteral("huge-headers"), {}, 1, -1, 200000));
    const CurlClient::Reply padded = layout();
    EXPECT_GE(padded.headers.size(), 200000);
    EXPECT_EQ(padded.body, healthy);
    EXPECT_LT(layout().headers.size(), 10000); // count=1: the next one is plain again
}

TEST_F(DemoFaultTest, PathFilterLimitsTheFault) {
    // With no count the fault stays on, so both posts to the filtered path break. The layout path
    // is untouched, and the filtered path is healthy again only after clearFault.
    ASSERT_TRUE(
        service.setFault(QStringLiteral("html-error"), QStringLiteral("EUgyUzenetekRecheck")));
    EXPECT_TRUE(CurlClient::isJson(layout().body));
    EXPECT_FALSE(
        CurlClient::isJson(curl.post(QStringLiteral("/Home/EUgyUzenetekRecheck"), {}).body));
    EXPECT_FALSE(
        CurlClient::isJson(curl.post(QStringLiteral("/Home/EUgyUzenetekRecheck"), {}).body));
    ASSERT_TRUE(service.clearFault());
    EXPECT_TRUE(
        CurlClient::isJson(curl.post(QStringLiteral("/Home/EUgyUzenetekRecheck"), {}).body));
}

TEST_F(DemoFaultTest, WrongPasswordModeRefusesTheRightPassword) {
    ASSERT_TRUE(service.setFault(QStringLiteral("wrong-password"), {}, 1));
    // Other requests do not use the fault up.
    EXPECT_TRUE(CurlClient::isJson(layout().body));
    // A new client has its own temporary directory and jars, so its sign-ins leave the fixture's
    // session alone. The first sign-in takes the one fault and is refused, and the second
    // succeeds.
    CurlClient fresh(service);
    const auto refused =
        fresh.signIn(DemoService::teacher().login, DemoService::teacher().password);
    EXPECT_NE(QJsonDocument::fromJson(refused.body)
                  .object()
                  .value(QStringLiteral("ErrorCode"))
                  .toString(),
              QStringLiteral("Ok"));
    const auto accepted =
        fresh.signIn(DemoService::teacher().login, DemoService::teacher().password);
    EXPECT_EQ(QJsonDocument::fromJson(accepted.body)
                  .object()
                  .value(QStringLiteral("ErrorCode"))
                  .toString(),
              QStringLiteral("Ok"));
}

TEST_F(DemoFaultTest, SlowModeDelaysTheReply) {
    // The 1500 is the delay in milliseconds, and the check allows 100 ms below it.
    ASSERT_TRUE(service.setFault(QStringLiteral("slow"), {}, 1, 1500));
    QElapsedTimer timer;
    timer.start();
    const auto reply = layout();
    EXPECT_GE(timer.elapsed(), 1400);
    EXPECT_TRUE(CurlClient::isJson(reply.body));
}

TEST_F(DemoFaultTest, HungReplyWaitsUntilTheFaultIsCleared) {
    ASSERT_TRUE(service.setFault(QStringLiteral("hang")));
    // A client that gives up meets a timeout, not an answer.
    const auto given =
        curl.run({service.instituteUrl() + QStringLiteral("/Adminisztracio/Login")}, 2);
    // 28 is curl's exit code for an operation timeout, reached after the 2 seconds given to run.
    EXPECT_EQ(given.exitCode, 28);

    // A patient client gets the normal reply once the fault is cleared.
    QProcess patient;
    // A separate curl process lets the test clear the fault while curl still waits, whereas run
    // would block until curl ended.
    patient.start(QStringLiteral("curl"),
                  {QStringLiteral("-s"), QStringLiteral("--max-time"), QStringLiteral("60"),
                   service.instituteUrl() + QStringLiteral("/Adminisztracio/Login")});
    ASSERT_TRUE(patient.waitForStarted());
    // Still running after 1.5 s shows the reply is held while the fault is on.
    EXPECT_FALSE(patient.waitForFinished(1500));
    ASSERT_TRUE(service.clearFault());
    // The control request runs an event loop, in which curl may already have been seen to end.
    ASSERT_TRUE(patient.state() == QProcess::NotRunning || patient.waitForFinished(30000));
    EXPECT_EQ(patient.exitCode(), 0);
    // LoginForm in the output is taken as the sign of the normal login page.
    EXPECT_TRUE(patient.readAllStandardOutput().contains("LoginForm"));
}

TEST_F(DemoFaultTest, UnknownModeIsRefusedAndChangesNothing) {
    // The unknown mode is refused, and the layout check shows replies stay healthy.
    EXPECT_FALSE(service.setFault(QStringLiteral("no-such-mode")));
    EXPECT_TRUE(CurlClient::isJson(layout().body));
}

TEST_F(DemoFaultTest, RequestLogKeepsWhatTheClientSent) {
    // Clearing first drops the fixture's own sign-in requests, so the log holds only the fresh
    // client's single LoginCheck post.
    ASSERT_TRUE(service.clearRequests());
    CurlClient fresh(service);
    fresh.signIn(DemoService::specialPassword().login, DemoService::specialPassword().password);
    const QJsonArray requests = service.requests();
    ASSERT_EQ(requests.size(), 1);
    const QJsonObject request = requests.first().toObject();
    EXPECT_EQ(request.value(QStringLiteral("method")).toString(), QStringLiteral("POST"));
    EXPECT_EQ(request.value(QStringLiteral("path")).toString(),
              QStringLiteral("/Adminisztracio/Login/LoginCheck"));
    // The logged body is kept as a string. Parsing it again and comparing the password shows the
    // service recorded what the client sent.
    const QJsonObject body =
        QJsonDocument::fromJson(request.value(QStringLiteral("body")).toString().toUtf8()).object();
    EXPECT_EQ(body.value(QStringLiteral("Password")).toString(),
              DemoService::specialPassword().password);
}

} // namespace

namespace {

// This test sits outside the fixture, so the service is built with a command line and no sign-in
// happens before the first request.
TEST(DemoCommandLineTest, FaultGivenAtStartIsOnFromTheFirstRequest) {
    DemoService service({QStringLiteral("--fault"), QStringLiteral("html-error")});
    ASSERT_TRUE(service.isRunning()) << service.errorOutput().toStdString();
    CurlClient curl(service);
    // The very first request already gets the HTML error page.
    const auto reply = curl.signIn(DemoService::student().login, DemoService::student().password);
    EXPECT_TRUE(reply.body.startsWith("<!DOCTYPE html>"));
    ASSERT_TRUE(service.clearFault());
    EXPECT_TRUE(CurlClient::isJson(
        curl.signIn(DemoService::student().login, DemoService::student().password).body));
}

TEST(DemoCommandLineTest, BadArgumentsStopTheServiceWithAMessage) {
    // Each argument list is wrong in one way: a port that is not a number, out of range or
    // missing, month 13, an unknown fault, an empty directory key, or an unknown option.
    const QStringList cases[] = {
        {QStringLiteral("--port"), QStringLiteral("http")},
        {QStringLiteral("--port"), QStringLiteral("70000")},
        {QStringLiteral("--port")},
        {QStringLiteral("--today"), QStringLiteral("2024-13-01")},
        {QStringLiteral("--fault"), QStringLiteral("sometimes")},
        {QStringLiteral("--directory-key"), QString()},
        {QStringLiteral("--no-such-option")},
    };
    for (const QStringList &arguments : cases) {
        SCOPED_TRACE(arguments.join(QLatin1Char(' ')).toStdString());
        QProcess process;
        // Each case starts the service executable directly. It must end within 30 s with exit code
        // 2, nothing on standard output, and a message with the program's prefix on standard
        // error.
        process.start(QStringLiteral(ZENOBIT_DEMO_EXE), arguments);
        ASSERT_TRUE(process.waitForFinished(30000));
        EXPECT_EQ(process.exitCode(), 2);
        EXPECT_TRUE(process.readAllStandardOutput().isEmpty());
        EXPECT_TRUE(process.readAllStandardError().contains("zenobit-demo-service: "));
    }
}

} // namespace
