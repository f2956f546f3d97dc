/*
 * Drives the request runner against the running demo service: sign-in, the exact targets the
 * service logs, broken replies turned into message boxes, and a service that never answers.
 * DemoRunner sets the runner up from the demo's own site settings and a temporary folder. It also
 * reads back the last request the service logged, so tests can match the exact target sent. Each
 * test runs only if the demo process started, and tests that set a fault clear it afterwards.
 */
#include "RunnerFixture.h"

#include "service/runner/ReplyReader.h"
#include "support/DemoContext.h"
#include "support/DemoService.h"
#include "support/Utf8Text.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// The runner on the demo service, as the demo's site file sets it up.
struct DemoRunner : RunnerFixture {
    // Held by reference: the DemoService belongs to the test fixture and must outlive this runner.
    DemoService &demo;

    // The site and the institute code are set before InitPathsAndTemplates, which receives both
    // the folders and the site.
    explicit DemoRunner(DemoService &service) : demo(service) {
        site = demo.site();
        session.instituteCode = DemoService::defaultInstituteCode();
        Folders folders;
        folders.tempFolder = temp.path() + QLatin1Char('/');
        runner.InitPathsAndTemplates(folders, site);
    }

    bool signIn(const DemoService::Account &account) { return RunDemoSignIn(runner, account); }

    // Returns an empty object when nothing was logged, so reading a member gives an empty value.
    QJsonObject lastRequest() const {
        const QJsonArray all = demo.requests();
        return all.isEmpty() ? QJsonObject() : all.last().toObject();
    }
};

class DemoServiceRun : public ::testing::Test {
protected:
    // Stops each test with the service's error output when the demo process is not running.
    void SetUp() override { ASSERT_TRUE(demo.isRunning()) << demo.errorOutput().toStdString(); }
    DemoService demo;
};

TEST_F(DemoServiceRun, SignsInWithAnAwkwardPasswordAndReadsAList) {
    DemoRunner d(demo);
    ASSERT_TRUE(d.signIn(DemoService::specialPassword()));
    // The header file written at sign-in is split on LF or CR LF and must contain the redirect
    // location, compared without regard to case.
    const QStringList headers =
        QString::fromUtf8(RunnerFixture::readFile(d.runner.files().roleHeadersFile))
            .split(QRegularExpression(L("\r?\n")));
    EXPECT_TRUE(headers.contains(L("Location: /Orarend/TanariOrarend"), Qt::CaseInsensitive))
        << headers.join(L(" | ")).toStdString();

    const std::optional<Reply> reply =
        d.runner.run(Request::of(RequestId::reqTeacherList, L("Tanárok listája...")));
    ASSERT_TRUE(reply);
    ASSERT_TRUE(reply->root.isArray());
    EXPECT_FALSE(reply->root.toArray().isEmpty());
    EXPECT_TRUE(d.recorder.boxes.isEmpty());
    // The target must end with the filter and a '_=' value of ten digits followed by three zeros.
    EXPECT_TRUE(d.lastRequest()
                    .value(L("target"))
                    .toString()
                    .contains(QRegularExpression(L("filter\\[logic\\]=and&_=\\d{10}000$"))))
        << d.lastRequest().value(L("target")).toString().toStdString();
}

// A rejected password still comes back as a reply: the runner returns it without showing any box,
// and ErrorCode, read with "-" as the fallback, is not Ok.
TEST_F(DemoServiceRun, WrongPasswordIsTheServicesAnswerNotAFailedCheck) {
    DemoRunner d(demo);
    DemoService::Account account = DemoService::teacher();
    account.password = L("rossz");
    const std::optional<Reply> reply =
        d.runner.run(Request::of(RequestId::reqLoginCheck, L("Bejelentkezés..."),
                                 {{L("bbbb"), account.login}, {L("cccc"), account.password}}));
    ASSERT_TRUE(reply);
    EXPECT_NE(
        replyreader::MemberText(reply->root.toArray().at(0).toObject(), L("ErrorCode"), L("-")),
        L("Ok"));
    EXPECT_TRUE(d.recorder.boxes.isEmpty());
}

// For each broken reply the runner fails and shows one box with code Sy01001. The reply's start
// appears after the dashed line and is at most 2000 characters long. An HTML page must be shown as
// its title and text joined by CR, while for broken JSON the empty expected start accepts any
// non-empty text.
TEST_F(DemoServiceRun, BrokenRepliesShowTheirStartUnderTheCode) {
    struct Case {
        const char *fault;
        const char *shownStart;
    };
    // The error page is shown as its title and text, without markup.
    const Case cases[] = {{"html-error", "Hiba - e-Kréta\rHiba történt!\rA kérés feldolgozása"},
                          {"malformed-json", ""},
                          {"truncated-json", ""}};
    DemoRunner d(demo);
    ASSERT_TRUE(d.signIn(DemoService::classTeacher()));
    for (const Case &c : cases) {
        d.recorder.boxes.clear();
        ASSERT_TRUE(demo.setFault(L(c.fault), L("GetTeremList")));
        EXPECT_FALSE(d.runner.run(Request::of(RequestId::reqRoomList, L("Termek..."))));
        ASSERT_EQ(d.recorder.boxes.size(), 1) << c.fault;
        EXPECT_EQ(d.recorder.boxes[0].caption, L("Hibakód: Sy01001"));
        const QString lead = L("----------------------------------\r");
        const QString shown =
            d.recorder.boxes[0].text.mid(d.recorder.boxes[0].text.indexOf(lead) + lead.size());
        EXPECT_FALSE(shown.isEmpty()) << c.fault;
        EXPECT_LE(shown.size(), 2000);
        EXPECT_TRUE(shown.startsWith(L(c.shownStart))) << c.fault;
        // Only the HTML case checks that every tag has been removed.
        if (QByteArray(c.fault) == "html-error") {
            EXPECT_FALSE(shown.contains(QLatin1Char('<'))) << shown.toStdString();
        }
        // The fault is cleared inside the loop, so each case starts with only its own fault set.
        ASSERT_TRUE(demo.clearFault());
    }
    // Afterwards the same request reads well again.
    EXPECT_TRUE(d.runner.run(Request::of(RequestId::reqRoomList, L("Termek..."))));
}

// The values given as dddd and eeee appear inside the data parameter with unquoted keys, and the
// target ends with the same ten-digits-and-000 value.
TEST_F(DemoServiceRun, BareStudentDataArrivesWithoutQuotationMarks) {
    DemoRunner d(demo);
    ASSERT_TRUE(d.signIn(DemoService::classTeacher()));
    ASSERT_TRUE(d.runner.run(Request::of(RequestId::reqStudentBasics, L("Tanuló adatai..."),
                                         {{L("dddd"), L("1001")}, {L("eeee"), L("2002")}})));
    const QString target = d.lastRequest().value(L("target")).toString();
    EXPECT_TRUE(QRegularExpression(L("^/api/OsztalyTanuloiAdatokApi/GetTanuloiAlapadatokGrid\\?"
                                     "sort=&page=1&pageSize=100&group=&filter=&data="
                                     "\\{tanuloId:1001,osztalyCsoportId:2002\\}&_=\\d{10}000$"))
                    .match(target)
                    .hasMatch())
        << target.toStdString();
}

// The institute list needs no sign-in. At least one entry must carry the default institute code.
TEST_F(DemoServiceRun, InstituteDirectoryAnswersWithItsKey) {
    DemoRunner d(demo);
    const std::optional<Reply> reply =
        d.runner.run(Request::of(RequestId::reqInstituteList, L("Iskolák listájának lekérése")));
    ASSERT_TRUE(reply);
    ASSERT_TRUE(reply->root.isArray());
    bool found = false;
    for (const QJsonValue &institute : reply->root.toArray())
        found = found || institute.toObject().value(L("InstituteCode")).toString() ==
                             DemoService::defaultInstituteCode();
    EXPECT_TRUE(found);
}

// With the hang fault the service never answers. After emExit is set to 6, the run fails, the
// program end is called once, and a single box is shown.
TEST_F(DemoServiceRun, HungServiceEndsTheProgramAfterTheCountdown) {
    DemoRunner d(demo);
    ASSERT_TRUE(d.signIn(DemoService::classTeacher()));
    ASSERT_TRUE(demo.setFault(L("hang"), L("GetTanar")));
    d.emExit = 6;
    EXPECT_FALSE(d.runner.run(Request::of(RequestId::reqTeacherList, L("Tanárok listája..."))));
    EXPECT_EQ(d.programEnds, 1);
    ASSERT_EQ(d.recorder.boxes.size(), 1);
    EXPECT_EQ(d.recorder.boxes[0].caption, L("Hiba"));
    demo.clearFault();
}

} // namespace
