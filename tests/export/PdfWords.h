#pragma once

#include <QList>
#include <QProcess>
#include <QRegularExpression>
#include <QString>

#include <algorithm>

// The words pdftotext finds in a PDF, each with its page (from 1) and its box in points from
// the top left corner of the page.
struct PdfWord {
    int page = 0;
    double left = -1;
    double top = -1;
    double bottom = -1;
    QString text;
};

inline QList<PdfWord> PdfWords(const QString &pdf) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    process.waitForFinished(30000);
    const QRegularExpression pattern(QStringLiteral(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="[\d.]+" yMax="([\d.]+)">([^<]*)</word>)re"));
    QList<PdfWord> words;
    int page = 0;
    for (const QString &line :
         QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        if (line.contains(QStringLiteral("<page ")))
            ++page;
        const auto match = pattern.match(line);
        if (match.hasMatch())
            words.append({page, match.captured(1).toDouble(), match.captured(2).toDouble(),
                          match.captured(3).toDouble(), match.captured(4)});
    }
    return words;
}

// The first word with `text`; a word with page 0 when there is none.
inline PdfWord FindWord(const QList<PdfWord> &words, const QString &text) {
    const auto found =
        std::find_if(words.begin(), words.end(), [&](const PdfWord &w) { return w.text == text; });
    return found == words.end() ? PdfWord{} : *found;
}

constexpr double PointsPerMm = 72 / 25.4;
