#pragma once

#include <QValidator>

// Holds an edit box to at most `characters` characters. An edit box's own maximum length counts
// UTF-16 units and cuts a character outside the Basic Multilingual Plane (an emoji) in half, so
// the box gets `units()` as its maximum length, room for the longest text of whole characters,
// and this validator counts the characters.
class CharacterLimitValidator : public QValidator {
public:
    explicit CharacterLimitValidator(int characters, QObject *parent = nullptr);

    State validate(QString &text, int &position) const override;
    int units() const { return 2 * m_characters; }

private:
    int m_characters;
};
