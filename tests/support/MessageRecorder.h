#pragma once

#include "base/Messages.h"

#include <QList>
#include <QString>

// Records every box instead of showing it; yes/no answers come from a script
// (No when the script has run out).
class MessageRecorder : public MessageBackend {
public:
    struct Box {
        Icon icon;
        QString caption;
        QString text;
        bool question = false;
    };

    void show(Icon icon, const QString &caption, const QString &text) override {
        boxes.append({icon, caption, text, false});
    }
    bool ask(const QString &caption, const QString &text) override {
        boxes.append({Icon::Question, caption, text, true});
        return answers.isEmpty() ? false : answers.takeFirst();
    }

    QList<Box> boxes;
    QList<bool> answers;
};
