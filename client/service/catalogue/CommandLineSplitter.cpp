#include "service/catalogue/CommandLineSplitter.h"

namespace {
bool isSeparator(QChar c) {
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

constexpr QChar backslash = QLatin1Char('\\');
constexpr QChar mark = QLatin1Char('"');
} // namespace

QStringList SplitCommandLine(const QString &text) {
    QStringList arguments;
    QString current;
    bool inArgument = false; // also true for an empty quoted argument ""
    bool quoted = false;
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = text.at(i);
        if (!quoted && isSeparator(c)) {
            if (inArgument) {
                arguments.append(current);
                current.clear();
                inArgument = false;
            }
            ++i;
            continue;
        }
        inArgument = true;
        if (c == backslash) {
            qsizetype end = i;
            while (end < n && text.at(end) == backslash)
                ++end;
            const qsizetype count = end - i;
            if (end < n && text.at(end) == mark) {
                current += QString(count / 2, backslash);
                if (count % 2 == 1) {
                    current += mark;
                    i = end + 1;
                } else {
                    i = end; // the mark delimits; handled below on the next turn
                }
            } else {
                current += QString(count, backslash);
                i = end;
            }
            continue;
        }
        if (c == mark) {
            if (quoted && i + 1 < n && text.at(i + 1) == mark) {
                current += mark;
                i += 2;
                continue;
            }
            quoted = !quoted;
            ++i;
            continue;
        }
        current += c;
        ++i;
    }
    if (inArgument)
        arguments.append(current);
    return arguments;
}

namespace {
// Writes the argument's characters for use inside quotation marks; `escapedMark` is what a
// literal mark becomes after its preceding backslashes have been doubled.
QString quoteWith(const QString &argument, const QString &escapedMark) {
    QString out(mark);
    qsizetype pendingBackslashes = 0;
    for (const QChar c : argument) {
        if (c == backslash) {
            ++pendingBackslashes;
            continue;
        }
        if (c == mark) {
            out += QString(pendingBackslashes * 2, backslash);
            out += escapedMark;
        } else {
            out += QString(pendingBackslashes, backslash);
            out += c;
        }
        pendingBackslashes = 0;
    }
    // Backslashes before the closing mark must be doubled or they would escape it.
    out += QString(pendingBackslashes * 2, backslash);
    out += mark;
    return out;
}
} // namespace

QString QuoteArgument(const QString &argument) {
    return quoteWith(argument, QStringLiteral("\\\""));
}

QString QuoteArgumentByDoubling(const QString &argument) {
    return quoteWith(argument, QStringLiteral("\"\""));
}
