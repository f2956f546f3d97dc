#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// The group selector of the window that opened an export dialog, as the export walks it.
struct GroupSelector {
    std::function<QStringList()> titles; // the selector's entries, in order
    std::function<int()> current;        // the chosen entry; -1 when none
    std::function<void(int)> show;       // chooses entry `index` and reloads the window with it
};

// The positions (1-based) of the selector an export covers: the chosen group alone, or every
// group. Empty (last < first) when there is nothing to cover.
struct GroupRange {
    int first = 1;
    int last = 0;
    bool isEmpty() const { return last < first; }
};
GroupRange GroupRangeFor(bool allGroups, int chosenIndex, int count);

// Shows each group of `range` in the window and calls `each` with its index (0-based) and its
// selector title while the window holds it. The window shows its former choice again
// afterwards, also when `each` throws.
void ForEachGroup(const GroupSelector &selector, GroupRange range,
                  const std::function<void(int index, const QString &title)> &each);
