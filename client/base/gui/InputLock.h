#pragma once

#include <QList>
#include <QWidget>

// Keeps inputs disabled while work that runs events (a request's wait) is under way: a second
// choice or click made meanwhile would start work the first one does not expect.
class InputLock {
public:
    explicit InputLock(const QList<QWidget *> &inputs) : m_inputs(inputs) {
        for (QWidget *input : m_inputs)
            if (input)
                input->setEnabled(false);
    }
    ~InputLock() {
        for (QWidget *input : m_inputs)
            if (input)
                input->setEnabled(true);
    }
    InputLock(const InputLock &) = delete;
    InputLock &operator=(const InputLock &) = delete;

private:
    QList<QWidget *> m_inputs;
};
