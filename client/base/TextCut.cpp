/*
 * Counts and cuts text by whole characters. A high surrogate followed by a low one counts as one
 * character, and any lone surrogate counts as one as well. Every function walks the units from the
 * start, so a call costs time in proportion to how far into the text it reaches.
 */
#include "base/TextCut.h"

namespace textcut {

namespace {

// A high surrogate followed by a low one is one character.
bool PairAt(const QString &text, qsizetype at) {
    return at + 1 < text.size() && text.at(at).isHighSurrogate() &&
           text.at(at + 1).isLowSurrogate();
}

} // namespace

qsizetype CharacterCount(const QString &text) {
    qsizetype count = 0;
    // "a😀b" has four units but three characters.
    for (qsizetype at = 0; at < text.size(); at += PairAt(text, at) ? 2 : 1)
        ++count;
    return count;
}

qsizetype UnitIndexOfCharacter(const QString &text, qsizetype index) {
    qsizetype at = 0;
    for (qsizetype n = 0; n < index && at < text.size(); ++n)
        at += PairAt(text, at) ? 2 : 1;
    return at;
}

QString LeftCharacters(const QString &text, qsizetype count) {
    if (count <= 0)
        return QString();
    return text.left(UnitIndexOfCharacter(text, count));
}

QString LeftUnits(const QString &text, qsizetype units) {
    if (units <= 0)
        return QString();
    if (units >= text.size())
        return text;
    // Only a pair can straddle the cut: its high half is the last unit kept.
    return text.left(PairAt(text, units - 1) ? units - 1 : units);
}

QString LeftUtf8Bytes(const QString &text, qsizetype bytes) {
    qsizetype used = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text.at(i).unicode();
        const bool pair = QChar::isHighSurrogate(unit) && i + 1 < text.size() &&
                          QChar::isLowSurrogate(text.at(i + 1).unicode());
        // The UTF-8 width is one byte below 0x80, two below 0x800, three otherwise (a lone
        // surrogate included) and four for a pair. With a limit of 3 bytes, "aé€" gives "aé".
        const qsizetype width = pair ? 4 : unit < 0x80 ? 1 : unit < 0x800 ? 2 : 3;
        if (used + width > bytes)
            return text.left(i);
        used += width;
        if (pair)
            ++i;
    }
    return text;
}

QString MidCharacters(const QString &text, qsizetype from, qsizetype count) {
    // A negative from counts as 0.
    const qsizetype start = UnitIndexOfCharacter(text, qMax<qsizetype>(from, 0));
    return LeftCharacters(text.mid(start), count);
}

} // namespace textcut
