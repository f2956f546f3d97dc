/*
 * Reads the reply files that curl leaves behind and turns them into lines and JSON; every file
 * read here is bounded by a byte limit, so an endless or oversized file is never read whole.
 * LoadLines reads a bounded file and hands the bytes to SplitLines, Parse joins those lines with
 * the caller's prefix and suffix into exactly one JSON value, and CheckFailureText builds the
 * error text from the same lines when that fails. ReadPrefix, FirstLine and FileContains only look
 * at a file's start or search it piece by piece.
 */
#include "service/runner/ReplyReader.h"

#include "base/TextCut.h"
#include "service/runner/ErrorCodes.h"
#include "service/runner/ReplyFailure.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>

namespace replyreader {

std::optional<QStringList> LoadLines(const QString &path, qint64 maxBytes) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Read asks for room for all it may take: what the file holds, not what it may hold.
    const QByteArray bytes = file.read(std::min(file.size(), maxBytes) + 1);
    // One byte more than the limit was asked for, so a larger file shows itself: with maxBytes
    // 100, a 150-byte file yields 101 bytes and is refused, while a file of exactly 100 bytes
    // passes.
    if (bytes.size() > maxBytes)
        return std::nullopt;
    return SplitLines(bytes);
}

QByteArray ReadPrefix(const QString &path, qint64 maxBytes) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(std::min(file.size(), maxBytes))
                                          : QByteArray();
}

std::optional<QByteArray> FirstLine(const QString &path, qint64 maxBytes) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray line = file.readLine(maxBytes);
    // Strips every trailing CR and LF, so both "abc\n" and "abc\r\n" give "abc".
    while (line.endsWith('\n') || line.endsWith('\r'))
        line.chop(1);
    return line;
}

bool FileContains(const QString &path, const QByteArray &marker, qint64 maxBytes) {
    QFile file(path);
    if (marker.isEmpty() || !file.open(QIODevice::ReadOnly))
        return false;
    constexpr qint64 Piece = 64 * 1024;
    // The end of the piece before, so that a marker across two pieces is found.
    QByteArray window;
    qint64 left = maxBytes;
    while (left > 0) {
        const QByteArray piece = file.read(std::min(Piece, left));
        // An empty read means the file ended before the limit did.
        if (piece.isEmpty())
            return false;
        left -= piece.size();
        window += piece;
        if (window.contains(marker))
            return true;
        // Only the last marker.size() - 1 bytes carry over: for a 4-byte marker that is 3 bytes,
        // enough to complete a marker split across two pieces.
        window = window.right(marker.size() - 1);
    }
    return false;
}

QStringList SplitLines(const QByteArray &bytes) {
    const QString text = QString::fromUtf8(bytes);
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        lines.append(text.mid(start, i - start));
        // CR LF counts as one line end, and a final line end adds no empty line: "a\r\nb\n" gives
        // two lines, an empty text none.
        if (c == QLatin1Char('\r') && i + 1 < n && text.at(i + 1) == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    if (start < n)
        lines.append(text.mid(start));
    return lines;
}

std::optional<QJsonValue> Parse(const QString &prefix, const QStringList &lines,
                                const QString &suffix) {
    // Wrapping in one more array lets a single plain value parse too, and shows when the
    // text holds more than one value.
    const QString text =
        QLatin1Char('[') + prefix + lines.join(QLatin1Char('\n')) + suffix + QLatin1Char(']');
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isArray())
        return std::nullopt;
    const QJsonArray outer = document.array();
    // Zero elements means the text was empty; two or more mean several values, as with "1,2".
    if (outer.size() != 1)
        return std::nullopt;
    return outer.at(0);
}

QString CheckFailureText(const QStringList &lines) {
    const QString reply = lines.join(QLatin1Char('\n'));
    // An error page reads better as its title and text than as markup.
    const std::optional<QString> page = replyfailure::HtmlPageText(reply);
    return errortext::ReplyCheck + textcut::LeftCharacters(page.value_or(reply), 2000);
}

QString MemberText(const QJsonObject &item, const QString &name, const QString &fallback) {
    const QJsonValue value = item.value(name);
    switch (value.type()) {
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Double: {
        // A number goes through the JSON writer inside a one-element array and loses the brackets:
        // 2.5 becomes "[2.5]", then "2.5".
        const QByteArray json = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
        return QString::fromUtf8(json.mid(1, json.size() - 2));
    }
    default:
        return fallback;
    }
}

} // namespace replyreader
