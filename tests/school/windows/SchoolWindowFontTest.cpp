// The school windows' font commands, without the service: F4 one point larger, F2 one point
// smaller, F3 the font dialog; the size is held to 7 .. 20 and kept in "Display".
#include "app/AppContext.h"
#include "base/gui/DialogSeam.h"
#include "school/gui/AbsencesWindow.h"
#include "school/gui/AnnouncedTestsWindow.h"
#include "school/gui/ClassListWindow.h"
#include "school/gui/ClassOverviewWindow.h"
#include "school/gui/HomeworkWindow.h"
#include "school/gui/LessonsToLogWindow.h"
#include "school/gui/NameListWindow.h"
#include "school/gui/ProgressLogWindow.h"
#include "school/gui/RoomListWindow.h"
#include "school/gui/SchoolWindowSet.h"
#include "school/gui/StudentCardsWindow.h"
#include "school/gui/TeacherListWindow.h"
#include "support/MessageRecorder.h"

#include <QAction>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string_view>

namespace {

// Answers the font dialog from a script and keeps the fonts it was offered.
struct ScriptedFontDialog : DialogSeam {
    std::optional<QFont> font; // nothing: the dialog is cancelled
    QList<QFont> offered;

    // Keeps each font the dialog is offered, so the test can check that it starts from the font in
    // use, then returns the scripted answer.
    std::optional<QFont> chooseFont(const QFont &current, QWidget *) override {
        offered.append(current);
        return font;
    }
    // Does nothing, so any modal dialog a window opens returns at once.
    void showModal(QDialog &) override {}
};

// Member order matters: ctx and dialogs are declared before windows, so they are built before the
// set that is made from them. Messages go to the recorder.
struct LocalWindows {
    MessageRecorder rec;
    AppContext ctx;
    ScriptedFontDialog dialogs;
    SchoolWindowSet windows{ctx, dialogs, {}};
    LocalWindows() { ctx.messages.setBackend(&rec); }
};

// One kind of school window: how the set makes it, and the list or grid that shows its font
// (the check lists' full list takes only the size).
struct WindowKind {
    const char *name;
    std::function<SchoolWindow &(SchoolWindowSet &)> window;
    const char *fontWidget;
    // Null for the grid windows, where the one named widget carries the whole font.
    const char *sizeOnlyWidget = nullptr;
};

// Eleven kinds. The three check-list windows share their widget names, and several grids are named
// "StringGrid1", so widgets are looked up by name inside each window.
const WindowKind windowKinds[] = {
    {"rooms", [](SchoolWindowSet &s) -> SchoolWindow & { return s.rooms(); }, "clbSelect",
     "clbLista"},
    {"teachers", [](SchoolWindowSet &s) -> SchoolWindow & { return s.teachers(); }, "clbSelect",
     "clbLista"},
    {"classes", [](SchoolWindowSet &s) -> SchoolWindow & { return s.classes(); }, "clbSelect",
     "clbLista"},
    {"name list", [](SchoolWindowSet &s) -> SchoolWindow & { return s.nameList(); }, "sgNevsor"},
    {"absences", [](SchoolWindowSet &s) -> SchoolWindow & { return s.absences(); }, "sgHianyzas"},
    {"homework", [](SchoolWindowSet &s) -> SchoolWindow & { return s.homework(); }, "sgHF"},
    {"tests", [](SchoolWindowSet &s) -> SchoolWindow & { return s.tests(); }, "StringGrid1"},
    {"progress log", [](SchoolWindowSet &s) -> SchoolWindow & { return s.progressLog(); },
     "sgHaladas"},
    {"lessons to log", [](SchoolWindowSet &s) -> SchoolWindow & { return s.lessonsToLog(); },
     "sgBeirandok"},
    {"class overview", [](SchoolWindowSet &s) -> SchoolWindow & { return s.classOverview(); },
     "StringGrid1"},
    {"student cards", [](SchoolWindowSet &s) -> SchoolWindow & { return s.studentCards(); },
     "StringGrid1"},
};

// The action of a window with this text (its popup and shortcut commands).
QAction *Command(const QWidget &owner, const QString &text) {
    // Returns the first action whose text matches exactly, or nullptr.
    for (QAction *action : owner.actions())
        if (action->text() == text)
            return action;
    return nullptr;
}

// These texts must match the windows' action texts exactly; they are UTF-8 and converted with
// fromUtf8.
const char *const increase = "Betűméret növelése";
const char *const decrease = "Betűméret csökkentése";
const char *const choose = "Font beállítása";

// Each case starts from a Display setting of "family,size,third field" and runs one command in
// every window kind. It then checks the family and size on the window's widgets and in shownFont,
// and what is stored. A size of 19 grows to 20 and 20 stays 20; 8 shrinks to 7 and 7 stays 7; a
// chosen 30 or 5 is held to 20 or 7. Growing and shrinking keep the third field. A cancelled
// dialog leaves Display unchanged.
TEST(SchoolWindowFonts, CommandsAreHeldToTheLimitsAndKeptInDisplay) {
    struct Case {
        const char *display;
        const char *command;
        std::optional<QFont> chosen;
        const char *family;
        int size;
        const char *stored; // nothing stored when empty
    };
    const Case cases[] = {
        {"Arial,19,0", increase, std::nullopt, "Arial", 20, "Arial,20,0"},
        {"Arial,20,2", increase, std::nullopt, "Arial", 20, "Arial,20,2"},
        {"Arial,8,1", decrease, std::nullopt, "Arial", 7, "Arial,7,1"},
        {"Arial,7,0", decrease, std::nullopt, "Arial", 7, "Arial,7,0"},
        {"Arial,12,0", choose, QFont(QStringLiteral("Courier"), 30), "Courier", 20, "Courier,20,0"},
        {"Arial,12,0", choose, QFont(QStringLiteral("Courier"), 5), "Courier", 7, "Courier,7,0"},
        {"Arial,12,0", choose, QFont(QStringLiteral("Courier"), 14), "Courier", 14, "Courier,14,0"},
        {"Arial,12,0", choose, std::nullopt, "Arial", 12, ""},
    };
    for (const Case &c : cases) {
        for (const WindowKind &kind : windowKinds) {
            SCOPED_TRACE(std::string(kind.name) + ": " + c.display + " " + c.command);
            // A fresh set for every pair, so settings and offered fonts never carry over between
            // windows or cases.
            LocalWindows f;
            f.ctx.settings.Display = QString::fromLatin1(c.display);
            f.dialogs.font = c.chosen;
            SchoolWindow &window = kind.window(f.windows);
            window.show(); // takes the font of the setting
            QAction *command = Command(window, QString::fromUtf8(c.command));
            ASSERT_NE(command, nullptr);
            command->trigger();

            const auto *shown = window.findChild<QWidget *>(QString::fromLatin1(kind.fontWidget));
            ASSERT_NE(shown, nullptr);
            EXPECT_EQ(shown->font().family(), QString::fromLatin1(c.family));
            EXPECT_EQ(shown->font().pointSize(), c.size);
            // shownFont must report the same size as the widget shows.
            EXPECT_EQ(window.shownFont().pointSize(), c.size);
            if (kind.sizeOnlyWidget) {
                const auto *sized =
                    window.findChild<QWidget *>(QString::fromLatin1(kind.sizeOnlyWidget));
                ASSERT_NE(sized, nullptr);
                EXPECT_EQ(sized->font().pointSize(), c.size);
            }
            // An empty stored text means Display must still hold its starting value.
            EXPECT_EQ(f.ctx.settings.Display,
                      *c.stored ? QString::fromLatin1(c.stored) : QString::fromLatin1(c.display));
            // Only the choose command opens the dialog, and only once, offered the current
            // 12-point font before any clamping. Growing and shrinking never call chooseFont.
            if (std::string_view(c.command) == choose) {
                // The dialog starts from the font in use.
                ASSERT_EQ(f.dialogs.offered.size(), 1);
                EXPECT_EQ(f.dialogs.offered[0].pointSize(), 12);
            } else {
                EXPECT_TRUE(f.dialogs.offered.isEmpty());
            }
            window.close();
        }
    }
}

// Every window offers the three keys; the commands add up, and a window shows the setting
// again when it is opened next.
TEST(SchoolWindowFonts, KeysAndRepeatedCommandsInEveryWindow) {
    for (const WindowKind &kind : windowKinds) {
        SCOPED_TRACE(kind.name);
        LocalWindows f;
        f.ctx.settings.Display = QStringLiteral("Arial,10,0");
        SchoolWindow &window = kind.window(f.windows);
        // The shortcuts are checked before show, so the actions already exist once the set has
        // made the window.
        EXPECT_EQ(Command(window, QString::fromUtf8(increase))->shortcut(),
                  QKeySequence(Qt::Key_F4));
        EXPECT_EQ(Command(window, QString::fromUtf8(decrease))->shortcut(),
                  QKeySequence(Qt::Key_F2));
        EXPECT_EQ(Command(window, QString::fromUtf8(choose))->shortcut(), QKeySequence(Qt::Key_F3));

        window.show();
        // Three increases and one decrease from size 10 leave 12, each command working from the
        // size the one before it set.
        for (int i = 0; i < 3; ++i)
            Command(window, QString::fromUtf8(increase))->trigger();
        Command(window, QString::fromUtf8(decrease))->trigger();
        EXPECT_EQ(f.ctx.settings.Display, QStringLiteral("Arial,12,0"));
        window.close();

        // Another window changed the setting meanwhile.
        f.ctx.settings.Display = QStringLiteral("Courier,16,0");
        // Showing the window again reads Display anew, so it takes the Courier 16 set while it was
        // closed. The next decrease works from 16 and stores 15.
        window.show();
        const auto *shown = window.findChild<QWidget *>(QString::fromLatin1(kind.fontWidget));
        EXPECT_EQ(shown->font().family(), QStringLiteral("Courier"));
        EXPECT_EQ(shown->font().pointSize(), 16);
        Command(window, QString::fromUtf8(decrease))->trigger();
        EXPECT_EQ(f.ctx.settings.Display, QStringLiteral("Courier,15,0"));
        window.close();
    }
}

} // namespace
