#pragma once

#include <QString>

// Cutting texts by characters. A QString counts UTF-16 units, and a character outside the
// Basic Multilingual Plane (an emoji) takes two of them; cutting by units could leave half a
// character behind.
namespace textcut {

// The number of characters of `text` (a surrogate pair counts once).
qsizetype CharacterCount(const QString &text);

// The UTF-16 position where character `index` (from 0) begins; the text's size when it has
// fewer characters.
qsizetype UnitIndexOfCharacter(const QString &text, qsizetype index);

// The first `count` characters of `text` (all of them when it has fewer; none for count <= 0).
QString LeftCharacters(const QString &text, qsizetype count);

// The longest start of `text` of at most `units` UTF-16 units that ends between characters:
// for limits counted in units (a workbook's sheet name and cell text).
QString LeftUnits(const QString &text, qsizetype units);

// The longest start of `text` whose UTF-8 form has at most `bytes` bytes and that ends between
// characters: for limits the file system counts in bytes (a file name).
QString LeftUtf8Bytes(const QString &text, qsizetype bytes);

// At most `count` characters of `text` from character `from` (from 0) on.
QString MidCharacters(const QString &text, qsizetype from, qsizetype count);

} // namespace textcut
