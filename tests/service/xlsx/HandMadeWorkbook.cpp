/*
 * Assembles a minimal workbook as named XML parts in a map and packs them into a ZIP archive with
 * libzip; a separate helper patches an entry's declared size in an archive already on disk. The
 * constructor seeds the map with the workbook part, its relationships, a content-types part and
 * one empty sheet per title. Tests then overwrite or erase entries and call write, and
 * SetDeclaredSize can only work on the file that write produced.
 */
#include "HandMadeWorkbook.h"

#include <QFile>
#include <QtEndian>
#include <zip.h>

namespace {

const char *const MainNamespace = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
const char *const RelationshipNamespace =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships";

} // namespace

// Titles are pasted into the XML unescaped, so a caller passes entity text such as &amp; when it
// wants the reader to decode one.
HandMadeWorkbook::HandMadeWorkbook(const QStringList &sheetTitles) {
    QString workbook =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                       "<workbook xmlns=\"%1\" xmlns:r=\"%2\"><sheets>")
            .arg(QLatin1String(MainNamespace), QLatin1String(RelationshipNamespace));
    QString relationships =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                       "<Relationships "
                       "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">");
    // Sheet i gets sheetId i and r:id rId<i> from the same %2, and its relationship target
    // worksheets/sheet<i>.xml resolves under xl/ to sheetPath(i); three titles give sheet1 to
    // sheet3 behind rId1 to rId3.
    for (int i = 1; i <= sheetTitles.size(); ++i) {
        workbook += QStringLiteral("<sheet name=\"%1\" sheetId=\"%2\" r:id=\"rId%2\"/>")
                        .arg(sheetTitles[i - 1])
                        .arg(i);
        relationships +=
            QStringLiteral("<Relationship Id=\"rId%1\" "
                           "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                           "relationships/worksheet\" Target=\"worksheets/sheet%1.xml\"/>")
                .arg(i);
        parts[sheetPath(i)] = sheetXml(QString());
    }
    workbook += QStringLiteral("</sheets></workbook>");
    relationships += QStringLiteral("</Relationships>");
    parts[QStringLiteral("xl/workbook.xml")] = workbook.toUtf8();
    parts[QStringLiteral("xl/_rels/workbook.xml.rels")] = relationships.toUtf8();
    parts[QStringLiteral("[Content_Types].xml")] =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Types "
        "xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\"/>";
}

// The multi-argument arg() fills %1 to %4 in one pass, so a percent sign inside beforeData or rows
// is not taken for a placeholder.
QByteArray HandMadeWorkbook::sheetXml(const QString &rows, const QString &beforeData) {
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                          "<worksheet xmlns=\"%1\" xmlns:r=\"%2\">%3<sheetData>%4</sheetData>"
                          "</worksheet>")
        .arg(QLatin1String(MainNamespace), QLatin1String(RelationshipNamespace), beforeData, rows)
        .toUtf8();
}

QByteArray HandMadeWorkbook::sharedStringsXml(const QStringList &items) {
    // Both count and uniqueCount take items.size() through the repeated %2; the items are inner
    // XML and are added as they stand.
    QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                                 "<sst xmlns=\"%1\" count=\"%2\" uniqueCount=\"%2\">")
                      .arg(QLatin1String(MainNamespace))
                      .arg(items.size());
    for (const QString &item : items)
        xml += QStringLiteral("<si>") + item + QStringLiteral("</si>");
    xml += QStringLiteral("</sst>");
    return xml.toUtf8();
}

QString HandMadeWorkbook::sheetPath(int number) {
    return QStringLiteral("xl/worksheets/sheet%1.xml").arg(number);
}

// ZIP_TRUNCATE replaces any file already at the path; entries are added in the map's key order,
// which puts [Content_Types].xml first because '[' sorts before 'x'.
bool HandMadeWorkbook::write(const QString &path) const {
    int error = 0;
    zip_t *archive =
        zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (archive == nullptr)
        return false;
    for (const auto &[name, data] : parts) {
        // libzip frees the copy once the archive is written.
        void *copy = malloc(size_t(data.size()) + 1);
        memcpy(copy, data.constData(), size_t(data.size()));
        zip_source_t *source = zip_source_buffer(archive, copy, zip_uint64_t(data.size()), 1);
        if (source == nullptr ||
            zip_file_add(archive, name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8) < 0) {
            zip_source_free(source);
            // Closes the archive without writing any of the entries added so far, and the call
            // reports failure.
            zip_discard(archive);
            return false;
        }
    }
    return zip_close(archive) == 0;
}

bool SetDeclaredSize(const QString &archivePath, const QString &entryName, quint32 size) {
    QFile file(archivePath);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    QByteArray bytes = file.readAll();
    const QByteArray name = entryName.toUtf8();
    // The end record is searched for from the back of the file; the entry count and the
    // directory's start offset are read from fixed positions inside it.
    const qsizetype endRecord = bytes.lastIndexOf("PK\x05\x06");
    if (endRecord < 0)
        return false;
    auto u16 = [&](qsizetype at) { return qFromLittleEndian<quint16>(bytes.constData() + at); };
    auto u32 = [&](qsizetype at) { return qFromLittleEndian<quint32>(bytes.constData() + at); };
    const int entries = u16(endRecord + 10);
    qsizetype at = u32(endRecord + 16);
    for (int i = 0; i < entries; ++i) {
        const quint16 nameLength = u16(at + 28);
        // Each directory entry is 46 fixed bytes followed by three variable-length fields whose
        // lengths sit at offsets 28, 30 and 32, the first being the name, so next is the following
        // entry's start.
        const qsizetype next = at + 46 + nameLength + u16(at + 30) + u16(at + 32);
        if (bytes.mid(at + 46, nameLength) == name) {
            const qsizetype local = u32(at + 42);
            // The size goes into the directory entry and into the local header whose offset that
            // entry holds, then the whole buffer is written back over the file from its start.
            qToLittleEndian<quint32>(size, bytes.data() + at + 24);
            qToLittleEndian<quint32>(size, bytes.data() + local + 22);
            return file.seek(0) && file.write(bytes) == bytes.size();
        }
        at = next;
    }
    return false;
}
