#include "base/CharacterLimit.h"

#include "base/TextCut.h"

CharacterLimitValidator::CharacterLimitValidator(int characters, QObject *parent)
    : QValidator(parent), m_characters(characters) {}

QValidator::State CharacterLimitValidator::validate(QString &text, int &position) const {
    Q_UNUSED(position);
    // Half a character only comes from the box cutting a paste at its unit limit.
    if (!text.isValidUtf16() || textcut::CharacterCount(text) > m_characters)
        return Invalid;
    return Acceptable;
}
