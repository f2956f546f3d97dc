#pragma once

#include "export/GroupRange.h"
#include "service/loaders/SharedTables.h"

#include <QList>
#include <QStringList>

// A name-list window's group selector over fixed groups: showing a group puts exactly its
// students into the shared table, as the window does. Records what it was made to show.
struct FakeGroupSelector {
    QStringList titles;
    QList<QList<StudentNameEntry>> students;
    int current = 0;
    QList<int> shown;
    SharedTables *tables = nullptr;

    GroupSelector selector() {
        return {[this] { return titles; }, [this] { return current; },
                [this](int index) {
                    current = index;
                    shown.append(index);
                    if (tables)
                        tables->StudentNameTable = students.value(index);
                }};
    }
};
