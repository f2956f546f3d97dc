#pragma once

#include <QString>

// Every message box and yes/no question of the program goes through a backend, so the
// windows show real boxes while tests record them and script the answers.
class MessageBackend {
public:
    enum class Icon { None, Error, Information, Question };
    virtual ~MessageBackend() = default;
    // Shows a box with one OK button and returns when it is closed.
    virtual void show(Icon icon, const QString &caption, const QString &text) = 0;
    // Shows a Yes/No question; true for Yes.
    virtual bool ask(const QString &caption, const QString &text) = 0;
};

class Messages {
public:
    explicit Messages(MessageBackend *backend = nullptr) : m_backend(backend) {}
    void setBackend(MessageBackend *backend) { m_backend = backend; }
    MessageBackend *backend() const { return m_backend; }

    void ShowError(const QString &caption, const QString &text) const;
    void ShowInfo(const QString &caption, const QString &text) const;
    bool AskYesNo(const QString &caption, const QString &text) const;
    void ShowNotReady() const;
    // A box without icon (the second-copy warning).
    void ShowPlain(const QString &caption, const QString &text) const;

    static const QString defaultErrorCaption;
    static const QString defaultInfoCaption;
    static const QString defaultQuestionCaption;
    static const QString notReadyText;

private:
    MessageBackend *m_backend;
};

// Caption of a box that reports an error code, e.g. ErrorCaption("Sy01001").
QString ErrorCaption(const QString &code);
