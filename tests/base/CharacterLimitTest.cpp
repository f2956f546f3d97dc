#include "base/CharacterLimit.h"
#include "base/gui/LimitToCharacters.h"

#include <QLineEdit>
#include <gtest/gtest.h>

namespace {
// "🎸" (U+1F3B8) takes two UTF-16 units.
const QString guitar = QString::fromUtf8("\xF0\x9F\x8E\xB8");
const QString x99 = QString(99, QLatin1Char('x'));
} // namespace

TEST(CharacterLimit, CountsCharactersAndRefusesHalfOfOne) {
    const CharacterLimitValidator validator(100);
    EXPECT_EQ(validator.units(), 200);
    const struct {
        QString text;
        QValidator::State state;
    } cases[] = {
        {QString(), QValidator::Acceptable},
        {x99 + QLatin1Char('x'), QValidator::Acceptable},
        {x99 + guitar, QValidator::Acceptable},
        {guitar.repeated(100), QValidator::Acceptable},
        {x99 + QStringLiteral("xy"), QValidator::Invalid},
        {x99 + guitar + guitar, QValidator::Invalid},
        {QStringLiteral("kovacs") + guitar.left(1), QValidator::Invalid},
        {guitar.right(1) + QStringLiteral("kovacs"), QValidator::Invalid},
    };
    for (auto c : cases) {
        int position = 0;
        EXPECT_EQ(validator.validate(c.text, position), c.state) << c.text.size();
    }
}

TEST(CharacterLimit, AnEditBoxKeepsAWholeLastCharacterAndRefusesMore) {
    QLineEdit edit;
    LimitToCharacters(edit, 100);

    // A preset of 100 characters in 101 units stays whole.
    edit.setText(x99 + guitar);
    EXPECT_EQ(edit.text(), x99 + guitar);

    // Typing or pasting past the limit changes nothing, even where the box's unit limit would
    // have cut the paste inside a character.
    edit.end(false);
    edit.insert(QStringLiteral("y"));
    EXPECT_EQ(edit.text(), x99 + guitar);
    edit.setText(QString());
    edit.insert(QStringLiteral("a") + guitar.repeated(150));
    EXPECT_EQ(edit.text(), QString());

    edit.setText(x99);
    edit.end(false);
    edit.insert(guitar);
    EXPECT_EQ(edit.text(), x99 + guitar);
}
