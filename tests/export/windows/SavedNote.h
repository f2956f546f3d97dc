#pragma once

#include <QLabel>
#include <QRegularExpression>
#include <QStringList>
#include <QTextDocumentFragment>

// A status note as the user reads it, without its links' markup.
inline QString PlainNote(const QLabel &note) {
    return QTextDocumentFragment::fromHtml(note.text()).toPlainText();
}

// Clicks each link of a status note in turn (what the label's linkActivated reports).
inline int ClickNoteLinks(QLabel &note) {
    const QRegularExpression link(QStringLiteral("href=\"([^\"]*)\""));
    int clicked = 0;
    for (auto it = link.globalMatch(note.text()); it.hasNext(); ++clicked)
        emit note.linkActivated(it.next().captured(1));
    return clicked;
}
