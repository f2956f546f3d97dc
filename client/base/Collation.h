#pragma once

#include <QStringList>

// Sorts texts a person reads the way a Hungarian Windows does: Hungarian collation,
// letter case ignored (ties keep a stable, case-sensitive order).
void SortHungarian(QStringList &texts);
bool HungarianLess(const QString &a, const QString &b);
