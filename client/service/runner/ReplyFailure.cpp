#include "service/runner/ReplyFailure.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringList>
#include <QStringView>

#include <utility>
#include <vector>

namespace replyfailure {

bool IsUnreachable(int curlExitCode) {
    switch (curlExitCode) {
    case 5:  // could not resolve the proxy
    case 6:  // could not resolve the host
    case 7:  // could not connect
    case 28: // timed out
        return true;
    default:
        return false;
    }
}

QString CurlReason(const QByteArray &errorOutput) {
    // The progress meter shares the channel and redraws itself with carriage returns.
    const QStringList lines =
        QString::fromUtf8(errorOutput).split(QRegularExpression(QStringLiteral("[\r\n]")));
    for (qsizetype i = lines.size() - 1; i >= 0; --i) {
        const QString line = lines[i].trimmed();
        if (line.startsWith(QStringLiteral("curl: (")))
            return line;
    }
    return QString();
}

QString UnreachableText(const QString &curlReason, int curlExitCode) {
    const QString reason = curlReason.isEmpty()
                               ? QStringLiteral("curl hibakód: ") + QString::number(curlExitCode)
                               : curlReason;
    return QStringLiteral("A szerver nem érhető el!\rNem sikerült kapcsolatot teremteni a "
                          "szerverrel: nincs hálózat, vagy a szerver nem válaszol.\r"
                          "Ellenőrizze a hálózati kapcsolatot, majd próbálja újra.\r\r"
                          "A curl üzenete:\r") +
           reason;
}

namespace {

QString decodeEntities(const QString &text) {
    static const QHash<QString, QString> named = {
        {QStringLiteral("amp"), QStringLiteral("&")},
        {QStringLiteral("lt"), QStringLiteral("<")},
        {QStringLiteral("gt"), QStringLiteral(">")},
        {QStringLiteral("quot"), QStringLiteral("\"")},
        {QStringLiteral("apos"), QStringLiteral("'")},
        {QStringLiteral("nbsp"), QStringLiteral(" ")},
        {QStringLiteral("aacute"), QStringLiteral("á")},
        {QStringLiteral("Aacute"), QStringLiteral("Á")},
        {QStringLiteral("eacute"), QStringLiteral("é")},
        {QStringLiteral("Eacute"), QStringLiteral("É")},
        {QStringLiteral("iacute"), QStringLiteral("í")},
        {QStringLiteral("Iacute"), QStringLiteral("Í")},
        {QStringLiteral("oacute"), QStringLiteral("ó")},
        {QStringLiteral("Oacute"), QStringLiteral("Ó")},
        {QStringLiteral("ouml"), QStringLiteral("ö")},
        {QStringLiteral("Ouml"), QStringLiteral("Ö")},
        {QStringLiteral("uacute"), QStringLiteral("ú")},
        {QStringLiteral("Uacute"), QStringLiteral("Ú")},
        {QStringLiteral("uuml"), QStringLiteral("ü")},
        {QStringLiteral("Uuml"), QStringLiteral("Ü")},
    };
    static const QRegularExpression entity(
        QStringLiteral("&(#[0-9]{1,7}|#[xX][0-9a-fA-F]{1,6}|[A-Za-z]{2,8});"));
    QString out;
    qsizetype last = 0;
    auto it = entity.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        out += text.mid(last, m.capturedStart() - last);
        last = m.capturedEnd();
        const QString name = m.captured(1);
        if (name.startsWith(QLatin1Char('#'))) {
            bool ok = false;
            const bool hex =
                name.size() > 1 && (name[1] == QLatin1Char('x') || name[1] == QLatin1Char('X'));
            const uint code = hex ? name.mid(2).toUInt(&ok, 16) : name.mid(1).toUInt(&ok, 10);
            if (ok && code > 0 && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF)) {
                const char32_t c = code;
                out += QString::fromUcs4(&c, 1);
            } else {
                out += m.captured(0);
            }
        } else {
            out += named.value(name, m.captured(0));
        }
    }
    out += text.mid(last);
    return out;
}

QString oneLine(const QString &text) {
    return decodeEntities(text).simplified();
}

} // namespace

namespace {

bool isWordChar(QChar c) {
    return c.isLetterOrNumber() || c == QLatin1Char('_');
}

// The first place of `needle` (case-insensitive) at or after a start. The starts asked for
// only grow within one pass, so the answer found last serves until the start passes it, and
// a needle found nowhere is never looked for again: every needle is looked for over the text
// once at most, whatever the page holds.
class ForwardFinder {
public:
    ForwardFinder(QStringView text, QString needle) : m_text(text), m_needle(std::move(needle)) {}
    qsizetype from(qsizetype start) {
        if (m_none || (m_found >= start && m_searchedFrom <= start))
            return m_none ? -1 : m_found;
        m_searchedFrom = start;
        m_found = m_text.indexOf(m_needle, start, Qt::CaseInsensitive);
        m_none = m_found < 0;
        return m_found;
    }

private:
    QStringView m_text;
    QString m_needle;
    qsizetype m_found = -1;
    qsizetype m_searchedFrom = -1;
    bool m_none = false;
};

// The word right after position `at` (letters, digits, "_").
QStringView wordAt(QStringView text, qsizetype at) {
    qsizetype end = at;
    while (end < text.size() && isWordChar(text[end]))
        ++end;
    return text.sliced(at, end - at);
}

// The next "</name" followed by blanks and ">" from `start`: where it begins and where it ends
// (one past the ">"); {-1, -1} when there is none.
std::pair<qsizetype, qsizetype> nextCloser(QStringView text, ForwardFinder &closer,
                                           qsizetype nameSize, qsizetype start) {
    for (qsizetype at = closer.from(start); at >= 0; at = closer.from(at + 1)) {
        qsizetype end = at + 2 + nameSize;
        while (end < text.size() && text[end].isSpace())
            ++end;
        if (end < text.size() && text[end] == QLatin1Char('>'))
            return {at, end + 1};
    }
    return {-1, -1};
}

// One pass over `text`: wherever `partEnd(at)`, asked at every "<", gives where a part ends, the
// part is replaced by `replacement`; the rest is copied.
template <class PartEnd>
QString replaceParts(QStringView text, PartEnd partEnd, QStringView replacement) {
    QString out;
    out.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        const qsizetype end = text[i] == QLatin1Char('<') ? partEnd(i) : -1;
        if (end >= 0) {
            out += replacement;
            i = end;
            continue;
        }
        out += text[i];
        ++i;
    }
    return out;
}

// Comments and the script, style, head and template elements go whole.
QString withoutHiddenParts(QStringView text) {
    static const QStringList hiddenNames = {QStringLiteral("script"), QStringLiteral("style"),
                                            QStringLiteral("head"), QStringLiteral("template")};
    ForwardFinder commentEnd(text, QStringLiteral("-->"));
    ForwardFinder tagEnd(text, QStringLiteral(">"));
    std::vector<ForwardFinder> closers;
    for (const QString &name : hiddenNames)
        closers.emplace_back(text, QStringLiteral("</") + name);
    // Where the comment or hidden element that starts at `at` ends; -1 when none starts there.
    const auto hiddenPartEnd = [&](qsizetype at) -> qsizetype {
        if (text.sliced(at).startsWith(u"<!--")) {
            const qsizetype end = commentEnd.from(at + 4);
            return end < 0 ? -1 : end + 3;
        }
        const QStringView word = wordAt(text, at + 1);
        for (qsizetype k = 0; k < hiddenNames.size(); ++k) {
            if (word.compare(hiddenNames[k], Qt::CaseInsensitive) != 0)
                continue;
            const qsizetype open = tagEnd.from(at + 1 + word.size());
            return open < 0 ? -1
                            : nextCloser(text, closers[size_t(k)], word.size(), open + 1).second;
        }
        return -1;
    };
    return replaceParts(text, hiddenPartEnd, u"");
}

// Block elements and line breaks end a line.
QString withBlockTagsAsLineEnds(QStringView text) {
    static const QStringList blockNames = {
        QStringLiteral("br"),      QStringLiteral("p"),      QStringLiteral("div"),
        QStringLiteral("h1"),      QStringLiteral("h2"),     QStringLiteral("h3"),
        QStringLiteral("h4"),      QStringLiteral("h5"),     QStringLiteral("h6"),
        QStringLiteral("li"),      QStringLiteral("ul"),     QStringLiteral("ol"),
        QStringLiteral("tr"),      QStringLiteral("table"),  QStringLiteral("section"),
        QStringLiteral("article"), QStringLiteral("header"), QStringLiteral("footer"),
        QStringLiteral("form"),    QStringLiteral("pre"),    QStringLiteral("blockquote"),
        QStringLiteral("dt"),      QStringLiteral("dd"),     QStringLiteral("hr")};
    ForwardFinder tagEnd(text, QStringLiteral(">"));
    const auto blockTagEnd = [&](qsizetype at) -> qsizetype {
        const qsizetype nameAt =
            at + 1 < text.size() && text[at + 1] == QLatin1Char('/') ? at + 2 : at + 1;
        const QStringView word = wordAt(text, nameAt);
        if (word.isEmpty() || !blockNames.contains(word.toString(), Qt::CaseInsensitive))
            return -1;
        const qsizetype end = tagEnd.from(nameAt + word.size());
        return end < 0 ? -1 : end + 1;
    };
    return replaceParts(text, blockTagEnd, u"\n");
}

// Any other tag just goes.
QString withoutTags(QStringView text) {
    ForwardFinder tagEnd(text, QStringLiteral(">"));
    return replaceParts(
        text,
        [&](qsizetype at) -> qsizetype {
            const qsizetype end = tagEnd.from(at + 1);
            return end < 0 ? -1 : end + 1;
        },
        u"");
}

// The text of the first title element.
QString titleOf(QStringView text) {
    const qsizetype at = text.indexOf(u"<title", 0, Qt::CaseInsensitive);
    if (at < 0)
        return QString();
    const qsizetype open = text.indexOf(QLatin1Char('>'), at + 6);
    if (open < 0)
        return QString();
    ForwardFinder closer(text, QStringLiteral("</title"));
    const qsizetype closing = nextCloser(text, closer, 5, open + 1).first;
    if (closing < 0)
        return QString();
    return text.sliced(open + 1, closing - open - 1).toString();
}

} // namespace

// Every step is one pass over the page, so an error page of any size and shape (thousands of
// unclosed tags) costs time in proportion to its length.
std::optional<QString> HtmlPageText(const QString &text) {
    static const QRegularExpression looksLikePage(
        QStringLiteral("^\\s*<(!doctype\\s+html|html[\\s>]|head[\\s>]|body[\\s>])"),
        QRegularExpression::CaseInsensitiveOption);
    if (!looksLikePage.match(text).hasMatch())
        return std::nullopt;

    const QString title = oneLine(titleOf(text));
    const QString body = withoutTags(withBlockTagsAsLineEnds(withoutHiddenParts(text)));

    QStringList lines;
    if (!title.isEmpty())
        lines << title;
    for (const QString &line : body.split(QLatin1Char('\n'))) {
        const QString shown = oneLine(line);
        if (!shown.isEmpty())
            lines << shown;
    }
    return lines.join(QLatin1Char('\r'));
}

} // namespace replyfailure
