/*
 * Shows MessageBackend boxes and questions as modal QMessageBox dialogs. Each box is built on the
 * stack and run with exec, so a call returns only when the box is closed.
 */
#include "base/gui/GuiMessageBox.h"

#include <QMessageBox>

namespace {
// Texts keep the carriage returns of the original messages; a box breaks lines at '\n'.
QString boxText(QString text) {
    // CRLF is replaced first, so it becomes one line break rather than two.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

QMessageBox::Icon boxIcon(MessageBackend::Icon icon) {
    switch (icon) {
    case MessageBackend::Icon::Error:
        return QMessageBox::Critical;
    case MessageBackend::Icon::Information:
        return QMessageBox::Information;
    case MessageBackend::Icon::Question:
        return QMessageBox::Question;
    case MessageBackend::Icon::None:
        break;
    }
    return QMessageBox::NoIcon;
}
} // namespace

void GuiMessageBox::show(Icon icon, const QString &caption, const QString &text) {
    QMessageBox box(boxIcon(icon), caption, boxText(text), QMessageBox::Ok);
    // Plain text, so characters such as '<' in a message are shown as they are and never read as
    // markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

bool GuiMessageBox::ask(const QString &caption, const QString &text) {
    QMessageBox box(QMessageBox::Question, caption, boxText(text),
                    QMessageBox::Yes | QMessageBox::No);
    box.setTextFormat(Qt::PlainText);
    // Any result other than Yes counts as No.
    return box.exec() == QMessageBox::Yes;
}
