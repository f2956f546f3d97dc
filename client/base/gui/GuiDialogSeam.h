#pragma once

#include <QFont>
#include <optional>

class QDialog;
class QWidget;

// The modal steps of the timetable windows that wait for a person: the font dialog and the
// modal showing of a dialog. The program uses the Qt dialogs; tests answer without blocking.
class DialogSeam {
public:
    virtual ~DialogSeam() = default;
    // Lets the user pick a font, starting from `current`; nothing when cancelled.
    virtual std::optional<QFont> chooseFont(const QFont &current, QWidget *parent) = 0;
    // Shows `dialog` modally and returns when it has been closed.
    virtual void showModal(QDialog &dialog) = 0;
};
