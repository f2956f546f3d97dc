#include "service/runner/ReplyFailure.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringList>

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

std::optional<QString> HtmlPageText(const QString &text) {
    static const QRegularExpression looksLikePage(
        QStringLiteral("^\\s*<(!doctype\\s+html|html[\\s>]|head[\\s>]|body[\\s>])"),
        QRegularExpression::CaseInsensitiveOption);
    if (!looksLikePage.match(text).hasMatch())
        return std::nullopt;

    const auto options =
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption;
    static const QRegularExpression titleTag(QStringLiteral("<title[^>]*>(.*?)</title\\s*>"),
                                             options);
    const QString title = oneLine(titleTag.match(text).captured(1));

    QString body = text;
    static const QRegularExpression hidden(
        QStringLiteral("<!--.*?-->|<(script|style|head|template)\\b[^>]*>.*?</\\1\\s*>"), options);
    body.remove(hidden);
    // Block elements and line breaks end a line; any other tag just goes.
    static const QRegularExpression block(
        QStringLiteral("</?(br|p|div|h[1-6]|li|ul|ol|tr|table|section|article|header|footer|"
                       "form|pre|blockquote|dt|dd|hr)\\b[^>]*>"),
        options);
    body.replace(block, QStringLiteral("\n"));
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"), options);
    body.remove(tag);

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
