/*
 * Wraps a file as the document reply JSON: a flag telling whether it has bytes, then the file name
 * and one number per byte.
 */
#include "DocumentReply.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

QByteArray DocumentReply::make(const QByteArray &file, const QString &fileName) {
    QJsonArray bytes;
    // The cast keeps bytes above 127 positive, so 0xFF goes out as 255 rather than -1.
    for (char byte : file)
        bytes.append(static_cast<unsigned char>(byte));
    const QJsonObject document{{QStringLiteral("Item1"), fileName},
                               {QStringLiteral("Item2"), bytes}};
    return QJsonDocument(QJsonObject{{QStringLiteral("Item1"), !file.isEmpty()},
                                     {QStringLiteral("Item2"), document}})
        .toJson(QJsonDocument::Compact);
}

QByteArray DocumentReply::empty() {
    return make({}, QString());
}
