#pragma once

#include "base/Messages.h"

// The text of a box as rich text: line breaks and blanks kept (a leading empty line too),
// and lines with tabs laid out as the rows of one table, so their columns line up whatever
// the font.
QString MessageBoxHtml(const QString &text);

// Real message boxes without an owner window.
class QtMessageBackend : public MessageBackend {
public:
    void show(Icon icon, const QString &caption, const QString &text) override;
    bool ask(const QString &caption, const QString &text) override;
};
