#pragma once

#include <QString>

class Runner;

// The keep-alive's tick: asks the service for the session's remaining time and reads the
// number from the start of its reply.
class KeepAlive {
public:
    enum class Outcome {
        Skipped, // a request of the program's own runs
        Failed,  // no usable answer this time
        Lost,    // no answer at all, or one past its limit: the countdown would mislead
        Time,    // `text` holds the remaining time
    };
    struct Tick {
        Outcome outcome = Outcome::Failed;
        QString text;
    };

    explicit KeepAlive(Runner &runner) : m_runner(runner) {}

    // A reply over its limit is reported in a box once, not at every tick while the
    // service keeps sending it.
    Tick tick();

    // How much of the reply is read: the first line, and of that no more than a number needs.
    static constexpr qint64 MaxLine = 256;

private:
    Runner &m_runner;
    bool m_lastOversized = false;
};
