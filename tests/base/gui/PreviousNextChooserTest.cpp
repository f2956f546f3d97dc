/*
 * Checks the chooser that pairs a combo box with a previous and a next arrow button. The tests
 * cover stepping, the arrows' enabled states, when currentIndexChanged is emitted, refilling, and
 * the object names of its parts. Each test drives the chooser through stepNext, stepPrevious, the
 * buttons or the list, then reads back the index, a signal spy and the buttons.
 */
#include "base/gui/PreviousNextChooser.h"

#include <QComboBox>
#include <QSignalSpy>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// One row of the step table, giving what the chooser should show after a single step.
struct Step {
    const char *what;
    bool next;       // the next arrow, else the previous one
    int index;       // chosen afterwards
    bool changed;    // currentIndexChanged came
    bool previousOn; // the arrows' state afterwards
    bool nextOn;
};

// The arrows step one item, stop at the ends and are disabled where they cannot step; each
// real change is signalled once.
TEST(PreviousNextChooser, ArrowsStepAndStopAtTheEnds) {
    PreviousNextChooser chooser(QStringLiteral("Csoport:"));
    // The spy is made before filling, so a signal from setItems would be counted.
    QSignalSpy changes(&chooser, &PreviousNextChooser::currentIndexChanged);
    chooser.setItems({QStringLiteral("9.a"), QStringLiteral("9.b"), QStringLiteral("10.a")});
    EXPECT_EQ(changes.count(), 0); // filling is not a choice
    EXPECT_EQ(chooser.currentIndex(), 0);
    EXPECT_FALSE(chooser.previousButton()->isEnabled());
    EXPECT_TRUE(chooser.nextButton()->isEnabled());

    // Starting at index 0 of three items, stepping back does nothing. Two steps forward reach
    // index 2, where the next arrow goes off, and a third step is ignored with no signal. One step
    // back to 1 turns both arrows on.
    const Step steps[] = {
        {"back at the start", false, 0, false, false, true},
        {"forward", true, 1, true, true, true},
        {"to the end", true, 2, true, true, false},
        {"past the end", true, 2, false, true, false},
        {"back", false, 1, true, true, true},
    };
    for (const Step &step : steps) {
        changes.clear();
        // The step itself, whether or not its button is enabled.
        step.next ? chooser.stepNext() : chooser.stepPrevious();
        EXPECT_EQ(chooser.currentIndex(), step.index) << step.what;
        EXPECT_EQ(changes.count(), step.changed ? 1 : 0) << step.what;
        if (step.changed) {
            EXPECT_EQ(changes.at(0).at(0).toInt(), step.index) << step.what;
        }
        EXPECT_EQ(chooser.previousButton()->isEnabled(), step.previousOn) << step.what;
        EXPECT_EQ(chooser.nextButton()->isEnabled(), step.nextOn) << step.what;
    }

    // The buttons and the list itself choose the same way.
    changes.clear();
    // From index 2 left by the table, the click stays at 2 and emits nothing. Setting the list to
    // 0 then emits, and the previous arrow goes off again.
    chooser.nextButton()->click();
    EXPECT_EQ(chooser.currentIndex(), 2);
    chooser.list()->setCurrentIndex(0);
    EXPECT_EQ(chooser.currentText(), QStringLiteral("9.a"));
    EXPECT_FALSE(chooser.previousButton()->isEnabled());
    EXPECT_EQ(changes.count(), 2);
}

TEST(PreviousNextChooser, RefillingChoosesTheFirstItemOrNothing) {
    PreviousNextChooser chooser{QString()};
    chooser.setItems({QStringLiteral("a"), QStringLiteral("b")});
    chooser.stepNext();
    // The spy starts after the chooser sits at index 1, so the checks below see only what
    // refilling emits.
    QSignalSpy changes(&chooser, &PreviousNextChooser::currentIndexChanged);

    // Refilling moves the index from 1 to 0, yet the final count of zero shows it emits nothing.
    chooser.setItems({QStringLiteral("c"), QStringLiteral("d"), QStringLiteral("e")});
    EXPECT_EQ(chooser.currentIndex(), 0);
    EXPECT_EQ(chooser.count(), 3);
    EXPECT_EQ(chooser.itemText(2), QStringLiteral("e"));
    EXPECT_EQ(chooser.items(),
              (QStringList{QStringLiteral("c"), QStringLiteral("d"), QStringLiteral("e")}));
    EXPECT_FALSE(chooser.previousButton()->isEnabled());
    EXPECT_TRUE(chooser.nextButton()->isEnabled());

    // An empty list leaves no current item, index -1, with both arrows off. Stepping back then
    // changes nothing.
    chooser.setItems({});
    EXPECT_EQ(chooser.currentIndex(), -1);
    EXPECT_TRUE(chooser.items().isEmpty());
    EXPECT_FALSE(chooser.previousButton()->isEnabled());
    EXPECT_FALSE(chooser.nextButton()->isEnabled());
    chooser.stepPrevious();
    EXPECT_EQ(chooser.currentIndex(), -1);
    EXPECT_EQ(changes.count(), 0);
}

// Windows and users' settings find the parts by their old names.
TEST(PreviousNextChooser, PartsKeepTheNamesTheirWindowGives) {
    QWidget window;
    // The chooser is a child of window, so findChild on window reaches its parts under their
    // default names.
    auto *chooser = new PreviousNextChooser(QStringLiteral("Diák:"), &window);
    EXPECT_EQ(window.findChild<QToolButton *>(QStringLiteral("Arrow1")), chooser->previousButton());
    EXPECT_EQ(window.findChild<QComboBox *>(QStringLiteral("ComboBox1")), chooser->list());
    EXPECT_EQ(window.findChild<QToolButton *>(QStringLiteral("Arrow2")), chooser->nextButton());

    // setPartNames renames the previous arrow, the list and the next arrow, in that order. The old
    // names are then no longer found.
    chooser->setPartNames(QStringLiteral("Elozo"), QStringLiteral("cbHetek"),
                          QStringLiteral("Kovetkezo"));
    EXPECT_EQ(window.findChild<QComboBox *>(QStringLiteral("cbHetek")), chooser->list());
    EXPECT_EQ(window.findChild<QToolButton *>(QStringLiteral("Kovetkezo")), chooser->nextButton());
    EXPECT_EQ(window.findChild<QToolButton *>(QStringLiteral("Arrow1")), nullptr);
}

} // namespace
