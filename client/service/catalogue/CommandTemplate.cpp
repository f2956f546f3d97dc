/*
 * Keeps curl's argument text as pieces flagged searchable (template text) or not (outside values),
 * and tokens are replaced only inside searchable pieces. appendPiece merges neighbouring
 * searchable pieces so that a token split over two appendText calls is still found. replaced and
 * filled both go through substituted, which builds a new template piece by piece, and text() joins
 * every piece whatever its flag.
 */
#include "service/catalogue/CommandTemplate.h"

#include <algorithm>

void CommandTemplate::appendPiece(const QString &text, bool searchable) {
    // An empty value still separates the texts around it: "bb" + "" + "b" must not
    // become the token "bbb".
    if (text.isEmpty() && searchable)
        return;
    // Neighbouring template texts are joined so that a token is found across appends.
    if (searchable && !m_pieces.isEmpty() && m_pieces.last().searchable)
        m_pieces.last().text += text;
    else
        m_pieces.append({text, searchable});
}

CommandTemplate &CommandTemplate::appendText(const QString &text) {
    appendPiece(text, true);
    return *this;
}

CommandTemplate &CommandTemplate::appendValue(const QString &value) {
    appendPiece(value, false);
    return *this;
}

CommandTemplate &CommandTemplate::append(const CommandTemplate &other) {
    for (const Piece &piece : other.m_pieces)
        appendPiece(piece.text, piece.searchable);
    return *this;
}

CommandTemplate CommandTemplate::replaced(const QString &token, const QString &value) const {
    return substituted(token, QStringList(value), true);
}

CommandTemplate CommandTemplate::filled(const QString &placeholder,
                                        const QStringList &values) const {
    return substituted(placeholder, values, false);
}

CommandTemplate CommandTemplate::substituted(const QString &placeholder, const QStringList &values,
                                             bool repeatLast) const {
    CommandTemplate result;
    qsizetype next = 0;
    for (const Piece &piece : m_pieces) {
        // An empty placeholder would match at every position without moving `from`, so it, value
        // pieces and an empty list are copied unchanged.
        if (!piece.searchable || placeholder.isEmpty() || values.isEmpty()) {
            result.appendPiece(piece.text, piece.searchable);
            continue;
        }
        qsizetype from = 0;
        // replaced keeps going until no match is left, reusing its one value. filled stops once
        // the values run out, and `next` carries over into later pieces.
        while (repeatLast || next < values.size()) {
            const qsizetype at = piece.text.indexOf(placeholder, from, Qt::CaseSensitive);
            if (at < 0)
                break;
            result.appendPiece(piece.text.mid(from, at - from), true);
            result.appendPiece(values.at(std::min(next, values.size() - 1)), false);
            ++next;
            from = at + placeholder.size();
        }
        // The text after the last substituted match is kept, including any placeholders that
        // filled left for lack of values.
        result.appendPiece(piece.text.mid(from), true);
    }
    return result;
}

bool CommandTemplate::containsToken(const QString &token) const {
    for (const Piece &piece : m_pieces)
        if (piece.searchable && piece.text.contains(token, Qt::CaseSensitive))
            return true;
    return false;
}

QString CommandTemplate::text() const {
    QString out;
    for (const Piece &piece : m_pieces)
        out += piece.text;
    return out;
}
