/*
 * Checks gradeexports::CollectGroups against a grades window that records its reloads and counts
 * its table views. Collecting must reload each requested group, return what the window shows for
 * it, and then put back both the user's selection and the auto-open setting. The restoring must
 * also happen when a reload throws.
 */
#include "export/GradeExports.h"

#include <gtest/gtest.h>
#include <stdexcept>

using gradeexports::GradeGroup;

namespace {

// A grades window of `count` groups that records every reload and whether it would have
// opened its table view then.
struct FakeGroups : gradeexports::GradeGroupSource {
    int count = 3;
    int selected = 0;
    bool autoTable = true;
    QList<int> reloads;
    int tableViewsOpened = 0;
    // The index whose reload throws. The default -1 never matches.
    int throwAt = -1;

    GroupSelector selector() override {
        return {[this] {
                    QStringList titles;
                    for (int i = 1; i <= count; ++i)
                        titles.append(QStringLiteral("%1 csoport").arg(i));
                    return titles;
                },
                [this] { return selected; },
                [this](int index) {
                    if (index == throwAt)
                        throw std::runtime_error("reload failed");
                    selected = index;
                    reloads.append(index);
                    // A table view is counted on each reload while auto-open is on, so a count of
                    // zero shows that collecting turned auto-open off during the walk.
                    tableViewsOpened += autoTable;
                }};
    }
    bool autoOpen() const override { return autoTable; }
    void setAutoOpen(bool on) override { autoTable = on; }
    GradeGroup currentGroup() const override {
        // The title numbers from one, and the single list row holds the selected index, so each
        // returned group shows which reload produced it.
        return {QStringLiteral("csoport %1").arg(selected + 1), {{QString::number(selected)}}, {}};
    }
};

} // namespace

TEST(GradeGroups, OneEntryWithAllGivesOneGroupAndLeavesTheWindowAsItWas) {
    FakeGroups window;
    window.count = 1;
    // With one group, collecting all still selects it and restores the original state afterwards.
    const QList<GradeGroup> groups = gradeexports::CollectGroups(window, true);
    ASSERT_EQ(groups.size(), 1);
    EXPECT_EQ(groups[0].title, QStringLiteral("csoport 1"));
    EXPECT_EQ(window.selected, 0);
    EXPECT_TRUE(window.autoTable);
    EXPECT_EQ(window.tableViewsOpened, 0);
}

TEST(GradeGroups, AllGroupsAreReadInOrderThenTheSelectionComesBack) {
    FakeGroups window;
    window.selected = 1;
    const QList<GradeGroup> groups = gradeexports::CollectGroups(window, true);
    ASSERT_EQ(groups.size(), 3);
    EXPECT_EQ(groups[2].title, QStringLiteral("csoport 3"));
    EXPECT_EQ(groups[2].listRows, QList<QStringList>{{QStringLiteral("2")}});
    // Each group reloaded, then the user's group again, with no table view along the way.
    EXPECT_EQ(window.reloads, (QList<int>{0, 1, 2, 1}));
    EXPECT_EQ(window.selected, 1);
    EXPECT_TRUE(window.autoTable);
    EXPECT_EQ(window.tableViewsOpened, 0);

    // The chosen group alone; an unchecked box stays unchecked.
    window.autoTable = false;
    window.reloads.clear();
    EXPECT_EQ(gradeexports::CollectGroups(window, false).size(), 1);
    // Even the chosen group alone is reloaded and then reselected, giving two reloads of index 1.
    EXPECT_EQ(window.reloads, (QList<int>{1, 1}));
    EXPECT_FALSE(window.autoTable);
}

TEST(GradeGroups, AFailedWalkStillRestoresTheSelectionAndTheBox) {
    FakeGroups window;
    window.selected = 0;
    window.throwAt = 2;
    // The reload of the third group throws, and the exception passes through CollectGroups.
    EXPECT_THROW(gradeexports::CollectGroups(window, true), std::runtime_error);
    EXPECT_EQ(window.selected, 0);
    // The selection is restored by a final reload of group 0, even though the walk failed.
    EXPECT_EQ(window.reloads.last(), 0);
    EXPECT_TRUE(window.autoTable);
    EXPECT_EQ(window.tableViewsOpened, 0);
}
