#pragma once

#include "timetable/TimetableKind.h"
#include "timetable/gui/TimetableHost.h"

#include <QObject>
#include <functional>
#include <memory>

class DialogSeam;
class AdminTimetableDialog;
class OwnTimetableWindow;
class ClassTimetableWindow;
class TeacherTimetableWindow;
class RoomTimetableWindow;
class TimetableTableDialog;
class TimetableExporter;
class TimetableWindow;
class QWidget;

// The timetable windows of one run, each created on first use and kept (hidden when closed)
// until the run ends, and the main window's timetable commands that open them.
class TimetableWindowSet : public QObject, public TimetableHost {
    Q_OBJECT
public:
    // `setRoleMenus` enables or disables the main window's role menus.
    TimetableWindowSet(ServiceContext &ctx, TimetableData &timetable, DialogSeam &dialogs,
                       std::function<void(bool)> setRoleMenus, QObject *parent = nullptr);
    ~TimetableWindowSet() override;

    // "Órarend" of the teacher, student and guardian menus: the own timetable of the current
    // week (or of the week chosen at an earlier opening).
    void openOwnTimetable();
    // "Órarend" > "Tanárok" / "Osztályok" / "Termek"; `bulk` for the "Tömeges órarend" ones.
    void openTeacherTimetable(bool bulk);
    void openClassTimetable(bool bulk);
    void openRoomTimetable(bool bulk);

    OwnTimetableWindow &own();
    TeacherTimetableWindow &teacher();
    ClassTimetableWindow &classes();
    RoomTimetableWindow &room();
    TimetableTableDialog &view() override;
    AdminTimetableDialog &bulk();
    // The window of a kind (created when needed).
    TimetableWindow &window(TimetableKind kind);

    // The timetable export dialog; none until the export is installed.
    void setExporter(TimetableExporter *exporter) { m_exporter = exporter; }
    // The same, made by `make` when it is first needed (building the dialog costs start-up time).
    void setExporterFactory(std::function<TimetableExporter *()> make) {
        m_makeExporter = std::move(make);
    }
    TimetableExporter *exporter() const override {
        if (!m_exporter && m_makeExporter)
            m_exporter = m_makeExporter();
        return m_exporter;
    }

    ServiceContext &context() const override { return m_ctx; }
    TimetableData &timetable() const override { return m_timetable; }
    DialogSeam &dialogs() const override { return m_dialogs; }
    void setRoleMenus(bool enabled) const override;
    void openBulkExport(TimetableWindow &source) override;

    // The window whose week the shared lesson grid holds.
    TimetableWindow *gridOwner() const override { return m_gridOwner; }
    void setGridOwner(TimetableWindow *window) override { m_gridOwner = window; }

private:
    // The steps every command shares: the school weeks, the window's week selector, the
    // window's text rule on the table view; then `loadNames` (false stops the command).
    bool prepare(TimetableWindow &window, const std::function<bool()> &loadNames);
    void present(TimetableWindow &window);
    // The teacher, class and room commands: prepare, then show the window for a name to pick.
    void openNamed(TimetableWindow &window, bool bulk, const std::function<bool()> &loadNames);

    ServiceContext &m_ctx;
    TimetableData &m_timetable;
    DialogSeam &m_dialogs;
    std::function<void(bool)> m_setRoleMenus;
    mutable TimetableExporter *m_exporter = nullptr;
    std::function<TimetableExporter *()> m_makeExporter;
    TimetableWindow *m_gridOwner = nullptr;
    std::unique_ptr<TimetableTableDialog> m_view;
    std::unique_ptr<OwnTimetableWindow> m_own;
    std::unique_ptr<TeacherTimetableWindow> m_teacher;
    std::unique_ptr<ClassTimetableWindow> m_classes;
    std::unique_ptr<RoomTimetableWindow> m_room;
    std::unique_ptr<AdminTimetableDialog> m_bulk;
};
