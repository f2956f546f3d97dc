#pragma once

#include <QString>
#include <QStringList>

// The request templates are written as one Windows command line. These functions
// split and build such text by the Microsoft C runtime's rules, so curl receives
// exactly the arguments it would get from that command line on Windows:
// - blanks and tabs separate arguments outside quoted parts;
// - a quotation mark opens or closes a quoted part;
// - 2n backslashes before a quotation mark give n backslashes and the mark delimits,
//   2n+1 backslashes give n backslashes and a literal mark;
// - backslashes not before a quotation mark are literal;
// - two quotation marks in a row inside a quoted part give one literal mark.

// Splits the argument text (the part after the program name) into arguments.
QStringList SplitCommandLine(const QString &text);

// Encloses one argument in quotation marks so that SplitCommandLine gives it back
// unchanged, escaping its quotation marks with a backslash.
QString QuoteArgument(const QString &argument);

// The same, but a quotation mark inside is written as two marks.
QString QuoteArgumentByDoubling(const QString &argument);
