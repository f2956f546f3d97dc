#pragma once

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <utility>

// Page `page` (from 1) of a PDF as a grey image at `dpi`, drawn by pdftoppm with thin lines
// kept one pixel wide and no smoothing, so drawn lines can be found pixel by pixel.
inline QImage PdfPageImage(const QString &pdf, int page, int dpi) {
    QTemporaryDir dir;
    const QString stem = dir.filePath(QStringLiteral("page"));
    QProcess process;
    process.start(QStringLiteral("pdftoppm"),
                  {QStringLiteral("-gray"), QStringLiteral("-r"), QString::number(dpi),
                   QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                   QString::number(page), QStringLiteral("-singlefile"),
                   QStringLiteral("-thinlinemode"), QStringLiteral("solid"), QStringLiteral("-aa"),
                   QStringLiteral("no"), QStringLiteral("-aaVector"), QStringLiteral("no"), pdf,
                   stem});
    process.waitForFinished(30000);
    return QImage(stem + QStringLiteral(".pgm"));
}

inline bool IsDark(const QImage &image, int x, int y) {
    return x >= 0 && y >= 0 && x < image.width() && y < image.height() &&
           qGray(image.pixel(x, y)) < 128;
}

// The first and last dark pixel of column `x`; {-1, -1} when the column is blank.
inline std::pair<int, int> DarkSpan(const QImage &image, int x) {
    int first = -1;
    int last = -1;
    for (int y = 0; y < image.height(); ++y) {
        if (IsDark(image, x, y)) {
            if (first < 0)
                first = y;
            last = y;
        }
    }
    return {first, last};
}
