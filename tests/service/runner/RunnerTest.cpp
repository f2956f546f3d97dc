/*
 * Drives the Runner through whole request cycles with shell scripts set as its curl program. The
 * tests check the arguments curl receives, wait-window events, message boxes, the busy state,
 * countdown endings and the removal of temporary files. FakeCurl from the fixture answers or
 * hangs, while the local EndlessCurl keeps filling its output file to hit the reply-size limits;
 * SmallLimits makes those limits small enough to pass within milliseconds. CheckReply, the
 * replyreader functions and MemberText are also checked on their own, against files written
 * straight into the runner's temporary folder.
 */
#include "RunnerFixture.h"

#include "service/catalogue/CommandLineSplitter.h"
#include "service/runner/ErrorCodes.h"
#include "service/runner/ReplyFailure.h"
#include "service/runner/ReplyReader.h"
#include "service/runner/TextStamps.h"
#include "support/Utf8Text.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

namespace {

// Returns only the permission bits, for example 0600, or -1 when stat fails, so a missing file
// never matches an expected mode.
int modeOf(const QString &path) {
    struct stat st {};
    if (stat(QFile::encodeName(path).constData(), &st) != 0)
        return -1;
    return int(st.st_mode & 0777);
}

TEST(Runner, RunsTheWholeCycleAndParsesTheWrappedReply) {
    RunnerFixture f;
    FakeCurl curl;
    f.runner.setCurlProgram(curl.path);
    curl.setReply(R"({"Data":[{"Tantargy":"Matematika"}],"Total":1})");
    bool busyWhenShown = false;

    Request request = Request::of(RequestId::reqHomework, L("Házi feladatok listája..."));
    // A zero-delay timer can only fire while run is processing events, so it samples the busy flag
    // in the middle of the cycle.
    QTimer::singleShot(0, [&] { busyWhenShown = f.runner.busyFlag(); });
    const std::optional<Reply> reply = f.runner.run(request);
    ASSERT_TRUE(reply);

    EXPECT_TRUE(busyWhenShown);
    EXPECT_FALSE(f.runner.busyFlag());
    // The reply is an object but is parsed as an array: the runner wraps it in brackets, and the
    // object is its first element.
    ASSERT_TRUE(reply->root.isArray());
    EXPECT_EQ(reply->root.toArray().at(0).toObject().value(L("Total")).toInt(), 1);

    const QStringList args = curl.arguments();
    // The order is fixed: size limit, user agent and output file first, the URL last.
    ASSERT_GE(args.size(), 8);
    EXPECT_EQ(args.at(0), L("--max-filesize"));
    EXPECT_EQ(args.at(1), QString::number(ReplyLimits{}.json));
    EXPECT_EQ(args.at(2), L("--user-agent"));
    // userAgentOption is a whole option string. Splitting it and taking item 1 gives the value
    // that follows --user-agent.
    EXPECT_EQ(args.at(3), SplitCommandLine(f.runner.userAgentOption()).at(1));
    EXPECT_EQ(args.at(4), L("-o"));
    EXPECT_EQ(args.at(5), f.runner.files().replyFile);
    // Braces in the data parameter reach curl escaped with a backslash, and the _= parameter is
    // left empty for this request.
    EXPECT_EQ(
        args.last(),
        L("https://demo.e-kreta.hu/api/TanuloHaziFeladatApi/GetTanulotHaziFeladatGrid?sort="
          "HaziFeladatHatarido-asc&page=1&pageSize=100&group=&filter=&data=\\{"
          "\"RegiHaziFeladatokElrejtese\":true,\"ElkeszitettHaziFeladatokElrejtese\":true\\}&_="));

    // The first event shows the task title with the default note. A later note marks the reply
    // having come, and the window is hidden last.
    EXPECT_EQ(f.wait.events.first(), L("show:Házi feladatok listája...|Kérem, várjon..."));
    EXPECT_TRUE(f.wait.events.contains(L("note:Mindjárt kész!")));
    EXPECT_EQ(f.wait.events.last(), L("hide"));
    EXPECT_TRUE(f.recorder.boxes.isEmpty());
    EXPECT_EQ(f.programEnds, 0);
    // What curl writes in the temporary folder is the user's alone.
    EXPECT_EQ(modeOf(f.runner.files().replyFile), 0600);
}

TEST(Runner, StampedRequestsEndInThirteenDigits) {
    RunnerFixture f;
    FakeCurl curl;
    f.runner.setCurlProgram(curl.path);
    curl.setReply(R"j([{"Value":"1","Text":"Kiss Anna (KA)"}])j");
    // Stamps taken with MakeStamp before and after run bracket the one in the URL, so the range
    // check uses the same clock and granularity.
    const qint64 before = textstamps::MakeStamp().toLongLong();
    const std::optional<Reply> reply =
        f.runner.run(Request::of(RequestId::reqTeacherList, L("Tanárok listája...")));
    ASSERT_TRUE(reply);
    const qint64 after = textstamps::MakeStamp().toLongLong();

    // In the source, \\\\\\[ becomes the regex \\\[, which matches a literal backslash and
    // bracket. The URL must therefore carry filter\[logic\] and end in a 13-digit stamp.
    const QRegularExpressionMatch m =
        QRegularExpression(
            L("^.*/api/ComboBoxHelperApi/GetTanar\\?filter\\\\\\[logic\\\\\\]=and&_=(\\d{13})$"))
            .match(curl.arguments().last());
    ASSERT_TRUE(m.hasMatch()) << curl.arguments().last().toStdString();
    EXPECT_TRUE(m.captured(1).endsWith(L("000")));
    EXPECT_GE(m.captured(1).toLongLong(), before);
    EXPECT_LE(m.captured(1).toLongLong(), after);
    EXPECT_TRUE(reply->root.isArray());
}

TEST(Runner, StaleReplyIsDeletedBeforeCurlRuns) {
    RunnerFixture f;
    FakeCurl curl; // answers nothing and ends, as on a refused connection
    f.runner.setCurlProgram(curl.path);
    // A reply from an earlier request is left in place. The runner must delete it so it cannot be
    // read as this request's answer.
    RunnerFixture::writeFile(f.runner.files().replyFile, "[\"stale\"]");

    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(f.runner.run(Request::of(RequestId::reqRoomList, L("Termek..."))));
    // Curl has ended without a reply: no waiting for a file that cannot come.
    EXPECT_LT(clock.elapsed(), 5000);
    // The script did run, and its exit with 7 without writing leaves no reply file behind.
    EXPECT_TRUE(curl.ran());
    EXPECT_FALSE(QFile::exists(f.runner.files().replyFile));
    ASSERT_EQ(f.recorder.boxes.size(), 1);
    // A failed JSON request reports under the Sy01001 error code.
    EXPECT_EQ(f.recorder.boxes[0].caption, L("Hibakód: Sy01001"));
    // Curl's exit code 7 says that no connection was made: the box says so, not "wrong data".
    EXPECT_EQ(f.recorder.boxes[0].text, replyfailure::UnreachableText(QString(), 7));
    EXPECT_EQ(f.programEnds, 0);
    EXPECT_FALSE(f.runner.busyFlag());
}

TEST(Runner, SignInNameAndPasswordTravelOnlyInAPrivateBodyFile) {
    struct Case {
        const char *name;
        const char *password;
        const char *body;
    };
    // The cases cover plain ASCII, quotes and backslashes, and UTF-8 with a tab and a newline. All
    // must appear JSON-escaped in the body, as the expected strings show.
    const Case cases[] = {
        {"kiss.anna", "titok",
         R"({"UserName":"kiss.anna","Password":"titok","ReCaptchaIsEnabled":false})"},
        {"a\"b\\c cccc", "p\"w\\d bbbb aaaa",
         R"({"UserName":"a\"b\\c cccc","Password":"p\"w\\d bbbb aaaa","ReCaptchaIsEnabled":false})"},
        {"Ismeretlen", "\xc3\xa1rv\xc3\xadz\ttab\nsor",
         "{\"UserName\":\"Ismeretlen\",\"Password\":\"\xc3\xa1rv\xc3\xadz\\ttab\\nsor\","
         "\"ReCaptchaIsEnabled\":false}"},
    };
    for (const Case &c : cases) {
        RunnerFixture f;
        FakeCurl curl;
        f.runner.setCurlProgram(curl.path);
        curl.setReply(R"({"ErrorCode":"Ok"})");
        Request request = Request::of(RequestId::reqLoginCheck, L("Bejelentkezés a rendszerbe..."),
                                      {{L("bbbb"), L(c.name)}, {L("cccc"), L(c.password)}});
        const std::optional<Reply> reply = f.runner.run(request);
        ASSERT_TRUE(reply) << c.name;
        EXPECT_EQ(curl.body(), QByteArray(c.body));
        // The body file already had mode 600 when the script copied it.
        EXPECT_EQ(curl.bodyMode(), QByteArray("600"));
        const QStringList args = curl.arguments();
        const qsizetype at = args.indexOf(L("--data-binary"));
        ASSERT_GE(at, 0);
        EXPECT_EQ(args.at(at + 1), QLatin1Char('@') + f.runner.files().loginBodyFile);
        // Neither value may appear in any curl argument, nor in the command line the runner keeps.
        for (const QString &arg : args) {
            EXPECT_FALSE(arg.contains(L(c.password))) << arg.toStdString();
            EXPECT_FALSE(arg.contains(L(c.name))) << arg.toStdString();
        }
        EXPECT_FALSE(f.runner.commandLine().contains(L(c.password)));
        // The body file is gone by the time run returns here.
        EXPECT_FALSE(QFile::exists(f.runner.files().loginBodyFile));
        EXPECT_EQ(reply->root.toArray().at(0).toObject().value(L("ErrorCode")).toString(), L("Ok"));
    }
}

TEST(Runner, SignInBodyLivesUntilCurlHasEndedHoweverShortTheWait) {
    // With a countdown below 4 the runner stops waiting for curl at once; the body file must
    // still be there when a slow curl gets round to reading it.
    for (const int emExit : {3, 60}) {
        SCOPED_TRACE(emExit);
        RunnerFixture f;
        FakeCurl curl;
        f.runner.setCurlProgram(curl.path);
        f.emExit = emExit;
        // The script sleeps 0.3 s before reading its arguments and copying the body, so it reads
        // late.
        curl.setBodyDelay(L("0.3"));
        curl.setReply(R"({"ErrorCode":"Ok"})");
        Request request = Request::of(RequestId::reqLoginCheck, L("Bejelentkezés a rendszerbe..."),
                                      {{L("bbbb"), L("kiss.anna")}, {L("cccc"), L("titok")}});
        EXPECT_TRUE(f.runner.run(request));
        QElapsedTimer clock;
        clock.start();
        // Polls for up to 3 s, processing events, until the runner deletes the body file after
        // curl ends.
        while (QFile::exists(f.runner.files().loginBodyFile) && clock.elapsed() < 3000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        EXPECT_EQ(curl.body(),
                  QByteArray(
                      R"({"UserName":"kiss.anna","Password":"titok","ReCaptchaIsEnabled":false})"));
        // Gone once curl has ended.
        EXPECT_FALSE(QFile::exists(f.runner.files().loginBodyFile));
    }
}

TEST(Runner, RefusedInstituteCodeSendsNothing) {
    RunnerFixture f;
    FakeCurl curl;
    f.runner.setCurlProgram(curl.path);
    // A code containing a separator and ".." is refused before curl starts or the wait window
    // opens.
    f.session.instituteCode = L("demo/../x");
    EXPECT_FALSE(f.runner.run(Request::of(RequestId::reqLayoutInfo, L("Adatok..."))));
    EXPECT_FALSE(curl.ran());
    ASSERT_EQ(f.recorder.boxes.size(), 1);
    EXPECT_EQ(f.recorder.boxes[0].caption, L("Hibakód: Sy01001"));
    // No wait events: the refusal comes before any show.
    EXPECT_TRUE(f.wait.events.isEmpty());
    EXPECT_FALSE(f.runner.busyFlag());
}

TEST(Runner, MissingCurlIsReportedAndTheCommandEnds) {
    {
        RunnerFixture f;
        // The box is read with the wait window gone and no countdown left to end the program.
        struct BoxOverWait : MessageBackend {
            RunnerFixture *fixture = nullptr;
            QList<bool> waitVisible;
            QList<bool> countdownRunning;
            // Captures the wait-window and countdown state when the box appears, then passes the
            // box on to the recorder.
            void show(Icon icon, const QString &caption, const QString &text) override {
                waitVisible.append(fixture->wait.visible);
                countdownRunning.append(fixture->runner.countdownRunning());
                fixture->recorder.show(icon, caption, text);
            }
            bool ask(const QString &caption, const QString &text) override {
                return fixture->recorder.ask(caption, text);
            }
        } boxes;
        boxes.fixture = &f;
        f.messages.setBackend(&boxes);
        f.emExit = 6; // three seconds
        f.runner.setCurlProgram(f.temp.path() + L("/no-such-curl"));
        EXPECT_FALSE(f.runner.run(Request::of(RequestId::reqRoomList, L("Termek..."))));
        ASSERT_EQ(f.recorder.boxes.size(), 1);
        EXPECT_TRUE(f.recorder.boxes[0].text.startsWith(L("A curl program nem indítható el.")))
            << f.recorder.boxes[0].text.toStdString();
        EXPECT_EQ(boxes.waitVisible, QList<bool>{false});
        EXPECT_EQ(boxes.countdownRunning, QList<bool>{false});
        EXPECT_EQ(f.wait.events.last(), L("hide"));
        EXPECT_FALSE(f.runner.busyFlag());
        // Waiting past the three-second countdown checks that none was left running to end the
        // program or show a second box.
        QTest::qWait(3500);
        EXPECT_EQ(f.programEnds, 0);
        EXPECT_EQ(f.recorder.boxes.size(), 1);
    }
    {
        // Not on the search path at all.
        RunnerFixture f;
        QTemporaryDir empty;
        const QByteArray savedPath = qgetenv("PATH");
        // PATH points at an empty folder, so FindCurl finds nothing. It is restored before the
        // checks below, so a failing check cannot leave it changed.
        qputenv("PATH", QFile::encodeName(empty.path()));
        EXPECT_TRUE(Runner::FindCurl().isEmpty());
        const bool ran =
            f.runner.run(Request::of(RequestId::reqRoomList, L("Termek..."))).has_value();
        qputenv("PATH", savedPath);
        EXPECT_FALSE(ran);
        ASSERT_EQ(f.recorder.boxes.size(), 1);
        EXPECT_TRUE(f.recorder.boxes[0].text.contains(L("curl")));
    }
}

TEST(Runner, HungRequestEndsTheProgramWhenTheCountdownRunsOut) {
    RunnerFixture f;
    FakeCurl curl;
    curl.setHang();
    f.runner.setCurlProgram(curl.path);
    f.emExit = 6;
    EXPECT_FALSE(f.runner.run(Request::of(RequestId::reqRoomList, L("Termek..."))));

    // The countdown ran out, so the program end was called once and the fixed communication-error
    // box was shown.
    EXPECT_EQ(f.programEnds, 1);
    ASSERT_EQ(f.recorder.boxes.size(), 1);
    EXPECT_EQ(f.recorder.boxes[0].caption, L("Hiba"));
    EXPECT_EQ(f.recorder.boxes[0].text,
              L("Úgy tűnik, hogy valamilyen kommunikációs hiba lépett fel a program futtatásá "
                "során! Adatvesztés elkerülése végett a program leáll!\r\r     Sajnálom"));
    // Three ticks waiting for curl (6, 5, 4 shown), then the reply wait until 0.
    const QStringList expected{L("show:Termek...|Kérem, várjon..."),
                               L("count:6"),
                               L("count:5"),
                               L("count:4"),
                               L("show:Termek...|Kérem, várjon..."),
                               L("count:3"),
                               L("count:2"),
                               L("count:1"),
                               L("hide")};
    // The count starts at emExit. At 4 the runner stops waiting for curl and shows the window
    // again, then counts down to 1 and hides.
    EXPECT_EQ(f.wait.events, expected);
    EXPECT_GT(f.wait.barMoves, 0);
    // Curl was stopped.
    ASSERT_GT(curl.pid(), 0);
    // Signal 0 only tests whether the PID exists, so a nonzero result means the hung script was
    // stopped.
    EXPECT_NE(::kill(pid_t(curl.pid()), 0), 0);
    EXPECT_FALSE(f.runner.busyFlag());
}

TEST(Runner, GivesUpOnCurlButTakesALateReply) {
    RunnerFixture f;
    FakeCurl curl;
    // The reply lands at about 1.7 s. That is after the runner gives up on curl but before the
    // emergency end, so it must still be taken.
    curl.setDelay(L("1.7"));
    curl.setReply(R"({"cnt":3})");
    curl.setHang(); // keeps running after writing its reply
    f.runner.setCurlProgram(curl.path);
    f.emExit = 6; // gives up on curl after 1.5 s, emergency at 3 s
    const std::optional<Reply> reply =
        f.runner.run(Request::of(RequestId::reqMessagesRecheck, L("Levelek...")));
    ASSERT_TRUE(reply);
    EXPECT_EQ(f.programEnds, 0);
    EXPECT_TRUE(f.recorder.boxes.isEmpty());
    EXPECT_EQ(reply->root.toArray().at(0).toObject().value(L("cnt")).toInt(), 3);
    EXPECT_TRUE(f.wait.events.contains(L("note:Mindjárt kész!")));
    // The countdown never reached 1, so the late reply ended the wait.
    EXPECT_FALSE(f.wait.events.contains(L("count:1")));
}

TEST(Runner, SecondCycleIsRefusedWhileOneRuns) {
    RunnerFixture f;
    FakeCurl curl;
    curl.setDelay(L("0.5"));
    curl.setReply("[]");
    f.runner.setCurlProgram(curl.path);
    bool secondStarted = true;
    bool busyInside = false;
    // At 150 ms curl is still in its 0.5 s delay, so this nested run from inside the first cycle
    // must be refused.
    QTimer::singleShot(150, [&] {
        busyInside = f.runner.busyFlag();
        secondStarted = f.runner.run(Request::of(RequestId::reqRemainingTime)).has_value();
    });
    EXPECT_TRUE(f.runner.run(Request::of(RequestId::reqTeacherList, L("Tanárok listája..."))));
    EXPECT_TRUE(busyInside);
    EXPECT_FALSE(secondStarted);
    // Only the first cycle started the script.
    EXPECT_EQ(curl.calls(), 1);
    EXPECT_FALSE(f.runner.busyFlag());

    // A hold keeps the state across the caller's own reading of the reply.
    {
        // The hold sets the busy state for its scope, so even a request made outside any cycle is
        // refused.
        Runner::BusyHold hold(f.runner);
        EXPECT_TRUE(f.runner.busyFlag());
        EXPECT_FALSE(f.runner.run(Request::of(RequestId::reqRemainingTime)));
    }
    EXPECT_FALSE(f.runner.busyFlag());
    EXPECT_EQ(curl.calls(), 1);
}

TEST(Runner, KeepAliveWritesItsOwnFileWithoutUserAgent) {
    RunnerFixture f;
    FakeCurl curl;
    curl.setReply("1500\r\n");
    f.runner.setCurlProgram(curl.path);
    // Keep-alive writes to its own file, so the earlier request's reply must survive untouched.
    RunnerFixture::writeFile(f.runner.files().replyFile, "[42]");
    ASSERT_TRUE(f.runner.run(Request::of(RequestId::reqRemainingTime)));
    EXPECT_EQ(RunnerFixture::readFile(f.runner.files().keepAliveFile), QByteArray("1500\r\n"));
    // The reply of the request before is still there to be read.
    EXPECT_EQ(RunnerFixture::readFile(f.runner.files().replyFile), QByteArray("[42]"));
    // No --user-agent: -o follows the keep-alive size limit directly.
    EXPECT_EQ(
        curl.arguments().mid(0, 3),
        QStringList({L("--max-filesize"), QString::number(ReplyLimits{}.keepAlive), L("-o")}));
    // Keep-alive runs without showing the wait window.
    EXPECT_TRUE(f.wait.events.isEmpty());
}

TEST(Runner, HungKeepAliveIsStoppedWithoutEndingTheProgram) {
    // No wait window and no countdown: the runner stops curl itself where the countdown
    // would have given up, so the busy state cannot stay set for good.
    RunnerFixture f;
    FakeCurl curl;
    curl.setHang();
    f.runner.setCurlProgram(curl.path);
    f.emExit = 6;
    QElapsedTimer clock;
    clock.start();
    f.runner.run(Request::of(RequestId::reqRemainingTime));
    // Between about 1.4 and 2.9 s: the runner stops curl near where the countdown would give up on
    // it, well before the emergency end.
    EXPECT_GE(clock.elapsed(), 1400);
    EXPECT_LT(clock.elapsed(), 2900);
    EXPECT_FALSE(f.runner.busyFlag());
    EXPECT_EQ(f.programEnds, 0);
    EXPECT_TRUE(f.recorder.boxes.isEmpty());
    ASSERT_GT(curl.pid(), 0);
    QElapsedTimer reaped;
    reaped.start();
    // The process may outlive the stop briefly, so the check polls for up to 2 s while processing
    // events.
    while (::kill(pid_t(curl.pid()), 0) == 0 && reaped.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_NE(::kill(pid_t(curl.pid()), 0), 0);
}

TEST(Runner, CheckReplyParsesOrShowsTheStartOfTheReply) {
    // A page with 3000 x's in its body. The box shows its text, not its markup, cut to the first
    // 2000 characters.
    const QString html = L("<!DOCTYPE html>\r\n<html><body>") + QString(3000, QLatin1Char('x')) +
                         L("</body></html>\r\n");
    // A page is shown as its text, not its markup.
    const QString htmlShown(2000, QLatin1Char('x'));
    struct Case {
        const char *name;
        QByteArray reply;
        QString prefix, suffix;
        bool ok;
        QJsonValue root;
        QString shown; // the start of the reply in the box
    };
    // prefix and suffix wrap the reply before parsing: "{}" with "[" and "]" becomes an array
    // holding one empty object. CRLF line ends inside a value's JSON are joined. Two values, a
    // truncated object or an empty file all fail and show their start.
    const Case cases[] = {
        {"object wrapped", "{}", L("["), L("]"), true, QJsonArray{QJsonObject{}}, {}},
        {"array plain",
         "[{\"Value\":\"7\",\"Text\":\"9.a\"}]\n",
         {},
         {},
         true,
         QJsonArray{QJsonObject{{L("Value"), L("7")}, {L("Text"), L("9.a")}}},
         {}},
        {"lines joined",
         "{\"a\":\r\n\"\xc3\xa9kezet\"\r\n}",
         L("["),
         L("]"),
         true,
         QJsonArray{QJsonObject{{L("a"), L("ékezet")}}},
         {}},
        {"html page", html.toUtf8(), L("["), L("]"), false, {}, htmlShown},
        {"two values", "{} {}", {}, {}, false, {}, L("{} {}")},
        {"truncated", "{\"Data\":[1,2", L("["), L("]"), false, {}, L("{\"Data\":[1,2")},
        {"empty", "", {}, {}, false, {}, {}},
    };
    for (const Case &c : cases) {
        RunnerFixture f;
        RunnerFixture::writeFile(f.runner.files().replyFile, c.reply);
        // The error code passed in becomes the box caption, as "Hibakód: Ta01001".
        const std::optional<Reply> reply =
            f.runner.CheckReply(errorcode::Ta01001, c.prefix, c.suffix);
        EXPECT_EQ(reply.has_value(), c.ok) << c.name;
        if (c.ok) {
            EXPECT_EQ(reply->root, c.root) << c.name;
            EXPECT_TRUE(f.recorder.boxes.isEmpty()) << c.name;
            continue;
        }
        ASSERT_EQ(f.recorder.boxes.size(), 1) << c.name;
        EXPECT_EQ(f.recorder.boxes[0].caption, L("Hibakód: Ta01001"));
        // The box text is a fixed heading, a dashed rule and then the start of the reply.
        EXPECT_EQ(f.recorder.boxes[0].text,
                  L("Nem a megfelelő adat érkezett a szerverről!\rItt olvashatja az elejét:\r"
                    "----------------------------------\r") +
                      c.shown)
            << c.name;
    }
}

// A stand-in for curl that writes the file after its "-o" (or the flag named in its folder's
// "flag" file) piece by piece without end, as a service sending a reply in chunks does:
// only a kill ends it. With an "announced" file it is curl refusing a reply whose
// length is over --max-filesize: nothing written, exit code 63.
class EndlessCurl {
public:
    // The script records its PID and exits with 63 at once when announced exists. Otherwise it
    // takes the value after the chosen flag and writes 64 KiB blocks of zero bytes into it every 5
    // ms until killed, about 12.8 MB a second.
    EndlessCurl() {
        path = dir.filePath(QStringLiteral("curl"));
        RunnerFixture::writeFile(
            path,
            QStringLiteral("#!/bin/sh\n"
                           "D='%1'\n"
                           "echo $$ > \"$D/pid\"\n"
                           "if [ -f \"$D/announced\" ]; then exit 63; fi\n"
                           "flag=-o; [ -f \"$D/flag\" ] && flag=$(cat \"$D/flag\")\n"
                           "out=''; prev=''\n"
                           "for a in \"$@\"; do [ \"$prev\" = \"$flag\" ] && out=\"$a\";"
                           " prev=\"$a\"; done\n"
                           "while :; do head -c 65536 /dev/zero; sleep 0.005; done > \"$out\"\n")
                .arg(dir.path())
                .toUtf8());
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                        QFileDevice::ExeOwner);
    }
    void writeInto(const char *flag) {
        RunnerFixture::writeFile(dir.filePath(QStringLiteral("flag")), flag);
    }
    void announceTheLength() {
        RunnerFixture::writeFile(dir.filePath(QStringLiteral("announced")), QByteArray());
    }
    qint64 pid() const {
        return RunnerFixture::readFile(dir.filePath(QStringLiteral("pid"))).trimmed().toLongLong();
    }

    QTemporaryDir dir;
    QString path;
};

// At 64 KiB per chunk, even the largest limit, 320 KiB, is passed after five chunks, about 25 ms
// of writing.
ReplyLimits SmallLimits() {
    ReplyLimits limits;
    limits.json = 256 * 1024;
    limits.page = 192 * 1024;
    limits.keepAlive = 1000;
    limits.document = 320 * 1024;
    limits.updateText = 100;
    return limits;
}

TEST(Runner, EachKindOfReplyGoesToCurlWithItsOwnLimit) {
    const ReplyLimits limits = SmallLimits();
    const struct {
        RequestId id;
        qint64 limit;
    } cases[] = {
        {RequestId::reqTeacherList, limits.json},
        {RequestId::reqLoginCheck, limits.json},
        {RequestId::reqInstituteList, limits.json},
        {RequestId::reqRoleChooser, limits.page},
        {RequestId::reqTeacherTimetablePage, limits.page},
        {RequestId::reqNoticeBoardPage, limits.page},
        {RequestId::reqRemainingTime, limits.keepAlive},
        {RequestId::reqTeacherGradesBook, limits.document},
        {RequestId::reqProgressLogBook, limits.document},
        {RequestId::reqClassYearStats, limits.document},
    };
    for (const auto &c : cases) {
        // The catalogue name only labels failures.
        const QString name = RequestCatalogue::row(c.id).name;
        RunnerFixture f;
        FakeCurl curl;
        f.runner.setCurlProgram(curl.path);
        f.runner.setReplyLimits(limits);
        curl.setReply("[]");
        Request request = Request::of(c.id);
        // With checkReply off, the result does not depend on how each kind of reply would be
        // checked; only the curl arguments are compared.
        request.checkReply = false;
        ASSERT_TRUE(f.runner.run(request)) << name.toStdString();
        // Each request kind is mapped to its own field of the limits: JSON, page, keep-alive or
        // document.
        EXPECT_EQ(curl.arguments().mid(0, 2),
                  QStringList({L("--max-filesize"), QString::number(c.limit)}))
            << name.toStdString();
        // A reply within its limit leaves the oversize flag clear.
        EXPECT_FALSE(f.runner.lastReplyOversized()) << name.toStdString();
    }
}

TEST(Runner, AReplyPastItsLimitIsStoppedAtOnceDeletedAndNamed) {
    const ReplyLimits limits = SmallLimits();
    struct Case {
        const char *name;
        RequestId id;
        const char *flag; // the option whose file curl fills
        bool announced;   // the reply said its length, so curl refused it itself
        ReplyKind kind;
        const char *caption;
    };
    // JSON requests report under Sy01001 and the others under a general caption. The role
    // chooser's reply is the headers file written with -D, so the limit must watch that file, not
    // only the -o one.
    const Case cases[] = {
        {"JSON without end", RequestId::reqTeacherList, "-o", false, ReplyKind::Json,
         "Hibakód: Sy01001"},
        {"JSON announced", RequestId::reqTeacherList, "-o", true, ReplyKind::Json,
         "Hibakód: Sy01001"},
        {"page without end", RequestId::reqTeacherTimetablePage, "-o", false, ReplyKind::Page,
         "Hiba történt!"},
        {"role headers without end", RequestId::reqRoleChooser, "-D", false, ReplyKind::Page,
         "Hiba történt!"},
        {"keep-alive without end", RequestId::reqRemainingTime, "-o", false, ReplyKind::KeepAlive,
         "Hiba történt!"},
        {"workbook without end", RequestId::reqTeacherGradesBook, "-o", false, ReplyKind::Document,
         "Hiba történt!"},
    };
    for (const Case &c : cases) {
        RunnerFixture f;
        EndlessCurl curl;
        curl.writeInto(c.flag);
        if (c.announced)
            curl.announceTheLength();
        f.runner.setCurlProgram(curl.path);
        f.runner.setReplyLimits(limits);
        // emExit 20 makes the countdown much longer than the 5 s bound checked below, so only the
        // size watch can end the run that fast.
        f.emExit = 20;
        QElapsedTimer clock;
        clock.start();
        const std::optional<Reply> reply = f.runner.run(Request::of(c.id, L("Letöltés...")));
        EXPECT_FALSE(reply) << c.name;
        EXPECT_TRUE(f.runner.lastReplyOversized()) << c.name;
        // Long before the countdown would have ended it.
        EXPECT_LT(clock.elapsed(), 5000) << c.name;
        EXPECT_EQ(f.programEnds, 0) << c.name;
        EXPECT_FALSE(f.runner.busyFlag()) << c.name;
        // After an oversize stop the countdown is stopped and the window hidden before the box.
        EXPECT_FALSE(f.runner.countdownRunning()) << c.name;
        EXPECT_FALSE(f.wait.visible) << c.name;
        ASSERT_EQ(f.recorder.boxes.size(), 1) << c.name;
        EXPECT_EQ(f.recorder.boxes[0].icon, MessageBackend::Icon::Error) << c.name;
        EXPECT_EQ(f.recorder.boxes[0].caption, L(c.caption)) << c.name;
        // The text names the kind of reply and the limit it broke, taken from limits.of(kind).
        EXPECT_EQ(f.recorder.boxes[0].text, ReplyTooLargeText(c.kind, limits.of(c.kind))) << c.name;
        // Nothing of it is left behind, and curl is gone.
        for (const QString &file : {f.runner.files().replyFile, f.runner.files().keepAliveFile,
                                    f.runner.files().roleHeadersFile})
            EXPECT_FALSE(QFile::exists(file)) << c.name << ": " << file.toStdString();
        ASSERT_GT(curl.pid(), 0) << c.name;
        QElapsedTimer reaped;
        reaped.start();
        while (::kill(pid_t(curl.pid()), 0) == 0 && reaped.elapsed() < 2000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        EXPECT_NE(::kill(pid_t(curl.pid()), 0), 0) << c.name;
    }
}

TEST(Runner, AQuietRequestPastItsLimitShowsNoBoxButSaysSo) {
    RunnerFixture f;
    EndlessCurl curl;
    f.runner.setCurlProgram(curl.path);
    f.runner.setReplyLimits(SmallLimits());
    Request request = Request::of(RequestId::reqRemainingTime);
    // With reportOversize false there is no box, but the oversize is still recorded and the
    // partial file deleted.
    request.reportOversize = false;
    EXPECT_FALSE(f.runner.run(request));
    EXPECT_TRUE(f.runner.lastReplyOversized());
    EXPECT_TRUE(f.recorder.boxes.isEmpty());
    EXPECT_FALSE(QFile::exists(f.runner.files().keepAliveFile));
}

TEST(Runner, ACheckedReplyOverTheLimitIsNamedAndDeletedUnread) {
    RunnerFixture f;
    ReplyLimits limits;
    limits.json = 1000;
    f.runner.setReplyLimits(limits);
    for (const qint64 size : {qint64(1000), qint64(1001)}) {
        // Boxes are cleared so each size is judged by its own box.
        f.recorder.boxes.clear();
        // A valid reply either way, so only its size decides.
        RunnerFixture::writeFile(f.runner.files().replyFile,
                                 "[\"" + QByteArray(size - 4, 'a') + "\"]");
        const std::optional<Reply> reply = f.runner.CheckReply(errorcode::Ta01001);
        EXPECT_EQ(reply.has_value(), size <= limits.json) << size;
        if (reply)
            continue;
        ASSERT_EQ(f.recorder.boxes.size(), 1);
        EXPECT_EQ(f.recorder.boxes[0].caption, L("Hibakód: Ta01001"));
        EXPECT_EQ(f.recorder.boxes[0].text, ReplyTooLargeText(ReplyKind::Json, 1000));
        // The oversized reply is deleted without being parsed.
        EXPECT_FALSE(QFile::exists(f.runner.files().replyFile));
    }
}

TEST(ReplyReader, ReadsNoFurtherThanItsBound) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("reply"));
    // 200 KiB of digits without a line end, a marker across the first two 64 KiB pieces and
    // one past the bound.
    QByteArray text(200 * 1024, '1');
    // MARKER starts 3 bytes before the 64 KiB point, so a reader working in 64 KiB pieces must
    // look across the join to find it.
    text.replace(64 * 1024 - 3, 6, "MARKER");
    text.replace(150 * 1024, 5, "LATER");
    RunnerFixture::writeFile(path, text);

    // There is no line end, yet FirstLine still returns at most 256 bytes instead of reading on.
    const std::optional<QByteArray> line = replyreader::FirstLine(path, 256);
    ASSERT_TRUE(line);
    EXPECT_LE(line->size(), 256);
    EXPECT_TRUE(line->startsWith("1111"));
    EXPECT_EQ(replyreader::ReadPrefix(path, 1000), text.left(1000));
    EXPECT_TRUE(replyreader::FileContains(path, "MARKER", 100 * 1024));
    EXPECT_FALSE(replyreader::FileContains(path, "LATER", 100 * 1024));
    // The bound counts bytes from the start. LATER ends at 150 KiB + 5, so that bound finds it and
    // one byte less does not.
    EXPECT_TRUE(replyreader::FileContains(path, "LATER", 150 * 1024 + 5));
    EXPECT_FALSE(replyreader::FileContains(path, "LATER", 150 * 1024 + 4));
    // LoadLines refuses a file one byte over its bound and accepts one of exactly the bound.
    EXPECT_FALSE(replyreader::LoadLines(path, text.size() - 1));
    const std::optional<QStringList> lines = replyreader::LoadLines(path, text.size());
    ASSERT_TRUE(lines);
    EXPECT_EQ(lines->size(), 1);

    RunnerFixture::writeFile(path, "1500\r\n2000\r\n");
    // The CRLF is dropped, and a missing file gives no value.
    EXPECT_EQ(replyreader::FirstLine(path, 256), QByteArray("1500"));
    EXPECT_FALSE(replyreader::FirstLine(dir.filePath(QStringLiteral("missing")), 256));
}

TEST(Runner, ReplyMembersAreReadAsText) {
    const QJsonObject item{
        {L("s"), L("Kiss Anna")}, {L("i"), 7399},         {L("d"), 4.5},
        {L("t"), true},           {L("n"), QJsonValue()}, {L("o"), QJsonObject{{L("x"), 1}}}};
    // Strings, numbers and booleans become text, with 4.5 kept as "4.5". Null, objects and missing
    // members all give the fallback.
    const std::pair<const char *, const char *> cases[] = {
        {"s", "Kiss Anna"}, {"i", "7399"}, {"d", "4.5"},     {"t", "true"},
        {"n", "-"},         {"o", "-"},    {"missing", "-"},
    };
    for (const auto &[name, expected] : cases)
        EXPECT_EQ(replyreader::MemberText(item, L(name), L("-")), L(expected)) << name;
}

} // namespace
