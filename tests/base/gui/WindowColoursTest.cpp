/*
 * Checks that the window colours in Settings reach a window and its panels. Color1 fills the
 * window. Color2 fills the panels made by MakePanel, even one nested inside another panel, or the
 * frames passed in an explicit list.
 */
#include "base/Settings.h"
#include "base/gui/WidgetColours.h"

#include <QFrame>
#include <QPalette>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// The window takes Color1, the panels Color2; other frames and the buttons keep theirs.
TEST(WindowColours, WindowAndPanelsTakeTheirSettings) {
    Settings settings;
    settings.Color1 = 0x00336699; // Windows order: blue 0x33, green 0x66, red 0x99
    // Read the same way, 0x00CCDDEE gives red 0xEE, green 0xDD and blue 0xCC, as the panel checks
    // expect.
    settings.Color2 = 0x00CCDDEE;
    QWidget window;
    QFrame *panel = MakePanel(&window, QStringLiteral("Panel1"));
    auto *inner = new QWidget(panel);
    QFrame *panelInPanel = MakePanel(inner, QStringLiteral("Panel2"));
    auto *plain = new QFrame(&window);
    const QColor button = window.palette().color(QPalette::Button);

    ApplyWindowColours(&window, settings);
    EXPECT_EQ(window.palette().color(QPalette::Window), QColor(0x99, 0x66, 0x33));
    EXPECT_TRUE(window.autoFillBackground());
    for (QFrame *p : {panel, panelInPanel}) {
        EXPECT_EQ(p->palette().color(QPalette::Window), QColor(0xEE, 0xDD, 0xCC))
            << p->objectName().toStdString();
        EXPECT_TRUE(p->autoFillBackground());
    }
    EXPECT_EQ(panel->objectName(), QStringLiteral("Panel1"));
    // A frame not made by MakePanel keeps its own background.
    EXPECT_FALSE(plain->autoFillBackground());
    EXPECT_NE(plain->palette().color(QPalette::Window), QColor(0xEE, 0xDD, 0xCC));
    EXPECT_EQ(window.palette().color(QPalette::Button), button);

    // A window that lists its panels itself.
    QWidget other;
    auto *listed = new QFrame(&other);
    // This overload takes the panels as a list, so a plain QFrame gets Color2 too.
    ApplyWindowColours(&other, {listed}, settings);
    EXPECT_EQ(other.palette().color(QPalette::Window), QColor(0x99, 0x66, 0x33));
    EXPECT_EQ(listed->palette().color(QPalette::Window), QColor(0xEE, 0xDD, 0xCC));
}

} // namespace
