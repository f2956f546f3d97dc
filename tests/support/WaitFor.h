#pragma once

#include <QElapsedTimer>
#include <QTest>
#include <functional>

// Serves events until `condition` holds; false when `ms` pass first.
inline bool waitFor(const std::function<bool()> &condition, int ms) {
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > ms)
            return false;
        QTest::qWait(20);
    }
    return true;
}
