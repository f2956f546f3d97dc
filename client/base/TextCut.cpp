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

QString MidCharacters(const QString &text, qsizetype from, qsizetype count) {
    const qsizetype start = UnitIndexOfCharacter(text, qMax<qsizetype>(from, 0));
    return LeftCharacters(text.mid(start), count);
}

} // namespace textcut
