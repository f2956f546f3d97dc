/*
 * Whitelist checks and JSON string escaping for values placed into requests, plus the message
 * texts shown when a value fails a check. Both checks accept ASCII letters and digits from the
 * shared helper plus a few listed punctuation characters, so any non-ASCII character is refused.
 */
#include "service/catalogue/RequestValues.h"

namespace requestvalues {

namespace {
// Explicit ASCII ranges, so accented letters such as 'é' are refused.
bool isAsciiLetterOrDigit(QChar c) {
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
           (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
           (c >= QLatin1Char('0') && c <= QLatin1Char('9'));
}
} // namespace

bool IsValidInstituteCode(const QString &code) {
    // Empty is refused here, while IsPlainValue accepts it because its loop never runs.
    if (code.isEmpty())
        return false;
    for (const QChar c : code)
        if (!isAsciiLetterOrDigit(c) && c != QLatin1Char('-'))
            return false;
    return true;
}

bool IsPlainValue(const QString &value) {
    for (const QChar c : value)
        if (!isAsciiLetterOrDigit(c) && c != QLatin1Char('-') && c != QLatin1Char('_') &&
            c != QLatin1Char('.'))
            return false;
    return true;
}

QString JsonEscape(const QString &text) {
    QString out;
    // Only a lower bound: each escaped character adds at least one more character.
    out.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '"':
            out += QStringLiteral("\\\"");
            break;
        case '\\':
            out += QStringLiteral("\\\\");
            break;
        case '\b':
            out += QStringLiteral("\\b");
            break;
        case '\f':
            out += QStringLiteral("\\f");
            break;
        case '\n':
            out += QStringLiteral("\\n");
            break;
        case '\r':
            out += QStringLiteral("\\r");
            break;
        case '\t':
            out += QStringLiteral("\\t");
            break;
        default:
            if (c.unicode() < 0x20)
                out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                out += c;
        }
    }
    return out;
}

QString InvalidInstituteCodeText(const QString &code) {
    return QStringLiteral("Az intézmény kódja nem használható: \"") + code +
           QStringLiteral("\"\rA kód csak betűket, számjegyeket és kötőjelet tartalmazhat.");
}

QString InvalidValueText(const QString &value) {
    return QStringLiteral("A kérés egyik adata nem használható: \"") + value + QLatin1Char('"');
}

} // namespace requestvalues
