/*
 * Checks the font size helpers and the popup's font commands. A one-point step and a chosen font
 * both end within the screen font sizes of Settings, and the family is kept.
 */
#include "base/gui/FontSteps.h"
#include "base/Settings.h"
#include "base/gui/PopupCommands.h"

#include <QFont>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

constexpr int Min = Settings::MinScreenFontSize;
constexpr int Max = Settings::MaxScreenFontSize;

// A step moves one point and stops at the settings' screen font sizes; a chosen font is
// brought within them.
TEST(FontSteps, HeldToTheScreenFontSizesOfTheSettings) {
    struct Case {
        int size;
        int step;
        int expected;
    };
    // The last two cases start outside the range. Max + 8 stepped down gives Max, not Max + 7, and
    // Min - 4 stepped up gives Min, so the result is clamped and not just moved by one.
    const Case cases[] = {
        {12, 1, 13},        {12, -1, 11},   {Max - 1, 1, Max},  {Max, 1, Max},
        {Min + 1, -1, Min}, {Min, -1, Min}, {Max + 8, -1, Max}, {Min - 4, 1, Min},
    };
    for (const Case &c : cases) {
        const QFont stepped = StepFont(QFont(QStringLiteral("Liberation Serif"), c.size), c.step);
        EXPECT_EQ(stepped.pointSize(), c.expected) << c.size << " " << c.step;
        EXPECT_EQ(stepped.family(), QStringLiteral("Liberation Serif"));
    }
    // These three checks hold only while Min is above 3, Max is below 28 and 11 lies between them.
    EXPECT_EQ(ClampFont(QFont(QStringLiteral("Liberation Sans"), 3)).pointSize(), Min);
    EXPECT_EQ(ClampFont(QFont(QStringLiteral("Liberation Sans"), 28)).pointSize(), Max);
    EXPECT_EQ(ClampFont(QFont(QStringLiteral("Liberation Sans"), 11)).pointSize(), 11);
}

// The popup's font commands: their captions and keys, working anywhere in the window.
TEST(FontSteps, PopupFontCommands) {
    QWidget window;
    QMenu menu;
    // Each action must be both on the window, where its shortcut works anywhere in it, and in the
    // menu. Larger is F4, smaller is F2 and choose is F3.
    const FontCommands commands = AddFontCommands(&window, &menu);
    struct Expected {
        QAction *action;
        const char16_t *text;
        Qt::Key key;
    };
    const Expected expected[] = {{commands.larger, u"Betűméret növelése", Qt::Key_F4},
                                 {commands.smaller, u"Betűméret csökkentése", Qt::Key_F2},
                                 {commands.choose, u"Font beállítása", Qt::Key_F3}};
    for (const Expected &e : expected) {
        ASSERT_NE(e.action, nullptr);
        EXPECT_EQ(e.action->text(), QString::fromUtf16(e.text));
        EXPECT_EQ(e.action->shortcut(), QKeySequence(e.key));
        EXPECT_TRUE(window.actions().contains(e.action));
        EXPECT_TRUE(menu.actions().contains(e.action));
    }
}

} // namespace
