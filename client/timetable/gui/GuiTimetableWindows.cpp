/*
 * Owns the timetable windows, the bulk export dialog and the shared table view, each created on
 * first use and kept until destruction. Each Open method runs prepare, which loads the school
 * weeks, then the names, then the cut rule, and only on success calls present. present disables
 * the role menus and brings the window to the front.
 */
#include "timetable/gui/GuiTimetableWindows.h"

#include "service/loaders/ReferenceLoaders.h"
#include "service/loaders/ServiceContext.h"
#include "timetable/CutRule.h"
#include "timetable/TimetableData.h"
#include "timetable/TimetableLoader.h"
#include "timetable/gui/unAdminOrarend.h"
#include "timetable/gui/unOrarend.h"
#include "timetable/gui/unOrarendOsztaly.h"
#include "timetable/gui/unOrarendTanar.h"
#include "timetable/gui/unOrarendTerem.h"
#include "timetable/gui/unOrarendView.h"

TimetableWindows::TimetableWindows(ServiceContext &ctx, TimetableData &timetable,
                                   DialogSeam &dialogs, std::function<void(bool)> setRoleMenus,
                                   QObject *parent)
    : QObject(parent), m_ctx(ctx), m_timetable(timetable), m_dialogs(dialogs),
      m_setRoleMenus(std::move(setRoleMenus)) {}

// The windows go before the view they use.
TimetableWindows::~TimetableWindows() {
    m_bulk.reset();
    m_own.reset();
    m_teacher.reset();
    m_classes.reset();
    m_room.reset();
    m_view.reset();
}

TfrmOrarendView &TimetableWindows::view() {
    if (!m_view) {
        // prepare calls view(), so the first window opened also creates the shared view.
        m_view = std::make_unique<TfrmOrarendView>(m_timetable, m_dialogs);
        m_view->setAttribute(Qt::WA_QuitOnClose, false);
    }
    return *m_view;
}

namespace {

template <typename Window>
Window &CreatedOnFirstUse(std::unique_ptr<Window> &window, TimetableWindows &windows) {
    if (!window)
        window = std::make_unique<Window>(windows);
    return *window;
}

} // namespace

TfrmOrarend &TimetableWindows::own() {
    return CreatedOnFirstUse(m_own, *this);
}

TfrmOrarendTanar &TimetableWindows::teacher() {
    return CreatedOnFirstUse(m_teacher, *this);
}

TfrmOrarendOsztaly &TimetableWindows::classes() {
    return CreatedOnFirstUse(m_classes, *this);
}

TfrmOrarendTerem &TimetableWindows::room() {
    return CreatedOnFirstUse(m_room, *this);
}

TfrmAdminOrarend &TimetableWindows::bulk() {
    return CreatedOnFirstUse(m_bulk, *this);
}

TimetableWindow &TimetableWindows::window(TimetableKind kind) {
    switch (kind) {
    case TimetableKind::Teacher:
        return teacher();
    case TimetableKind::Class:
        return classes();
    case TimetableKind::Room:
        return room();
    case TimetableKind::Own:
        // Own, and any value outside the enum, fall through to the own timetable window.
        break;
    }
    return own();
}

void TimetableWindows::OpenBulk(TimetableWindow &source) {
    bulk().Open(source);
}

void TimetableWindows::SetRoleMenus(bool enabled) const {
    // An empty callback is allowed and then does nothing.
    if (m_setRoleMenus)
        m_setRoleMenus(enabled);
}

bool TimetableWindows::prepare(TimetableWindow &window, const std::function<bool()> &loadNames) {
    TimetableLoader loader(m_ctx.runner, m_ctx.session, m_ctx.messages, m_timetable);
    // A failed week load returns before names or the cut rule are touched, so the window is not
    // shown.
    if (!loader.LoadSchoolWeeks())
        return false;
    window.FillWeeks(m_timetable.weeks);
    if (loadNames && !loadNames())
        return false;
    // The index depends on the window's kind and on whether the session role is teacher. It
    // selects the saved rule string in settings.Vagas, and the window keeps the index.
    const int rule = CutRuleSettingIndex(window.kind(), m_ctx.session.role == Session::Teacher);
    window.setCutRuleIndex(rule);
    view().ApplyCutRuleString(m_ctx.settings.Vagas[static_cast<size_t>(rule)]);
    return true;
}

void TimetableWindows::present(TimetableWindow &window) {
    // The role menus are disabled here and not re-enabled anywhere in this file.
    SetRoleMenus(false);
    window.show();
    window.raise();
    window.activateWindow();
}

void TimetableWindows::OpenOwnTimetable() {
    TfrmOrarend &window = own();
    if (!prepare(window, {}))
        return;
    // The own window has no names to pick, so its current week is loaded right away before it
    // appears.
    window.cbHetekChange();
    present(window);
}

void TimetableWindows::openNamed(TimetableWindow &window, bool bulk,
                                 const std::function<bool()> &loadNames) {
    // Bulk mode is set before prepare, so it holds whether or not the window ends up shown.
    window.setBulkMode(bulk);
    if (prepare(window, loadNames))
        present(window);
}

void TimetableWindows::OpenTeacherTimetable(bool bulk) {
    TfrmOrarendTanar &window = teacher();
    // Captures the window by reference, which is safe while the set owns it. A failed teacher load
    // stops the open before FillNames runs.
    openNamed(window, bulk, [this, &window] {
        if (!ReferenceLoaders(m_ctx).LoadTeachers())
            return false;
        window.FillNames();
        return true;
    });
}

void TimetableWindows::OpenClassTimetable(bool bulk) {
    TfrmOrarendOsztaly &window = classes();
    openNamed(window, bulk, [this, &window] {
        if (!ReferenceLoaders(m_ctx).LoadClassesAndGroups())
            return false;
        window.FillNames();
        return true;
    });
}

void TimetableWindows::OpenRoomTimetable(bool bulk) {
    TfrmOrarendTerem &window = room();
    // The room list is loaded by the window itself rather than through ReferenceLoaders.
    openNamed(window, bulk, [&window] { return window.LoadRooms(); });
}
