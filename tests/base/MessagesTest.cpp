/*
 * Drives Messages over a recording backend. Each routine given an empty caption must supply its
 * own default caption, and a non-empty caption must be kept. AskYesNo must return the queued true
 * for the first question and false for the second. ShowNotReady must use the information caption
 * with a two-line text.
 */
#include "base/Messages.h"
#include "support/MessageRecorder.h"

#include <gtest/gtest.h>

TEST(Messages, EmptyCaptionsGetTheRoutinesDefaults) {
    MessageRecorder rec;
    Messages messages(&rec);
    rec.answers = {true};
    messages.ShowError(QString(), QStringLiteral("e"));
    messages.ShowInfo(QString(), QStringLiteral("i"));
    EXPECT_TRUE(messages.AskYesNo(QString(), QStringLiteral("q")));
    EXPECT_FALSE(messages.AskYesNo(QStringLiteral("Frissítsem?"), QStringLiteral("q2")));
    messages.ShowNotReady();
    ASSERT_EQ(rec.boxes.size(), 5);
    EXPECT_EQ(rec.boxes[0].caption, QStringLiteral("Hiba történt!"));
    EXPECT_EQ(rec.boxes[0].icon, MessageBackend::Icon::Error);
    EXPECT_EQ(rec.boxes[1].caption, QStringLiteral("Információ"));
    EXPECT_EQ(rec.boxes[2].caption, QStringLiteral("Válasszon!"));
    EXPECT_EQ(rec.boxes[3].caption, QStringLiteral("Frissítsem?"));
    EXPECT_EQ(rec.boxes[4].caption, QStringLiteral("Információ"));
    EXPECT_EQ(rec.boxes[4].text,
              QStringLiteral("Ez a rész még fejlesztés alatt van.\rMost még nem használható."));
}
