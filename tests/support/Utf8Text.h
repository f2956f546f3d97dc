#pragma once

#include <QString>

// Test texts are written as UTF-8 literals, Hungarian letters included.
inline QString L(const char *utf8) {
    return QString::fromUtf8(utf8);
}
