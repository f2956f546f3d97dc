/*
 * Checks the update logic: version ordering, reading the published version text, building the
 * update addresses and the updater's parameter, the steps run when the program closes, the
 * help-menu items, and starting the updater program. RecordingEnvironment stands between the
 * update steps and the outside world: it reports a scripted Shift state and published text and
 * records every page opened, download asked for and program started, so CloseTimeUpdate,
 * OpenUpdatePage and ShowUpdateInfo run without a network. The last two tests use
 * SystemUpdateEnvironment to start a real process and to download from the demo service.
 */
#include "update/UpdateCheck.h"
#include "base/Messages.h"
#include "base/Settings.h"
#include "support/DemoService.h"
#include "support/MessageRecorder.h"
#include "support/Utf8Text.h"
#include "update/VersionOrder.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Records what the update steps ask of the outside world.
struct RecordingEnvironment : UpdateEnvironment {
    bool shift = false;
    // nullopt plays a download that got no answer.
    std::optional<QString> published;
    QStringList pages;
    QStringList downloads;
    QStringList starts; // program + " " + parameter

    // Lets a case force the Shift path of CloseTimeUpdate.
    bool shiftDown() override { return shift; }
    void openPage(const QString &url) override { pages << url; }
    std::optional<QString> download(const QString &url) override {
        downloads << url;
        return published;
    }
    void startProgram(const QString &program, const QString &parameter) override {
        starts << program + QLatin1Char(' ') + parameter;
    }
};

// Has a trailing slash; AddressesAndFreshetParameter shows the same addresses come out with or
// without it.
const QString Host = QStringLiteral("http://frissites.example:8080/");
// Ends in a slash; FreshetProgram appends the program name to it.
const QString Exe = QStringLiteral("/opt/zenobit/");

} // namespace

TEST(VersionOrder, ComparesNumberGroupsNotBytes) {
    struct Case {
        const char *a;
        const char *b;
        int order;
    };
    const Case cases[] = {
        {"1.21.08.22", "1.21.08.22", 0},
        {"1.21.8.22", "1.21.08.22", 0},
        {"1.3", "1.21.08.22", -1},
        {"1.21.08.3", "1.21.08.22", -1},
        {"1.21.08.23", "1.21.08.22", 1},
        {"1.21.09", "1.21.08.22", 1},
        {"1.2", "1.2.0.0", 0},
        {"1.2.0.1", "1.2", 1},
        {"0.00.00.00", "0.0.0.1", -1},
        {"10.0", "9.99.99.99", 1},
        {"00012345678901234567890.1", "12345678901234567890.0", 1},
    };
    for (const Case &c : cases) {
        const auto order = versionorder::CompareVersions(L(c.a), L(c.b));
        ASSERT_TRUE(order.has_value()) << c.a << " " << c.b;
        EXPECT_EQ(*order, c.order) << c.a << " vs " << c.b;
        // Swapping the arguments must negate the result.
        EXPECT_EQ(*versionorder::CompareVersions(L(c.b), L(c.a)), -c.order) << c.b;
    }
}

TEST(VersionOrder, TextsThatAreNotVersionsAreNeverNewer) {
    // Spaces, letters, empty groups, trailing dots, commas, suffixes and a trailing newline make a
    // text no version: no order, and never newer.
    for (const char *text : {"", " ", "1.21.08.22 ", "v1.22", "1..2", "1.2.", ".1", "1,22",
                             "<html>", "2.0-beta", "1.21.08.22\n"}) {
        EXPECT_FALSE(versionorder::CompareVersions(L(text), L("1.0")).has_value()) << text;
        EXPECT_FALSE(versionorder::IsNewerVersion(L(text), L("0.0"))) << text;
    }
}

TEST(UpdateCheck, PublishedTextIsItsFirstLineTrimmed) {
    struct Case {
        const char *published;
        bool newer;
    };
    const Case cases[] = {
        {"1.21.08.22", false},
        {"1.21.08.22\r\n", false}, // a line end no longer starts the updater at every close
        {"1.21.08.22\n1.99\n", false},
        {"  1.21.08.22  ", false},
        {"1.3", false},
        {"1.21.08.3", false},
        {"1.21.08.23\r\n", true},
        {"1.22\nmegjegyzés", true},
        {"2.0", true},
        {"", false},
        {"<html><body>Not found</body></html>", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(PublishesNewerVersion(L(c.published)), c.newer) << c.published;
}

TEST(UpdateCheck, AddressesAndFreshetParameter) {
    // Both host forms, with and without a trailing slash, give the same addresses.
    for (const QString &host : {QStringLiteral("http://frissites.example:8080"), Host}) {
        const UpdateSite site(host);
        EXPECT_EQ(site.pageUrl(L("1.21.08.22")),
                  L("http://frissites.example:8080/update/zenobit/index.php?v=1.21.08.22"));
        EXPECT_EQ(site.updateFolderUrl(),
                  L("http://frissites.example:8080/update/zenobit_update/"));
        EXPECT_EQ(site.publishedVersionUrl(),
                  L("http://frissites.example:8080/update/zenobit_update/freshet1.txt"));
        EXPECT_EQ(site.counterUrl(),
                  L("http://frissites.example:8080/update/zenobit/szamlalo.txt"));
    }
    // Version, update folder and program folder are joined with '*'; spaces in the path are kept
    // as they are.
    EXPECT_EQ(FreshetParameter(L("1.21.08.22"), L("http://h/update/zenobit_update/"),
                               L("/opt/Zenobit program/")),
              L("1.21.08.22*http://h/update/zenobit_update/*/opt/Zenobit program/"));
    EXPECT_EQ(FreshetProgram(Exe), L("/opt/zenobit/freshet"));
}

TEST(UpdateCheck, CloseTimeSteps) {
    const QString folder = L("http://frissites.example:8080/update/zenobit_update/");
    // Has a trailing space because RecordingEnvironment records program + " " + parameter.
    const QString freshet = L("/opt/zenobit/freshet ");
    struct Case {
        const char *what;
        bool updateView;
        bool update;
        bool shift;
        std::optional<QString> published;
        QStringList pages;
        int downloads;
        QStringList starts;
    };
    const QString closePage =
        L("http://frissites.example:8080/update/zenobit/index.php?v=version.dll");
    const Case cases[] = {
        {"newer published",
         false,
         true,
         false,
         L("1.22.01.10\r\n"),
         {},
         1,
         {freshet + L("1.21.08.22*") + folder + L("*") + Exe}},
        {"equal published", false, true, false, L("1.21.08.22"), {}, 1, {}},
        {"equal with a line end", false, true, false, L("1.21.08.22\r\n"), {}, 1, {}},
        {"no answer", false, true, false, std::nullopt, {}, 1, {}},
        {"update off", false, false, false, L("9.0"), {}, 0, {}},
        {"Shift forces a start without a download, even with update off",
         false,
         false,
         true,
         L("1.21.08.22"),
         {},
         0,
         {freshet + L("0.00.00.00*") + folder + L("*") + Exe}},
        {"page at close carries version.dll", true, false, false, std::nullopt, {closePage}, 0, {}},
        {"page and Shift",
         true,
         true,
         true,
         std::nullopt,
         {closePage},
         0,
         {freshet + L("0.00.00.00*") + folder + L("*") + Exe}},
    };
    for (const Case &c : cases) {
        // Fresh settings and environment per case, so no recorded call carries over.
        Settings settings;
        settings.UpdateView = c.updateView;
        settings.Update = c.update;
        RecordingEnvironment env;
        env.shift = c.shift;
        env.published = c.published;
        CloseTimeUpdate(settings, Host, Exe, env);
        // Lists are joined so a mismatch prints every recorded page in one readable string.
        EXPECT_EQ(env.pages.join(L("|")).toStdString(), c.pages.join(L("|")).toStdString())
            << c.what;
        EXPECT_EQ(env.downloads.size(), c.downloads) << c.what;
        if (c.downloads > 0) {
            EXPECT_EQ(env.downloads.first(),
                      L("http://frissites.example:8080/update/zenobit_update/freshet1.txt"));
        }
        EXPECT_EQ(env.starts.join(L("|")).toStdString(), c.starts.join(L("|")).toStdString())
            << c.what;
    }
}

TEST(UpdateCheck, HelpItemsOpenThePageAndShowTheComparison) {
    RecordingEnvironment env;
    // The page address carries the running version.
    OpenUpdatePage(Host, env);
    EXPECT_EQ(
        env.pages,
        QStringList{L("http://frissites.example:8080/update/zenobit/index.php?v=1.21.08.22")});

    MessageRecorder rec;
    Messages messages(&rec);
    // Three calls: equal version, newer version, no answer; each shows one box under the same
    // caption.
    env.published = L("1.21.08.22\r\n");
    ShowUpdateInfo(Host, env, messages);
    env.published = L("1.22.00.01\n");
    ShowUpdateInfo(Host, env, messages);
    env.published = std::nullopt;
    ShowUpdateInfo(Host, env, messages);
    ASSERT_EQ(rec.boxes.size(), 3);
    for (const auto &box : rec.boxes)
        EXPECT_EQ(box.caption, L("Frissítési információ"));
    EXPECT_EQ(rec.boxes[0].text,
              L("   A használt verzió: 1.21.08.22\r   A frissítési verzió: 1.21.08.22\r\r"
                "   Nincs frissítés a Zenobit programhoz pillanatnyilag!\r"
                "   A legfrissebb verziót használja!"));
    EXPECT_EQ(rec.boxes[1].text,
              L("   A használt verzió: 1.21.08.22\r   A frissítési verzió: 1.22.00.01\r\r"
                "   A program új verziója tölthető le!\r"
                "   A frissítést a program felajánlja a befejezés után!"));
    EXPECT_EQ(rec.boxes[2].text,
              L("A frissítés keresésekor hiba lépett fel! Nincs kapcsolat a szerverrel!\r"
                "Próbálkozzon egy későbbi időpontban ismét! ( Van hálózat egyáltalán? :) )"));
}

TEST(UpdateCheck, FreshetIsStartedWithOneParameterAndNotWaitedFor) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString exe = dir.path() + L("/Zenobit program/");
    ASSERT_TRUE(QDir().mkpath(exe));
    // A stand-in that writes what it was given.
    const QString out = dir.path() + L("/args.txt");
    // The script is written where FreshetProgram points, so startProgram runs it.
    QFile script(FreshetProgram(exe));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(
        QStringLiteral("#!/bin/sh\nprintf '%s|' \"$#\" \"$@\" > '%1'\n").arg(out).toUtf8());
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    SystemUpdateEnvironment env;
    const QString parameter = FreshetParameter(L("1.21.08.22"), L("http://h/u/"), exe);
    // The start is not waited for, so the test polls the output file for up to ten seconds.
    env.startProgram(FreshetProgram(exe), parameter);
    auto written = [&out] {
        QFile result(out);
        return result.open(QIODevice::ReadOnly) ? QString::fromUtf8(result.readAll()) : QString();
    };
    QDeadlineTimer deadline(10000);
    while (written() != L("1|") + parameter + L("|") && !deadline.hasExpired())
        QTest::qWait(50);
    // "1|" proves the whole parameter arrived as one argument despite the space in the folder
    // name.
    EXPECT_EQ(written().toStdString(), (L("1|") + parameter + L("|")).toStdString());

    // A missing Freshet is not reported and does not fail the close.
    env.startProgram(dir.path() + L("/nincs/freshet"), parameter);
}

TEST(UpdateCheck, ReadsThePublishedVersionFromTheDemoSite) {
    DemoService service;
    // The demo service must be up; its error output is shown if not.
    ASSERT_TRUE(service.isRunning()) << service.errorOutput().toStdString();
    SystemUpdateEnvironment env;
    const UpdateSite site(service.baseUrl());
    const auto published = env.download(site.publishedVersionUrl());
    ASSERT_TRUE(published.has_value());
    // The demo site publishes the running version with a CRLF ending, which PublishesNewerVersion
    // does not count as newer.
    EXPECT_EQ(*published, L("1.21.08.22\r\n"));
    EXPECT_FALSE(PublishesNewerVersion(*published));
    // After setUpdate the published version is newer.
    ASSERT_TRUE(service.setUpdate(L("version=1.22.01.10")));
    EXPECT_TRUE(
        PublishesNewerVersion(env.download(site.publishedVersionUrl()).value_or(QString())));
    // A file the site does not have downloads as nullopt.
    EXPECT_FALSE(env.download(service.baseUrl() + L("/update/zenobit_update/nincs.txt")));
}
