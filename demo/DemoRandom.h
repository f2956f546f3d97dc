#pragma once

#include <QString>
#include <cstdint>

// A small seeded generator (SplitMix64): the same seed gives the same school on every
// machine and every run, whatever the standard library's distributions do.
class DemoRandom {
public:
    explicit DemoRandom(std::uint64_t seed) : m_state(seed) {}
    // Seeds from texts, so that each student and course gets a stream of its own.
    static std::uint64_t seedOf(const QString &a, const QString &b = {}, std::uint64_t salt = 0);

    std::uint64_t next();
    // A whole number from low to high, both included.
    int between(int low, int high);
    // A number in [0, 1).
    double unit();
    bool chance(double probability) { return unit() < probability; }

private:
    std::uint64_t m_state;
};
