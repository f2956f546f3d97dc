#include "service/gui/RunWhenIdle.h"

#include "service/runner/Runner.h"

#include <QTimer>

void RunWhenIdle(QObject *context, const Runner &runner, std::function<void()> work) {
    if (!runner.busyFlag()) {
        work();
        return;
    }
    constexpr int RetryInterval = 50; // ms
    // The retry timer is the context's own child: a retry still pending when the window closes
    // or the program ends goes with the window instead of waiting for the event dispatcher.
    auto *retry = new QTimer(context);
    retry->setSingleShot(true);
    QObject::connect(retry, &QTimer::timeout, context,
                     [retry, context, &runner, work = std::move(work)] {
                         retry->deleteLater();
                         RunWhenIdle(context, runner, work);
                     });
    retry->start(RetryInterval);
}
