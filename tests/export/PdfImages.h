#pragma once

#include <QImage>
#include <QList>
#include <QPainter>
#include <QProcess>
#include <QString>

// The images of a PDF as `pdfimages -list` lists them: the page (from 1) and the horizontal
// resolution at which each is drawn.
struct PdfImage {
    int page = 0;
    int xPpi = 0;
};

inline QList<PdfImage> PdfImages(const QString &pdf) {
    QProcess process;
    process.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
    process.waitForFinished(30000);
    QList<PdfImage> images;
    const QStringList lines =
        QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'));
    for (const QString &line : lines.mid(2)) {
        const QStringList fields = line.simplified().split(QLatin1Char(' '));
        if (fields.size() >= 14 && fields[2] == QStringLiteral("image"))
            images.append({fields[0].toInt(), fields[12].toInt()});
    }
    return images;
}

// A picture of a grade chart's size: white with a black frame, so its edges show on a page.
inline QImage FramedChart() {
    QImage image(420, 220, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(QPen(Qt::black, 4));
    painter.drawRect(2, 2, 416, 216);
    return image;
}
