/*
 * Produces deliberately broken replies for the demo service from a good reply or a size. JSON can
 * be re-shaped, have its members renamed or get hostile names. Other outputs are broken UTF-8, a
 * very large array served in pieces, a page of repeated tags, many padding headers, an HTML page
 * where a file is expected, and a small ZIP whose headers claim a far larger content.
 */
#include "BadReplies.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <functional>
#include <zlib.h>

namespace badreplies {

namespace {

// The value with every member passed through `member` (its name and, for a plain value, the
// value itself), at any depth.
QJsonValue Mapped(const QJsonValue &value,
                  const std::function<void(QString &name, QJsonValue &plain)> &member) {
    // Array items are mapped one by one and keep their order.
    if (value.isArray()) {
        QJsonArray out;
        for (const QJsonValue &item : value.toArray())
            out.append(Mapped(item, member));
        return out;
    }
    if (value.isObject()) {
        QJsonObject out;
        const QJsonObject in = value.toObject();
        for (auto it = in.begin(); it != in.end(); ++it) {
            QString name = it.key();
            QJsonValue inner = it.value();
            // Nested containers are mapped before `member` sees them, so the callback gets an
            // already mapped inner value.
            if (inner.isArray() || inner.isObject())
                inner = Mapped(inner, member);
            member(name, inner);
            // A new name that equals a later-inserted one is overwritten by that insert.
            out.insert(name, inner);
        }
        return out;
    }
    // Plain values are returned unchanged, and `member` is called only for object members.
    return value;
}

QJsonValue Renamed(const QJsonValue &value) {
    // Example: {"Id":1,"Nev":"A"} becomes {"Id_x":1,"Nev_x":"A"}, so a reader looking for the
    // expected names finds none.
    return Mapped(value, [](QString &name, QJsonValue &) { name += QStringLiteral("_x"); });
}

// A person's or a group's name as a hostile service could send it: a NUL and other control
// characters inside, path separators and file-system specials, and far longer than a file name
// may be.
QJsonValue WithHostileNames(const QJsonValue &value) {
    return Mapped(value, [](QString &name, QJsonValue &plain) {
        // The match ignores case, so "UserName", "Nev" and "OsztalyNev" all qualify. Non-strings
        // and empty strings are kept as they are.
        const bool isName = name.contains(QStringLiteral("name"), Qt::CaseInsensitive) ||
                            name.contains(QStringLiteral("nev"), Qt::CaseInsensitive);
        if (!isName || !plain.isString() || plain.toString().isEmpty())
            return;
        const QString text = plain.toString();
        // Example: "Kiss" becomes "K", a NUL, "iss", then CR LF, path and wildcard signs, an
        // escape character and 300 copies of one non-ASCII letter.
        plain = text.left(1) + QChar(0) + text.mid(1) + QStringLiteral("\r\n/../*?<>|:\x1b") +
                QString(300, QChar(0x0151));
    });
}

std::string Compact(const QJsonDocument &document) {
    return document.toJson(QJsonDocument::Compact).toStdString();
}

// The JSON reply with `change` applied to its whole document; anything else as it came.
std::string WithEveryMember(const std::string &json, QJsonValue (*change)(const QJsonValue &)) {
    // Text that is not JSON gives a null document and falls through to be returned unchanged.
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(json));
    if (document.isArray())
        return Compact(QJsonDocument(change(document.array()).toArray()));
    if (document.isObject())
        return Compact(QJsonDocument(change(document.object()).toObject()));
    return json;
}

// Put16 and Put32 write values low byte first.
void Put16(QByteArray &out, quint16 v) {
    out.append(char(v & 0xff)).append(char(v >> 8));
}
void Put32(QByteArray &out, quint32 v) {
    Put16(out, quint16(v & 0xffff));
    Put16(out, quint16(v >> 16));
}

} // namespace

std::string WrongShape(const std::string &json) {
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(json));
    // An array reply is wrapped in an object under "Lista", an object reply is wrapped in two
    // nested arrays, and anything else becomes an object holding an empty list.
    if (document.isArray())
        return Compact(QJsonDocument(QJsonObject{{QStringLiteral("Lista"), document.array()}}));
    if (document.isObject())
        return Compact(QJsonDocument(QJsonArray{QJsonArray{document.object()}}));
    return "{\"Lista\":[]}";
}

std::string MissingMembers(const std::string &json) {
    return WithEveryMember(json, Renamed);
}

std::string HostileNames(const std::string &json) {
    return WithEveryMember(json, WithHostileNames);
}

std::string InvalidUtf8(const std::string &json) {
    std::string out;
    out.reserve(json.size() + 64);
    for (size_t i = 0; i < json.size(); ++i) {
        out += json[i];
        // After "á" (C3 A1): a lone continuation byte and a cut-off lead byte.
        if (i > 0 && static_cast<unsigned char>(json[i - 1]) == 0xC3 &&
            static_cast<unsigned char>(json[i]) == 0xA1)
            out += "\x80\xE2";
    }
    return out;
}

std::string HugeReplyPiece(size_t offset, size_t size) {
    // The reply is one virtual string of HugeReplySize bytes, built piece by piece so it is never
    // held whole. Position 0 is '[', the last position is ']', odd positions are '0' and even ones
    // ','; with size 7 the whole reply is "[0,0,0]".
    if (offset >= HugeReplySize)
        return {};
    // The length is clipped at the end. With size 7, offset 5 and size 10 give length 2 and the
    // piece "0]"; an offset past the end gives an empty piece.
    const size_t length = std::min(size, HugeReplySize - offset);
    std::string piece;
    piece.reserve(length);
    for (size_t at = offset; at < offset + length; ++at) {
        if (at == 0)
            piece += '[';
        else if (at == HugeReplySize - 1)
            piece += ']';
        else
            piece += (at % 2) ? '0' : ',';
    }
    return piece;
}

std::string QuadraticPage() {
    // The page is "<html>" followed by 200000 unclosed "<script>" tags, about 1.6 MB in all.
    std::string page = "<html>";
    page.reserve(page.size() + 200000 * 8);
    for (int i = 0; i < 200000; ++i)
        page += "<script>";
    return page;
}

std::vector<std::pair<std::string, std::string>> PaddingHeaders(std::uint64_t size) {
    constexpr size_t kLine = 1000;
    const std::string value(kLine, 'x');
    std::vector<std::pair<std::string, std::string>> lines;
    // One 1000-character header is added for each started 1000 bytes of size: 2500 gives three
    // headers numbered from 0, and 0 gives none.
    for (std::uint64_t sent = 0; sent < size; sent += kLine)
        lines.emplace_back("X-Demo-Padding-" + std::to_string(lines.size()), value);
    return lines;
}

QByteArray HtmlPageFile() {
    // A small HTML error page with CRLF line ends, served where a file is expected.
    return QByteArrayLiteral("<!DOCTYPE html>\r\n<html><head><title>Hiba</title></head><body>"
                             "<h1>Az oldal nem található</h1></body></html>\r\n");
}

QByteArray ZipBombWorkbook() {
    // One small deflated entry whose headers claim 4 GiB - 1 of content: a reader that trusts
    // the claim would reserve it.
    const QByteArray names[] = {QByteArrayLiteral("xl/workbook.xml"),
                                QByteArrayLiteral("xl/worksheets/sheet1.xml")};
    // 64 KiB of one repeated character deflates to a short stream.
    const QByteArray content = QByteArray(1 << 16, '<');
    // compressBound sizes the buffer for the worst case, and compress2 at level 9 writes the real
    // length back into deflatedSize.
    QByteArray deflated(int(compressBound(uLong(content.size()))), '\0');
    uLongf deflatedSize = uLongf(deflated.size());
    compress2(reinterpret_cast<Bytef *>(deflated.data()), &deflatedSize,
              reinterpret_cast<const Bytef *>(content.constData()), uLong(content.size()), 9);
    // Raw deflate: without the two-byte zlib header and the four-byte checksum.
    const QByteArray raw = deflated.mid(2, qsizetype(deflatedSize) - 6);
    // The checksum covers the uncompressed content, and both headers of each entry carry it.
    const quint32 crc = quint32(
        crc32(0, reinterpret_cast<const Bytef *>(content.constData()), uInt(content.size())));
    QByteArray archive, directory;
    // Both names share the same raw data and checksum. Each gets a local entry at the recorded
    // offset and a directory record that points back to that offset.
    for (const QByteArray &name : names) {
        const quint32 offset = quint32(archive.size());
        Put32(archive, 0x04034b50);
        Put16(archive, 20);
        Put16(archive, 0);
        Put16(archive, 8);
        Put32(archive, 0);
        Put32(archive, crc);
        Put32(archive, quint32(raw.size()));
        // The claimed uncompressed size is far above the real 65536 bytes.
        Put32(archive, 0xffffffffu - 1);
        Put16(archive, quint16(name.size()));
        Put16(archive, 0);
        archive += name + raw;
        Put32(directory, 0x02014b50);
        Put16(directory, 20);
        Put16(directory, 20);
        Put16(directory, 0);
        Put16(directory, 8);
        Put32(directory, 0);
        Put32(directory, crc);
        Put32(directory, quint32(raw.size()));
        Put32(directory, 0xffffffffu - 1);
        Put16(directory, quint16(name.size()));
        Put16(directory, 0);
        Put16(directory, 0);
        Put16(directory, 0);
        Put16(directory, 0);
        Put32(directory, 0);
        Put32(directory, offset);
        directory += name;
    }
    // The directory follows the entries, and the closing record gives two entries, the directory's
    // size and its start.
    const quint32 directoryOffset = quint32(archive.size());
    archive += directory;
    Put32(archive, 0x06054b50);
    Put16(archive, 0);
    Put16(archive, 0);
    Put16(archive, 2);
    Put16(archive, 2);
    Put32(archive, quint32(directory.size()));
    Put32(archive, directoryOffset);
    Put16(archive, 0);
    return archive;
}

} // namespace badreplies
