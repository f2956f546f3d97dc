/*
 * Owns the four timetable windows, the bulk dialog and the single shared table view; each is
 * created on its first request and kept until the set is destroyed, and the set serves as their
 * TimetableHost. Every open command runs prepare, which loads the school weeks, fills the window's
 * week selector, loads any names, and applies the window's stored cut rule to the shared view; the
 * window is shown, with the role menus disabled, only when all of that succeeds. The own timetable
 * loads its week at once, while the named windows wait for a name to be picked. gridOwner records
 * which window built the shared lesson grid last.
 */
#include "timetable/gui/TimetableWindowSet.h"

#include "service/loaders/ReferenceLoaders.h"
#include "service/loaders/ServiceContext.h"
#include "timetable/CutRule.h"
#include "timetable/TimetableData.h"
#include "timetable/TimetableLoader.h"
#include "timetable/gui/AdminTimetableDialog.h"
#include "timetable/gui/ClassTimetableWindow.h"
#include "timetable/gui/OwnTimetableWindow.h"
#include "timetable/gui/RoomTimetableWindow.h"
#include "timetable/gui/TeacherTimetableWindow.h"
#include "timetable/gui/TimetableTableDialog.h"

TimetableWindowSet::TimetableWindowSet(ServiceContext &ctx, TimetableData &timetable,
                                       DialogSeam &dialogs, std::function<void(bool)> setRoleMenus,
                                       QObject *parent)
    : QObject(parent), m_ctx(ctx), m_timetable(timetable), m_dialogs(dialogs),
      m_setRoleMenus(std::move(setRoleMenus)) {}

// The windows go before the view they use.
TimetableWindowSet::~TimetableWindowSet() {
    m_bulk.reset();
    m_own.reset();
    m_teacher.reset();
    m_classes.reset();
    m_room.reset();
    m_view.reset();
}

TimetableTableDialog &TimetableWindowSet::view() {
    if (!m_view) {
        m_view = std::make_unique<TimetableTableDialog>(m_timetable, m_dialogs);
        // Like the windows, the view does not count towards ending the program when it is closed.
        m_view->setAttribute(Qt::WA_QuitOnClose, false);
    }
    return *m_view;
}

namespace {

template <typename Window>
Window &CreatedOnFirstUse(std::unique_ptr<Window> &window, TimetableWindowSet &windows) {
    // Each window is built with the set as its host and lives until the set's destructor.
    if (!window)
        window = std::make_unique<Window>(windows);
    return *window;
}

} // namespace

OwnTimetableWindow &TimetableWindowSet::own() {
    return CreatedOnFirstUse(m_own, *this);
}

TeacherTimetableWindow &TimetableWindowSet::teacher() {
    return CreatedOnFirstUse(m_teacher, *this);
}

ClassTimetableWindow &TimetableWindowSet::classes() {
    return CreatedOnFirstUse(m_classes, *this);
}

RoomTimetableWindow &TimetableWindowSet::room() {
    return CreatedOnFirstUse(m_room, *this);
}

AdminTimetableDialog &TimetableWindowSet::bulk() {
    return CreatedOnFirstUse(m_bulk, *this);
}

TimetableWindow &TimetableWindowSet::window(TimetableKind kind) {
    switch (kind) {
    case TimetableKind::Teacher:
        return teacher();
    case TimetableKind::Class:
        return classes();
    case TimetableKind::Room:
        return room();
    case TimetableKind::Own:
        // Own, and any value not listed, falls through to the own timetable window.
        break;
    }
    return own();
}

void TimetableWindowSet::openBulkExport(TimetableWindow &source) {
    bulk().openFor(source);
}

void TimetableWindowSet::setRoleMenus(bool enabled) const {
    if (m_setRoleMenus)
        m_setRoleMenus(enabled);
}

bool TimetableWindowSet::prepare(TimetableWindow &window, const std::function<bool()> &loadNames) {
    TimetableLoader loader(m_ctx.runner, m_ctx.session, m_ctx.messages, m_timetable);
    // A failed week load stops the command before anything is filled or shown.
    if (!loader.LoadSchoolWeeks())
        return false;
    window.fillWeeks(m_timetable.weeks);
    // An empty function, as the own timetable passes, means there are no names to load.
    if (loadNames && !loadNames())
        return false;
    const int rule = CutRuleSettingIndex(window.kind(), m_ctx.session.role == Session::Teacher);
    window.setCutRuleIndex(rule);
    // Applied before the window appears; closeEvent writes the rule back to the same slot.
    view().applyCutRuleString(m_ctx.settings.Vagas[static_cast<size_t>(rule)]);
    return true;
}

void TimetableWindowSet::present(TimetableWindow &window) {
    // The role menus stay disabled until a timetable window's closeEvent enables them again.
    setRoleMenus(false);
    window.show();
    window.raise();
    window.activateWindow();
}

void TimetableWindowSet::openOwnTimetable() {
    OwnTimetableWindow &window = own();
    if (!prepare(window, {}))
        return;
    // fillWeeks blocks the chooser's signals, so the own timetable's week has to be loaded
    // explicitly.
    window.loadSelectedWeek();
    present(window);
}

void TimetableWindowSet::openNamed(TimetableWindow &window, bool bulk,
                                   const std::function<bool()> &loadNames) {
    window.setBulkMode(bulk);
    if (prepare(window, loadNames))
        present(window);
}

void TimetableWindowSet::openTeacherTimetable(bool bulk) {
    TeacherTimetableWindow &window = teacher();
    // The window is owned by the set and outlives the call, so capturing it by reference is sound.
    openNamed(window, bulk, [this, &window] {
        if (!ReferenceLoaders(m_ctx).LoadTeachers())
            return false;
        window.fillNames();
        return true;
    });
}

void TimetableWindowSet::openClassTimetable(bool bulk) {
    ClassTimetableWindow &window = classes();
    openNamed(window, bulk, [this, &window] {
        if (!ReferenceLoaders(m_ctx).LoadClassesAndGroups())
            return false;
        window.fillNames();
        return true;
    });
}

void TimetableWindowSet::openRoomTimetable(bool bulk) {
    RoomTimetableWindow &window = room();
    // loadRooms both loads the rooms and fills the selector, reporting failure as false.
    openNamed(window, bulk, [&window] { return window.loadRooms(); });
}
