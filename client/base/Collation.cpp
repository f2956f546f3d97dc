/*
 * Compares texts with one shared Hungarian, case-insensitive collator; a collator tie falls back
 * to code-unit order, so different texts never compare equal.
 */
#include "base/Collation.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>

namespace {
const QCollator &collator() {
    static const QCollator instance = [] {
        QCollator c{QLocale(QLocale::Hungarian, QLocale::Hungary)};
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    return instance;
}
} // namespace

bool HungarianLess(const QString &a, const QString &b) {
    const int c = collator().compare(a, b);
    return c != 0 ? c < 0 : a < b;
}

void SortHungarian(QStringList &texts) {
    std::stable_sort(texts.begin(), texts.end(), HungarianLess);
}
