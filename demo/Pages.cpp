/*
 * Builds the HTML pages the demo server returns. Each public builder composes a body from literal
 * markup plus escaped caller text, then hands it to page(). page() wraps the body in one shared
 * document skeleton and runs encodeReferences over the result, so every non-ASCII character,
 * including those in the Hungarian literals, leaves as a numeric reference. Menus are made of
 * link() items; extra items are appended when the role calls for them. redirectBody is the only
 * builder that bypasses page() and returns its text as built.
 */
#include "Pages.h"

#include <QList>
#include <QStringList>

namespace {
// Qt's toHtmlEscaped turns <, >, & and " into entities. It is used on every piece of caller text:
// titles, user names, institute names, error messages and reasons.
QString escapeHtml(const QString &text) {
    return text.toHtmlEscaped();
}

// Each item is placed inside its li verbatim. Callers therefore pass ready-made HTML, such as
// link() output, and must escape any free text themselves.
QString menu(const QStringList &items) {
    QString html = QStringLiteral("<ul class=\"nav\">\n");
    for (const QString &item : items)
        html += QStringLiteral("  <li>") + item + QStringLiteral("</li>\n");
    return html + QStringLiteral("</ul>\n");
}

// Both arguments are inserted unescaped. The two-argument arg() fills %1 and %2 in a single pass,
// so a percent sign inside href is not substituted again.
QString link(const QString &href, const QString &text) {
    return QStringLiteral("<a href=\"%1\">%2</a>").arg(href, text);
}
} // namespace

// toUcs4 yields whole code points, so a character stored as a surrogate pair still becomes one
// reference. For example, "é" (U+00E9) becomes "&#233;". The result is pure ASCII.
std::string Pages::encodeReferences(const QString &text) {
    std::string out;
    for (char32_t c : text.toUcs4()) {
        // ASCII passes through unchanged. This covers the markup itself and any entities such as
        // &amp; produced earlier by escaping.
        if (c < 128)
            out += static_cast<char>(c);
        else
            out += "&#" + std::to_string(static_cast<unsigned>(c)) + ";";
    }
    return out;
}

// Only the title is escaped here; the body must already be HTML.
std::string Pages::page(const QString &title, const QString &body) {
    const QString html =
        QStringLiteral("<!DOCTYPE html>\n<html lang=\"hu\">\n<head>\n<meta charset=\"utf-8\" />\n"
                       "<title>%1 - e-Kréta</title>\n</head>\n<body>\n%2</body>\n</html>\n")
            .arg(escapeHtml(title), body);
    // Encoding runs last, after escaping. The & of each generated reference is therefore never
    // escaped a second time.
    return encodeReferences(html);
}

std::string Pages::signIn(const QString &instituteName, const QString &error) {
    QString body =
        QStringLiteral("<h1>%1</h1>\n<h2>Bejelentkezés</h2>\n").arg(escapeHtml(instituteName));
    // The error box appears only for a non-empty message. The default argument leaves it out.
    if (!error.isEmpty())
        body += QStringLiteral("<div class=\"error\">%1</div>\n").arg(escapeHtml(error));
    body += QStringLiteral(
        "<form id=\"LoginForm\" method=\"post\" action=\"/Adminisztracio/Login/LoginCheck\">\n"
        "<label for=\"UserName\">Felhasználónév</label>\n"
        "<input type=\"text\" id=\"UserName\" name=\"UserName\" />\n"
        "<label for=\"Password\">Jelszó</label>\n"
        "<input type=\"password\" id=\"Password\" name=\"Password\" />\n"
        "<input type=\"submit\" value=\"Bejelentkezés\" />\n</form>\n"
        "<p>Elfelejtette jelszavát? Forduljon az intézmény adminisztrátorához.</p>\n");
    return page(QStringLiteral("Bejelentkezés"), body);
}

// Every teacher gets three menu items; a fourth is appended only when classTeacher is true. The
// calendar div is left empty.
std::string Pages::teacherTimetable(const QString &userName, bool classTeacher) {
    QStringList items{
        link(QStringLiteral("/Orarend/TanariOrarend"), QStringLiteral("Órarend")),
        link(QStringLiteral("/Tanar/NemNaplozottTanorak"), QStringLiteral("Nem naplózott tanórák")),
        link(QStringLiteral("/Tanulo/TanarTanitottTanulok"), QStringLiteral("Tanított tanulók"))};
    if (classTeacher)
        items << link(QStringLiteral("/Tanulo/OsztalyTanuloi"),
                      QStringLiteral("Osztályfőnöki feladatok"));
    const QString body =
        QStringLiteral("<div class=\"user\">%1</div>\n").arg(escapeHtml(userName)) + menu(items) +
        QStringLiteral("<h1>Tanári órarend</h1>\n<div id=\"calendar\"></div>\n");
    return page(QStringLiteral("Tanári órarend"), body);
}

// Same layout as the timetable page: three fixed items, and the extra item only for guardians.
std::string Pages::noticeBoard(const QString &userName, bool guardian) {
    QStringList items{
        link(QStringLiteral("/Intezmeny/Faliujsag"), QStringLiteral("Faliújság")),
        link(QStringLiteral("/TanuloErtekeles/Osztalyzatok"), QStringLiteral("Értékelések")),
        link(QStringLiteral("/Hianyzas/Hianyzasok"), QStringLiteral("Mulasztások"))};
    if (guardian)
        items << link(QStringLiteral("/Eugyintezes/Kerelmek"), QStringLiteral("e-Ügyintézés"));
    const QString body =
        QStringLiteral("<div class=\"user\">%1</div>\n").arg(escapeHtml(userName)) + menu(items) +
        QStringLiteral("<h1>Faliújság</h1>\n<div class=\"post\">Az őszi szünet előtti utolsó "
                       "tanítási napon a tanítás 12:30-kor véget ér.</div>\n");
    return page(QStringLiteral("Faliújság"), body);
}

std::string Pages::adminHome(const QString &userName) {
    const QString body =
        QStringLiteral("<div class=\"user\">%1</div>\n").arg(escapeHtml(userName)) +
        QStringLiteral("<h1>Intézmény alapadatai</h1>\n");
    return page(QStringLiteral("Intézmény"), body);
}

std::string Pages::serviceError() {
    return page(QStringLiteral("Hiba"),
                QStringLiteral("<h1>Hiba történt!</h1>\n<p>A kérés feldolgozása közben váratlan "
                               "hiba lépett fel. Kérjük, próbálja újra később.</p>\n"));
}

std::string Pages::notFound() {
    return page(QStringLiteral("Nem található"),
                QStringLiteral("<h1>404 - A keresett oldal nem található.</h1>\n"));
}

// The reason is escaped, so any text may be passed.
std::string Pages::badRequest(const QString &reason) {
    return page(QStringLiteral("Hibás kérés"),
                QStringLiteral("<h1>Hibás kérés</h1>\n<p>%1</p>\n").arg(escapeHtml(reason)));
}

// Built as std::string without page() or encodeReferences. location is copied into the href as
// given.
std::string Pages::redirectBody(const std::string &location) {
    return "<html><head><title>Object moved</title></head><body>\n<h2>Object moved to <a href=\"" +
           location + "\">here</a>.</h2>\n</body></html>\n";
}
