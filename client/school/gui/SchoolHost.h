#pragma once

#include <functional>
#include <utility>

class DialogSeam;
class SchoolWindow;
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

    // The export dialog of a window, installed by the application once there is one; without
    // it "Exportálás" says that the part is not ready. False when none is installed.
    void setExporter(std::function<void(SchoolWindow &)> exporter) {
        m_exporter = std::move(exporter);
    }
    bool openExport(SchoolWindow &window) const {
        if (!m_exporter)
            return false;
        m_exporter(window);
        return true;
    }

private:
    ServiceContext &m_context;
    DialogSeam &m_dialogs;
    std::function<void(bool)> m_setRoleMenus;
    std::function<void(SchoolWindow &)> m_exporter;
};
