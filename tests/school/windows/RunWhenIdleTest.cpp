#include "service/gui/RunWhenIdle.h"
#include "base/Messages.h"
#include "school/gui/SchoolWindow.h"
#include "service/catalogue/Session.h"
#include "service/runner/Runner.h"

#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

namespace {

struct IdleRunner {
    Messages messages;
    Session session;
    Runner runner{messages, session, [] { return 60; }};
};

} // namespace

// Work asked for while a request runs waits for its end, runs once, and leaves no timer behind;
// work of a window closed meanwhile never runs.
TEST(RunWhenIdle, WaitsForTheRunnerAndGoesWithItsWindow) {
    IdleRunner idle;
    int runs = 0;
    RunWhenIdle(nullptr, idle.runner, [&runs] { ++runs; });
    EXPECT_EQ(runs, 1);

    auto window = std::make_unique<QObject>();
    {
        Runner::BusyHold busy(idle.runner);
        RunWhenIdle(window.get(), idle.runner, [&runs] { ++runs; });
        QTest::qWait(150);
        EXPECT_EQ(runs, 1);
        EXPECT_EQ(window->findChildren<QTimer *>().size(), 1);
    }
    EXPECT_TRUE(QTest::qWaitFor([&runs] { return runs == 2; }, 2000)) << runs;
    EXPECT_TRUE(
        QTest::qWaitFor([&window] { return window->findChildren<QTimer *>().isEmpty(); }, 2000));

    {
        Runner::BusyHold busy(idle.runner);
        RunWhenIdle(window.get(), idle.runner, [&runs] { ++runs; });
        window.reset();
    }
    QTest::qWait(200);
    EXPECT_EQ(runs, 2);
}
