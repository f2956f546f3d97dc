/*
 * Holds the whole menu bar as one constexpr table, built by four small helpers and listed in
 * display order with a nesting level per row. It is handed out as a span over static storage.
 */
#include "app/gui/MainMenu.h"

namespace {

using C = MenuCommand;
using E = MainMenuEntry;

// A menu row has no command of its own; Quit only fills the field. A role other than None marks a
// menu that MainWindow hides at start and shows by role.
constexpr E menu(int level, const char *caption, const char *name, RoleMenu role = RoleMenu::None) {
    return {E::Menu, level, caption, name, nullptr, C::Quit, role};
}

constexpr E item(int level, const char *caption, const char *name, C command,
                 const char *shortcut = nullptr) {
    // Through the member defaults, role stays RoleMenu::None and enabledAtStart stays true.
    return {E::Command, level, caption, name, shortcut, command};
}

constexpr E separator(int level) {
    // A separator has no caption, name or command; only its kind and level are read.
    return {E::Separator, level, nullptr, nullptr};
}

// Takes the entry by value and returns the changed copy, so the helper still works in a constant
// expression.
constexpr E startsDisabled(E entry) {
    entry.enabledAtStart = false;
    return entry;
}

// Levels may rise only one step under a menu row, because MainWindow uses the open menu one level
// up as the parent. For example, "Bukásra állók" at level 2 goes into "Jegyek, osztályzatok", and
// "Haladási naplók" at level 1 closes that submenu and returns to "Tanár infók". Commands and
// separators must be at level 1 or deeper, since only menus are added directly to the bar.
constexpr E entries[] = {
    menu(0, "&File", "mnFile"),
    item(1, "&Bejelentkezés", "mnLogin", C::SignIn, "Alt+L"),
    startsDisabled(item(1, "Kréta megnyitás", "mnOpenKreta", C::OpenKreta, "Alt+K")),
    separator(1),
    item(1, "Számítógép infó...", "mnOSInfo", C::SystemInfo, "Alt+I"),
    item(1, "&Nyomtató beállítása...", "mnPrinterSetup", C::PrinterSetup, "Ctrl+Alt+P"),
    separator(1),
    item(1, "Beállítások", "mnSetup", C::Settings, "Alt+B"),
    separator(1),
    item(1, "&Kilépés", "mnKilep", C::Quit, "Alt+F4"),

    menu(0, "Admin", "mnAdmin", RoleMenu::Admin),

    menu(0, "Tanár infók", "mnTanar1", RoleMenu::Teacher),
    item(1, "Beirandó órák", "MenuItem2", C::LessonsToLog),
    menu(1, "Jegyek, osztályzatok", "mnTanarJegyekMenu"),
    item(2, "Bukásra állók", "mnTanarBukasra", C::AtRiskStudents),
    item(2, "Csoport jegyei", "mnTanarJegyek", C::GroupGrades),
    item(2, "Statisztika", "mnTanarJegyStat", C::GradeStatistics),
    item(1, "Haladási naplók", "mnTanarHaladasi", C::ProgressLogs),
    item(1, "Órarend", "mnTanarOrarend", C::TeacherOwnTimetable),
    item(1, "Névsorok", "mnTanarNevsorok", C::NameLists),

    menu(0, "Osztályfőnöki infók", "mnOf", RoleMenu::ClassTeacher),
    menu(1, "Tanulók adatai", "mnOfDiakAdatok"),
    item(2, "Alapadatok (egyszerű)", "mnOfDiakEgysz", C::ClassOverview),
    item(2, "Adatok", "mnOfDiakOssz", C::StudentCards),
    menu(1, "Jegyek", "mnOfJegyek"),
    item(2, "Diákonként", "mnOfDiakJegyEgyed", C::GradesPerStudent),
    item(2, "Osztály", "MenuItem3", C::ClassAverages),

    menu(0, "Iskolai infók", "mnTanar2", RoleMenu::School),
    menu(1, "Listák", "mnListak"),
    item(2, "Osztályok", "mnOsztalyok", C::ClassList),
    item(2, "Tanárok", "mnPedagogugok", C::TeacherList),
    item(2, "Termek", "mnTermek", C::RoomList),
    menu(1, "Órarend", "mnOrarend"),
    item(2, "Osztályok", "mnOrarendOsztalyok", C::ClassTimetable),
    item(2, "Tanárok", "mnOrarendPedagogusok", C::TeacherTimetable),
    item(2, "Termek", "mnOrarendTermek", C::RoomTimetable),
    menu(1, "Tömeges órarend", "mnTomegesOrarend"),
    item(2, "Osztályok", "MenuItem5", C::BulkClassTimetables),
    item(2, "Tanárok", "MenuItem6", C::BulkTeacherTimetables),
    item(2, "Termek", "MenuItem7", C::BulkRoomTimetables),

    menu(0, "&Diák infók", "mnDiak1", RoleMenu::Student),
    item(1, "Jegyek", "mnDiakJegyek", C::StudentGrades),
    item(1, "Házi feladatok", "mnDiakHaziFeladat", C::StudentHomework),
    item(1, "Hiányzás", "mnDiakHianyzas", C::StudentAbsences),
    item(1, "Órarend", "mnDiakOrarend", C::StudentTimetable),
    item(1, "Számonkérések", "mnDiakSzamonkeres", C::StudentTests),

    menu(0, "Gondviselői infók", "mnSzulo", RoleMenu::Guardian),
    item(1, "Jegyek", "mnSzuloJegyek", C::GuardianGrades),
    item(1, "Házi feladatok", "mnSzuloHaziFeladat", C::GuardianHomework),
    item(1, "Hiányzás", "mnSzuloHianyzas", C::GuardianAbsences),
    item(1, "Órarend", "mnSzuloOrarend", C::GuardianTimetable),
    item(1, "Számonkérések", "mnSzuloSzamonkeres", C::GuardianTests),

    menu(0, "&Súgó", "mnSugo"),
    item(1, "&Kézikönyv", "mnSugoKezikonyv", C::Manual, "F1"),
    item(1, "Tippek", "mnSugoTippek", C::Tips, "Shift+F1"),
    separator(1),
    item(1, "&Frissítési szerver", "mnSugoFrissitesSzerver", C::UpdateSite, "Alt+U"),
    item(1, "F&rissítési információk", "mnSugoFrissitesInfo", C::UpdateInfo, "Alt+D"),
    separator(1),
    item(1, "&Névjegy", "mnSugoNevjegy", C::About, "Alt+N"),
};

} // namespace

std::span<const MainMenuEntry> MainMenuEntries() {
    return entries;
}
