#pragma once

#include <functional>
#include <utility>

class DialogSeam;
struct ServiceContext;

// What the school windows see of their surroundings: the shared service state, the modal
// dialog seam and the main window's role menus.
class SchoolHost {
public:
    SchoolHost(ServiceContext &context, DialogSeam &dialogs, std::function<void(bool)> setRoleMenus)
        : m_context(context), m_dialogs(dialogs), m_setRoleMenus(std::move(setRoleMenus)) {}

    ServiceContext &context() const { return m_context; }
    DialogSeam &dialogs() const { return m_dialogs; }
    void SetRoleMenus(bool enabled) const {
        if (m_setRoleMenus)
            m_setRoleMenus(enabled);
    }

private:
    ServiceContext &m_context;
    DialogSeam &m_dialogs;
    std::function<void(bool)> m_setRoleMenus;
};
