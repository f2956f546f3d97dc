#pragma once

#include <QByteArray>
#include <QString>

// The document printer's reply: {"Item1": ..., "Item2": {"Item1": file name, "Item2": [bytes]}}
// with one number 0..255 per byte of the file.
class DocumentReply {
public:
    static QByteArray make(const QByteArray &file, const QString &fileName);
    // A reply without a file: what the printer sends when there is nothing to print.
    static QByteArray empty();
};
