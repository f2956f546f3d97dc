/*
 * Checks the two progress windows. WaitWindow shows a task, a note, a countdown and a sliding bar
 * while the runner waits on a request; BusyWindow moves its own bar on a timer during local work.
 * The first and last tests drive each window directly and read back sizes, colours, labels and bar
 * positions. The middle test hands a WaitWindow to a RunnerFixture runner and samples the bar from
 * a timer while a fake curl answers slowly, so the runner has to keep events flowing while it
 * waits or no sample is taken.
 */
#include "RunnerFixture.h"

#include "service/gui/BusyWindow.h"
#include "service/gui/WaitWindow.h"
#include "support/Utf8Text.h"

#include <QFrame>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(WaitWindows, WaitWindowShowsTaskNoteCountdownAndBar) {
    WaitWindow w;
    EXPECT_EQ(w.size(), QSize(409, 118));
    EXPECT_TRUE(w.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(w.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // Window and bar colours come from the Settings colour slots through WinColor, so changing
    // those slots changes these expectations.
    EXPECT_EQ(w.palette().color(QPalette::Window), WinColor(Settings::Color3));
    EXPECT_EQ(w.bar()->palette().color(QPalette::Window), WinColor(Settings::Color4));
    EXPECT_EQ(w.bar()->size(), QSize(280, 16));
    EXPECT_EQ(w.countdownCaption()->text(), L("Vészleállítás:"));

    w.showWait(L("Tanárok listája..."), L("Kérem, várjon..."));
    EXPECT_TRUE(w.isWaitVisible());
    EXPECT_EQ(w.taskLabel()->text(), L("Tanárok listája..."));
    EXPECT_EQ(w.noteLabel()->text(), L("Kérem, várjon..."));
    w.setCountdown(57);
    EXPECT_EQ(w.countdownLabel()->text(), L("57"));
    // setBarLeft sets the bar's left edge directly, in pixels.
    w.setBarLeft(46);
    EXPECT_EQ(w.bar()->x(), 46);
    w.setNote(L("Mindjárt kész!"));
    EXPECT_EQ(w.noteLabel()->text(), L("Mindjárt kész!"));
    w.hideWait();
    EXPECT_FALSE(w.isWaitVisible());
}

TEST(WaitWindows, RunnerDrivesTheWaitWindow) {
    RunnerFixture f;
    FakeCurl curl;
    // Half a second of delay gives the 20 ms sampler room for many readings before the empty JSON
    // list comes back.
    curl.setDelay(L("0.5"));
    curl.setReply("[]");
    f.runner.setCurlProgram(curl.path);
    WaitWindow w;
    f.runner.setWaitView(&w);
    // Sample the bar while the request runs.
    QList<int> seen;
    // The sampler's timeouts fire only while events are processed, so readings appear during run
    // only because the runner handles events while curl works.
    QTimer sampler;
    sampler.setInterval(20);
    QObject::connect(&sampler, &QTimer::timeout, [&] {
        if (w.isVisible())
            seen.append(w.bar()->x());
    });
    sampler.start();
    ASSERT_TRUE(f.runner.run(Request::of(RequestId::reqRoomList, L("Termek listája..."))));
    sampler.stop();
    // The bar moved in 18-pixel steps while curl ran.
    ASSERT_FALSE(seen.isEmpty());
    // The bar must move past its starting left edge of 10, and every sample must land on 10 plus a
    // multiple of 18, for example 10, 28 or 46.
    EXPECT_GT(*std::max_element(seen.begin(), seen.end()), 10);
    for (int left : seen)
        EXPECT_EQ((left - 10) % 18, 0) << left;
    // After the reply the runner leaves the closing note, puts the bar back at 10 and hides the
    // window.
    EXPECT_EQ(w.noteLabel()->text(), L("Mindjárt kész!"));
    EXPECT_EQ(w.bar()->x(), 10);
    EXPECT_FALSE(w.isVisible());
}

TEST(WaitWindows, ProcessingWindowHasDefaultsAndAMovingBar) {
    BusyWindow w;
    EXPECT_EQ(w.size(), QSize(409, 99));
    EXPECT_EQ(w.bar()->x(), 34);
    // The bar steps every 50 ms, but only after showBusy starts the timer.
    EXPECT_EQ(w.stepTimer().interval(), 50);
    EXPECT_FALSE(w.stepTimer().isActive());

    // Empty title and message fall back to the default texts checked below.
    w.showBusy(QString(), QString());
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.titleLabel()->text(), L("Várjon..."));
    EXPECT_EQ(w.messageLabel()->text(), L("Munka folyik (ha nem is látszik)!"));
    // showBusy starts the bar at 5 × 17 + 10 = 95 pixels, not at its constructed 34.
    EXPECT_EQ(w.bar()->x(), 5 * 17 + 10);
    EXPECT_TRUE(w.stepTimer().isActive());
    // 180 ms covers about three 50 ms ticks. The bar must have left 95 and still sit on the
    // 17-pixel grid counted from 10.
    QTest::qWait(180);
    EXPECT_NE(w.bar()->x(), 5 * 17 + 10);
    EXPECT_EQ((w.bar()->x() - 10) % 17, 0);

    w.showBusy(L("Mindjárt kész!"), L("Iskolák névsorba rendezése..."));
    EXPECT_EQ(w.titleLabel()->text(), L("Mindjárt kész!"));
    EXPECT_EQ(w.messageLabel()->text(), L("Iskolák névsorba rendezése..."));
    // hideBusy stops the step timer as well as hiding the window, so a hidden window does not keep
    // ticking.
    w.hideBusy();
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(w.stepTimer().isActive());
}

} // namespace
