#pragma once

class DialogSeam;
class TimetableTableDialog;
class TimetableExporter;
class TimetableWindow;
struct ServiceContext;
struct TimetableData;

// What a timetable window and the bulk export dialog need from the set of timetable windows
// they belong to. The set implements it; the windows see only this, so they do not include it.
class TimetableHost {
public:
    virtual ServiceContext &context() const = 0;
    // The school weeks and the lesson grid built last, shared by the timetable windows.
    virtual TimetableData &timetable() const = 0;
    virtual DialogSeam &dialogs() const = 0;
    // The timetable export dialog; none until the export is installed.
    virtual TimetableExporter *exporter() const = 0;
    // The shared table view (created when needed).
    virtual TimetableTableDialog &view() = 0;
    // The window whose week the shared lesson grid holds.
    virtual TimetableWindow *gridOwner() const = 0;
    virtual void setGridOwner(TimetableWindow *window) = 0;
    // "Tömeges export" of `source`: the bulk export dialog over its names.
    virtual void openBulkExport(TimetableWindow &source) = 0;
    // Enables or disables the main window's role menus.
    virtual void setRoleMenus(bool enabled) const = 0;

protected:
    ~TimetableHost() = default;
};
