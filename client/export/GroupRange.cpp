/*
 * Turns an export's choice into 1-based selector positions, then walks them, showing each group in
 * the window while the caller reads it.
 */
#include "export/GroupRange.h"

GroupRange GroupRangeFor(bool allGroups, int chosenIndex, int count) {
    if (allGroups)
        return {1, count};
    if (chosenIndex < 0 || chosenIndex >= count)
        return {};
    // Index 2 of 5 gives positions 3..3, and an index of -1 or 5 gives the empty default range.
    return {chosenIndex + 1, chosenIndex + 1};
}

void ForEachGroup(const GroupSelector &selector, GroupRange range,
                  const std::function<void(int index, const QString &title)> &each) {
    const QStringList titles = selector.titles();
    const int former = selector.current();
    struct Restore {
        const GroupSelector &selector;
        int former;
        // Runs on leaving the scope, also through an exception from `each`; with no former choice
        // (-1) the window stays on the last group shown.
        ~Restore() {
            if (former >= 0)
                selector.show(former);
        }
    } restore{selector, former};
    for (int position = range.first; position <= range.last; ++position) {
        const int index = position - 1;
        if (index < 0 || index >= titles.size())
            continue;
        selector.show(index);
        each(index, titles.at(index));
    }
}
