/*
 * Implements the seeded generator: seedOf hashes two texts and a salt into a seed, next advances a
 * SplitMix64 state, and between and unit shape its output, so a seed always yields the same
 * sequence.
 */
#include "DemoRandom.h"

std::uint64_t DemoRandom::seedOf(const QString &a, const QString &b, std::uint64_t salt) {
    // FNV-1a over the UTF-16 code units of both texts.
    std::uint64_t hash = 1469598103934665603ULL ^ salt;
    for (const QString &text : {a, b}) {
        for (QChar c : text) {
            hash ^= c.unicode();
            hash *= 1099511628211ULL;
        }
        // Ends each text, so (ab, empty) and (a, b) give different seeds.
        hash ^= 0xff;
        hash *= 1099511628211ULL;
    }
    return hash;
}

std::uint64_t DemoRandom::next() {
    std::uint64_t z = (m_state += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

int DemoRandom::between(int low, int high) {
    if (high <= low)
        return low;
    const auto span = static_cast<std::uint64_t>(high - low) + 1;
    return low + static_cast<int>(next() % span);
}

double DemoRandom::unit() {
    // Keeps the top 53 bits, which a double holds exactly, and divides by 2^53, so the result is
    // at least 0 and below 1.
    return static_cast<double>(next() >> 11) / 9007199254740992.0;
}
