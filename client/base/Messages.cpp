/*
 * Routes the program's error, information, plain and yes/no boxes through one MessageBackend,
 * using a default caption when the caller passes an empty one. With no backend set, every box is
 * dropped and every question answers No.
 */
#include "base/Messages.h"

const QString Messages::defaultErrorCaption = QStringLiteral("Hiba történt!");
const QString Messages::defaultInfoCaption = QStringLiteral("Információ");
const QString Messages::defaultQuestionCaption = QStringLiteral("Válasszon!");
const QString Messages::notReadyText =
    QStringLiteral("Ez a rész még fejlesztés alatt van.\rMost még nem használható.");

namespace {
// Only an empty caption is replaced; a caption made of spaces is kept as it is.
QString orDefault(const QString &caption, const QString &fallback) {
    return caption.isEmpty() ? fallback : caption;
}
} // namespace

void Messages::ShowError(const QString &caption, const QString &text) const {
    if (m_backend)
        m_backend->show(MessageBackend::Icon::Error, orDefault(caption, defaultErrorCaption), text);
}

void Messages::ShowInfo(const QString &caption, const QString &text) const {
    if (m_backend)
        m_backend->show(MessageBackend::Icon::Information, orDefault(caption, defaultInfoCaption),
                        text);
}

bool Messages::AskYesNo(const QString &caption, const QString &text) const {
    // Short-circuit: with no backend, ask is never called and the answer is false, the same as No.
    return m_backend && m_backend->ask(orDefault(caption, defaultQuestionCaption), text);
}

void Messages::ShowNotReady() const {
    ShowInfo(QString(), notReadyText);
}

// Unlike the other boxes, an empty caption stays empty here.
void Messages::ShowPlain(const QString &caption, const QString &text) const {
    if (m_backend)
        m_backend->show(MessageBackend::Icon::None, caption, text);
}

QString ErrorCaption(const QString &code) {
    return QStringLiteral("Hibakód: ") + code;
}
