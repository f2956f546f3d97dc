#pragma once

#include <QString>

// Checks and escapes for the values put into a request, so that no value can change the
// structure of curl's command line or of a JSON body.
namespace requestvalues {

// An institute code becomes part of a host name: ASCII letters, digits and hyphens only.
bool IsValidInstituteCode(const QString &code);

// Ids and dates put into addresses and bodies: ASCII letters, digits, '-', '_', '.'
// (or empty, which some requests send on purpose).
bool IsPlainValue(const QString &value);

// The content of a JSON string for `text` (without the enclosing quotation marks).
QString JsonEscape(const QString &text);

// Texts of the boxes shown when a value is refused.
QString InvalidInstituteCodeText(const QString &code);
QString InvalidValueText(const QString &value);

} // namespace requestvalues
