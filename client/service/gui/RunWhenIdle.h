#pragma once

#include <QObject>
#include <functional>

class Runner;

// Runs `work` now, or, while a request of its own is running (the keep-alive), as soon as it
// has ended: the runner refuses a second request, which would leave a window empty or stale.
void RunWhenIdle(QObject *context, const Runner &runner, std::function<void()> work);
