#pragma once

#include <functional>
#include <utility>

class DialogSeam;
class SchoolExportSink;
struct ServiceContext;

// What the school windows see of their surroundings: the shared service state, the modal
// dialog seam and the main window's role menus.
class SchoolHost {
public:
    SchoolHost(ServiceContext &context, DialogSeam &dialogs, std::function<void(bool)> setRoleMenus)
        : m_context(context), m_dialogs(dialogs), m_setRoleMenus(std::move(setRoleMenus)) {}

    ServiceContext &context() const { return m_context; }
    DialogSeam &dialogs() const { return m_dialogs; }
    void setRoleMenus(bool enabled) const {
        if (m_setRoleMenus)
            m_setRoleMenus(enabled);
    }

    // What takes the windows' exports, installed by the application once there is one; without
    // it "Exportálás" says that the part is not ready.
    void setExportSink(SchoolExportSink *sink) { m_exportSink = sink; }
    SchoolExportSink *exportSink() const { return m_exportSink; }

private:
    ServiceContext &m_context;
    DialogSeam &m_dialogs;
    std::function<void(bool)> m_setRoleMenus;
    SchoolExportSink *m_exportSink = nullptr;
};
