#pragma once

#include "base/CharacterLimit.h"

#include <QLineEdit>

// `edit` takes at most `characters` characters and never half of one.
inline void LimitToCharacters(QLineEdit &edit, int characters) {
    auto *validator = new CharacterLimitValidator(characters, &edit);
    edit.setMaxLength(validator->units());
    edit.setValidator(validator);
}
