#pragma once

#include "app/MenuCommand.h"

#include <span>

// The menus shown only to some signed-in users; the others are always there.
enum class RoleMenu { None, Admin, Teacher, ClassTeacher, School, Student, Guardian };

// One row of the main menu, in the order shown. A menu row opens a menu one level deeper than
// itself, which holds the rows below it up to the next row of its own level or above.
struct MainMenuEntry {
    enum Kind { Menu, Command, Separator };
    Kind kind;
    int level;
    const char *caption;            // with its accelerator, as shown
    const char *objectName;         // kept as it always was: settings and tests find actions by it
    const char *shortcut = nullptr; // in Qt's portable text, "Ctrl+Alt+P"
    MenuCommand command = MenuCommand::Quit; // for commands only
    RoleMenu role = RoleMenu::None;          // for top-level menus only
    bool enabledAtStart = true;
};

// The whole main menu bar, top to bottom.
std::span<const MainMenuEntry> MainMenuEntries();
