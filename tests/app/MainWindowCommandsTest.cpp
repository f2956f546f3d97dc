/*
 * Drives MainWindow's menu commands on a MainFixture context. The tests check how a command is
 * queued, shown in the status bar and started later when it is chosen while the runner is busy or
 * while another command is at work. Each test replaces a command's work with a lambda through
 * setCommand and triggers the menu action by its object name. It then waits with waitFor or
 * QTest::qWait so that queued work gets a chance to run. Further tests check the order of window
 * closing and settings writing, how a failed keep-alive is shown, and the mnOpenKreta command with
 * and without a working opener.
 */
#include "MainFixture.h"

#include "app/gui/MainWindow.h"
#include "app/gui/ServiceCommands.h"
#include "service/runner/Runner.h"
#include "support/Utf8Text.h"
#include "support/WaitFor.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Everything the status bar says, panel by panel.
QString statusText(MainWindow &w) {
    // Joins the text of every QLabel under the status bar with '|', so one contains() call
    // searches all panels at once.
    QStringList texts;
    for (const QLabel *label : w.statusBar()->findChildren<QLabel *>())
        texts << label->text();
    return texts.join(QLatin1Char('|'));
}

// A window of the program whose close step stores something in the settings.
class StoringWindow : public QWidget {
public:
    explicit StoringWindow(std::function<void()> store) : m_store(std::move(store)) {}

protected:
    // The store callback runs before the close is accepted, so the settings change happens only
    // when something actually closes this window.
    void closeEvent(QCloseEvent *event) override {
        m_store();
        event->accept();
    }

private:
    std::function<void()> m_store;
};

TEST(MainWindowCommands, ACommandChosenWhileARequestRunsStartsWhenItHasEnded) {
    MainFixture f;
    f.ctx.settings.StartLogin = false;
    MainWindow w(f.ctx, {});
    int runs = 0;
    // Becomes true if any run of the command saw the runner still busy; the test expects false, so
    // the queued command must start only after the hold is gone.
    bool busyAtStart = false;
    w.setCommand(MenuCommand::SystemInfo, [&] {
        ++runs;
        busyAtStart = busyAtStart || f.ctx.runner.busyFlag();
    });
    {
        // The hold keeps the runner busy until the closing brace of this block; releasing it there
        // is what lets the queued command start.
        Runner::BusyHold request(f.ctx.runner); // the keep-alive, a week still loading
        w.action(L("mnOSInfo"))->trigger();
        // Gives the event loop time to run; runs must stay 0 while the hold is alive.
        QTest::qWait(300);
        EXPECT_EQ(runs, 0);
        // The user sees that the click was taken.
        EXPECT_TRUE(statusText(w).contains(L("Számítógép infó..."))) << statusText(w).toStdString();
        w.action(L("mnOSInfo"))->trigger(); // chosen twice, run once
    }
    // waitFor polls for up to 3000 ms for the run after the hold ended; the extra wait then checks
    // that the second trigger added no run.
    ASSERT_TRUE(waitFor([&] { return runs > 0; }, 3000));
    QTest::qWait(300);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(busyAtStart);
    // Once the command has run, the waiting notice is expected to be gone from the status bar.
    EXPECT_FALSE(statusText(w).contains(L("Számítógép infó...")));
}

TEST(MainWindowCommands, ACommandChosenWhileAnotherIsAtWorkRunsAfterIt) {
    MainFixture f;
    f.ctx.settings.StartLogin = false;
    MainWindow w(f.ctx, {});
    QStringList order;
    // The first command triggers the second from inside its own work; the recorded order shows
    // that the second starts only after the first returns.
    w.setCommand(MenuCommand::SystemInfo, [&] {
        order << L("first begins");
        // A command waits for its requests while window messages are served.
        QTimer::singleShot(50, [&] { w.action(L("mnSetup"))->trigger(); });
        // qWait serves events, so the timer fires and the mnSetup trigger arrives while the first
        // command is still running.
        QTest::qWait(300);
        order << L("first ends");
    });
    w.setCommand(MenuCommand::Settings, [&] { order << L("second"); });
    w.action(L("mnOSInfo"))->trigger();
    ASSERT_TRUE(waitFor([&] { return order.size() == 3; }, 3000));
    EXPECT_EQ(order, (QStringList{L("first begins"), L("first ends"), L("second")}));
}

TEST(MainWindowCommands, AWaitingCommandWhoseMenuWasClosedMeanwhileSaysSo) {
    MainFixture f;
    f.ctx.settings.StartLogin = false;
    MainWindow w(f.ctx, {});
    // Role 0 without class-teacher menus is shown so that mnTanarOrarend can be reached.
    w.showRoleMenus(0, false);
    int runs = 0;
    w.setCommand(MenuCommand::TeacherOwnTimetable, [&] { ++runs; });
    {
        Runner::BusyHold request(f.ctx.runner);
        w.action(L("mnTanarOrarend"))->trigger();
        // Meanwhile a data window opened and closed the role menus.
        w.setRoleMenusEnabled(false);
    }
    // After the hold ends, the queued command finds its menu disabled. Instead of running, it is
    // expected to leave a notice containing "nem indult el" and the item's caption "Órarend".
    ASSERT_TRUE(waitFor([&] { return statusText(w).contains(L("nem indult el")); }, 3000))
        << statusText(w).toStdString();
    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(statusText(w).contains(L("Órarend")));
}

TEST(MainWindowCommands, ClosingTheProgramClosesItsWindowsBeforeTheSettingsAreWritten) {
    MainFixture f;
    f.ctx.settings.StartLogin = false;
    MainWindow w(f.ctx, {});
    // Its close step changes two settings, so the ini file holds the new values only if MainWindow
    // closes this window before it saves.
    StoringWindow timetable([&] {
        f.ctx.settings.Vagas[0] = L("St,1,1,1,1,R1,5,changed");
        f.ctx.settings.Display = L("Liberation Serif,15,0");
    });
    QSignalSpy done(&w, &MainWindow::firstActivationDone);
    w.show();
    // Start-up work is finished before the close, so the close path is tested alone.
    ASSERT_TRUE(done.wait(5000));
    timetable.show();
    w.close();
    EXPECT_FALSE(timetable.isVisible());
    QFile ini(f.ctx.folders.dataFolder + L("zenobit.ini"));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    const QByteArray text = ini.readAll();
    // Vagas[0] is stored under the key Vagas1, and each line is expected to end with CRLF.
    EXPECT_TRUE(text.contains("Vagas1=St,1,1,1,1,R1,5,changed\r\n"));
    EXPECT_TRUE(text.contains("Display=Liberation Serif,15,0\r\n"));
}

TEST(MainWindowCommands, LostConnectionIsSaidInTheStatusBar) {
    MainFixture f;
    f.ctx.settings.StartLogin = false;
    QDir().mkpath(f.ctx.folders.tempFolder);
    // The service has gone: nothing listens on port 1 of the loopback address.
    f.ctx.site.scheme = L("http");
    f.ctx.site.domain = L("localhost:1");
    // Paths and request templates are rebuilt after the site changed, so the keep-alive goes to
    // localhost:1.
    f.ctx.runner.InitPathsAndTemplates(f.ctx.folders, f.ctx.site);
    f.ctx.session.instituteCode = L("demo-gimnazium");
    MainWindow w(f.ctx, {});
    InstallServiceCommands(f.ctx, w);
    // A countdown value whose change the test can detect afterwards.
    w.setRemainingTime(L("44:5      "));
    w.startKeepAlive(); // runs the keep-alive once at once
    // Stopping the timer keeps further keep-alive runs out of the checks below.
    w.keepAliveTimer().stop();
    EXPECT_TRUE(statusText(w).contains(L("Megszakadt a kapcsolat a szerverrel")))
        << statusText(w).toStdString();
    // The countdown does not stand still as if the session were alive.
    EXPECT_NE(w.remainingTime(), L("44:5      "));
    // The lost connection is expected only in the status bar, never as a message box.
    EXPECT_TRUE(f.rec.boxes.isEmpty());
}

// Records what Qt itself writes to the error output while a command runs.
QStringList *qtOutput = nullptr;
// Message handler for qInstallMessageHandler; it appends each message while qtOutput points at a
// list and drops messages while it is null.
void recordQtOutput(QtMsgType, const QMessageLogContext &, const QString &text) {
    if (qtOutput)
        qtOutput->append(text);
}

TEST(MainWindowCommands, OpenKretaWithoutABrowserSaysSoAndKeepsTheAddressToItself) {
    struct Case {
        const char *name;
        const char *opener; // a stand-in for xdg-open; nullptr: none on the search path
        bool toldUser;
    };
    // toldUser says whether exactly one message box is expected; only the last case has an opener
    // that succeeds.
    const Case cases[] = {
        {"no opener at all", nullptr, true},
        {"opener finds no browser",
         "#!/bin/sh\necho \"$@\" >> \"%1/called\"\n"
         "echo \"xdg-open: no method available for opening '$1'\" >&2\nexit 3\n",
         true},
        {"browser opens the page", "#!/bin/sh\necho \"$@\" >> \"%1/called\"\nexit 0\n", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        MainFixture f;
        ASSERT_TRUE(QDir().mkpath(f.ctx.folders.tempFolder));
        f.ctx.settings.StartLogin = false;
        f.ctx.session.instituteCode = L("demo-gimnazium");
        f.ctx.session.loginName = L("kovacs.katalin");
        f.ctx.session.loginPassword = L("demo1234");
        MainWindow w(f.ctx, {});
        InstallServiceCommands(f.ctx, w);
        w.setOpenKretaEnabled(true);

        QTemporaryDir bin;
        if (c.opener) {
            QFile script(bin.path() + L("/xdg-open"));
            ASSERT_TRUE(script.open(QIODevice::WriteOnly));
            // %1 in the script becomes the bin folder, so every call appends its arguments to
            // bin/called.
            script.write(QString::fromUtf8(c.opener).arg(bin.path()).toUtf8());
            script.close();
            // The script must be executable by its owner to be found and run through PATH.
            script.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        }
        const QByteArray savedPath = qgetenv("PATH");
        // PATH holds only the bin folder, so in the case with no script, no opener can be found at
        // all.
        qputenv("PATH", QFile::encodeName(bin.path()));
        QStringList said;
        qtOutput = &said;
        // Qt's own messages during the trigger are collected in said. The handler and PATH are
        // restored right afterwards, so later cases and tests run with the usual setup.
        const QtMessageHandler previous = qInstallMessageHandler(recordQtOutput);
        w.action(L("mnOpenKreta"))->trigger();
        qInstallMessageHandler(previous);
        qtOutput = nullptr;
        qputenv("PATH", savedPath);

        EXPECT_EQ(f.rec.boxes.size(), c.toldUser ? 1 : 0);
        // Guards the indexing so that a failed count check does not read an empty list.
        if (c.toldUser && !f.rec.boxes.isEmpty()) {
            EXPECT_TRUE(f.rec.boxes[0].text.contains(L("böngésző")))
                << f.rec.boxes[0].text.toStdString();
            // The institute's own address may be shown; the one-time page never.
            EXPECT_FALSE(f.rec.boxes[0].text.contains(L("127.0.0.1")));
        }
        for (const QString &line : said)
            EXPECT_FALSE(line.contains(L("127.0.0.1"))) << line.toStdString();
        if (c.opener) {
            // The opener gets a private launcher file; the one-time address is only inside it.
            QFile called(bin.path() + L("/called"));
            ASSERT_TRUE(called.open(QIODevice::ReadOnly));
            // The first line of called is the argument the opener received.
            const QString argument = QString::fromUtf8(called.readLine()).trimmed();
            EXPECT_EQ(argument, f.ctx.folders.tempFolder + L("zenobit_kreta1.html"));
            EXPECT_FALSE(called.readAll().contains("127.0.0.1"));
            QFile launcher(argument);
            ASSERT_TRUE(launcher.open(QIODevice::ReadOnly));
            // The mask covers the group and other permission bits of QFileDevice::Permissions;
            // none of them may be set on the launcher.
            EXPECT_EQ(launcher.permissions() & 0x0077, QFileDevice::Permissions());
            EXPECT_TRUE(launcher.readAll().contains("url=http://127.0.0.1:"));
        }
    }
}

} // namespace
