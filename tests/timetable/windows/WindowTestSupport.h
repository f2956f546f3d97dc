#pragma once

#include "base/gui/DialogSeam.h"
#include "timetable/gui/TimetableExporter.h"
#include "timetable/gui/TimetableWindow.h"

#include <QAction>
#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// Answers the font dialog from a script and records the dialogs that would be shown modally;
// `onModal` may drive a dialog while it is "open".
struct ScriptedDialogs : DialogSeam {
    std::optional<QFont> font; // nothing: the font dialog is cancelled
    QList<QFont> fontsOffered;
    QStringList modalTitles;
    std::function<void(QDialog &)> onModal;

    std::optional<QFont> chooseFont(const QFont &current, QWidget *) override {
        fontsOffered.append(current);
        return font;
    }
    void showModal(QDialog &dialog) override {
        modalTitles.append(dialog.windowTitle());
        if (onModal)
            onModal(dialog);
    }
};

// Records what the timetable export is asked to do.
struct RecordingExporter : TimetableExporter {
    struct Export {
        QString printName;
        QStringList lines;
        int kind;
    };
    QList<Export> opened;
    QList<Export> exported;
    int chosenTarget = 4;

    static Export of(TimetableWindow &window) {
        return {window.printName(), window.dayListLines(), static_cast<int>(window.kind())};
    }
    void open(TimetableWindow &window) override { opened.append(of(window)); }
    void exportTimetable(TimetableWindow &window) override { exported.append(of(window)); }
    int target() const override { return chosenTarget; }
};

// The action of a window with this text (its popup and shortcut commands).
inline QAction *Command(const QWidget &owner, const QString &text) {
    for (QAction *action : owner.actions())
        if (action->text() == text)
            return action;
    return nullptr;
}
