/*
 * Shows message and yes/no boxes through QMessageBox, turning plain text into rich text with
 * MessageBoxHtml first. Line endings become '\n', each line becomes a div that keeps its spaces,
 * and runs of lines containing tabs become one table with a cell per tab-separated part.
 */
#include "base/gui/QtMessageBackend.h"

#include <QMessageBox>

namespace {
// Texts keep the carriage returns of the original messages; a box breaks lines at '\n'.
QString boxText(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // The pair is replaced first, so "\r\n" gives one break, not two; a lone '\r' then also
    // becomes a break.
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

QString cellHtml(const QString &text) {
    // pre keeps the cell's spaces and stops it wrapping; the padding keeps adjacent columns apart.
    return QStringLiteral("<td style=\"white-space:pre; padding-right:12px\">") +
           text.toHtmlEscaped() + QStringLiteral("</td>");
}

QMessageBox::Icon boxIcon(MessageBackend::Icon icon) {
    switch (icon) {
    case MessageBackend::Icon::Error:
        return QMessageBox::Critical;
    case MessageBackend::Icon::Information:
        return QMessageBox::Information;
    case MessageBackend::Icon::Question:
        return QMessageBox::Question;
    case MessageBackend::Icon::None:
        break;
    }
    // None, and any value the switch does not match, gets no icon.
    return QMessageBox::NoIcon;
}
} // namespace

QString MessageBoxHtml(const QString &text) {
    QString html;
    bool inTable = false;
    for (const QString &line : boxText(text).split(QLatin1Char('\n'))) {
        if (line.contains(QLatin1Char('\t'))) {
            if (!inTable)
                html += QStringLiteral("<table cellspacing=\"0\" cellpadding=\"0\">");
            inTable = true;
            // Tabs only move to the next column: several in a row are one step.
            html += QStringLiteral("<tr>");
            for (const QString &cell : line.split(QLatin1Char('\t'), Qt::SkipEmptyParts))
                html += cellHtml(cell);
            html += QStringLiteral("</tr>");
            continue;
        }
        // A line without tabs closes any open table, so tab lines separated by plain text make
        // separate tables.
        if (inTable)
            html += QStringLiteral("</table>");
        inTable = false;
        // An empty line stays a line, also at the very start.
        html += QStringLiteral("<div style=\"white-space:pre-wrap\">") +
                (line.isEmpty() ? QStringLiteral("&nbsp;") : line.toHtmlEscaped()) +
                QStringLiteral("</div>");
    }
    if (inTable)
        html += QStringLiteral("</table>");
    return html;
}

void QtMessageBackend::show(Icon icon, const QString &caption, const QString &text) {
    QMessageBox box(boxIcon(icon), caption, MessageBoxHtml(text), QMessageBox::Ok);
    box.setTextFormat(Qt::RichText);
    box.exec();
}

bool QtMessageBackend::ask(const QString &caption, const QString &text) {
    QMessageBox box(QMessageBox::Question, caption, MessageBoxHtml(text),
                    QMessageBox::Yes | QMessageBox::No);
    box.setTextFormat(Qt::RichText);
    // Any answer but Yes, such as No or closing the box, gives false.
    return box.exec() == QMessageBox::Yes;
}
