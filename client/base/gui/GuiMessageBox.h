#pragma once

#include "base/Messages.h"

// Real message boxes without an owner window.
class GuiMessageBox : public MessageBackend {
public:
    void show(Icon icon, const QString &caption, const QString &text) override;
    bool ask(const QString &caption, const QString &text) override;
};
