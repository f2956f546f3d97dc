#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QString>
#include <optional>

class QDialog;
class QWidget;

// The modal steps that wait for a person: the font and colour dialogs, the modal showing of a
// dialog and the question where to save a file. The program uses the Qt dialogs; tests answer
// without blocking.
class DialogSeam {
public:
    virtual ~DialogSeam() = default;
    // Lets the user pick a font, starting from `current`; nothing when cancelled.
    virtual std::optional<QFont> chooseFont(const QFont &current, QWidget *parent) = 0;
    // Lets the user pick a colour, starting from `current`, with `custom` offered as the
    // custom colours; nothing when cancelled (or where no colour dialog is wired in).
    virtual std::optional<QColor> chooseColor(const QColor &current, const QList<QColor> &custom,
                                              QWidget *parent) {
        (void)current;
        (void)custom;
        (void)parent;
        return std::nullopt;
    }
    // Shows `dialog` modally and returns when it has been closed.
    virtual void showModal(QDialog &dialog) = 0;
    // Asks where to save a file, `suggested` offered (a whole path), `filter` the file types
    // ("PDF (*.pdf)"); nothing when cancelled (or where no file dialog is wired in).
    virtual std::optional<QString> chooseSaveFile(const QString &caption, const QString &suggested,
                                                  const QString &filter, QWidget *parent) {
        (void)caption;
        (void)suggested;
        (void)filter;
        (void)parent;
        return std::nullopt;
    }
};
