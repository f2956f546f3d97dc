#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The text of curl's arguments for one request, kept as pieces: the template's own
// text, in which the tokens ("aaaa", "bbb", ...) are looked for, and values put in
// from outside (file paths, settings, token values), which are never searched. So a
// value that happens to contain "bbb" or "aaaa" can never be taken for a token.
class CommandTemplate {
public:
    CommandTemplate() = default;
    explicit CommandTemplate(const QString &templateText) { appendText(templateText); }

    // Appends template text (searched for tokens).
    CommandTemplate &appendText(const QString &text);
    // Appends a value that is never searched for tokens.
    CommandTemplate &appendValue(const QString &value);
    CommandTemplate &append(const CommandTemplate &other);

    // Every occurrence of `token` in the template text (case-sensitive) replaced by `value`.
    CommandTemplate replaced(const QString &token, const QString &value) const;
    // Every occurrence of `placeholder` filled, one after the other, with the next value
    // of the list (values are never searched); missing values leave the placeholder.
    CommandTemplate filled(const QString &placeholder, const QStringList &values) const;

    // Whether the template text (not the values) contains `token`.
    bool containsToken(const QString &token) const;
    // The complete text.
    QString text() const;
    bool isEmpty() const { return m_pieces.isEmpty(); }

private:
    struct Piece {
        QString text;
        bool searchable;
    };
    void appendPiece(const QString &text, bool searchable);
    CommandTemplate substituted(const QString &placeholder, const QStringList &values,
                                bool repeatLast) const;
    QList<Piece> m_pieces;
};
