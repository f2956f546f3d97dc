/*
 * Reads an xlsx workbook from bytes kept in m_file, using libzip over an in-memory buffer and
 * QXmlStreamReader for the XML parts. The constructor lists the archive entries and loads the
 * shared strings. It also maps each sheet in xl/workbook.xml to its part through the relationships
 * in xl/_rels/workbook.xml.rels. entry() reopens the archive for every part it reads. Sheet cells
 * are parsed by readSheet the first time cell() asks for that sheet, then cached in m_cells under
 * A1-style references.
 */
#include "XlsxPeek.h"

#include <QXmlStreamReader>
#include <zip.h>

namespace {
// Converts a 1-based column number to letters: 1 gives A, 26 gives Z, 27 gives AA. Each step takes
// (column - 1) % 26 as the letter in front and continues with (column - 1) / 26; for 28, the
// letter B is taken, then 1 gives A, so the result is AB. Zero or a negative number gives an empty
// name.
QString columnName(int column) {
    QString name;
    for (; column > 0; column = (column - 1) / 26)
        name.prepend(QChar(u'A' + (column - 1) % 26));
    return name;
}
} // namespace

// The source is built over m_file's own buffer with freep 0, so libzip never frees it, and the
// member keeps the bytes alive for every later entry() call.
XlsxPeek::XlsxPeek(const QByteArray &file) : m_file(file) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t *source =
        zip_source_buffer_create(m_file.constData(), zip_uint64_t(m_file.size()), 0, &error);
    zip_t *archive = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
    // When opening fails the source is freed here, because only a successful zip_open_from_source
    // takes it over; the object then stays invalid, with no entries, titles or targets.
    if (!archive) {
        if (source)
            zip_source_free(source);
        zip_error_fini(&error);
        return;
    }
    // zip_close releases the source as well; m_valid becomes true whenever the archive opened,
    // whatever the workbook parts contain.
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i)
        m_entries << QString::fromUtf8(zip_get_name(archive, zip_uint64_t(i), 0));
    zip_close(archive);
    zip_error_fini(&error);
    m_valid = true;

    QMap<QString, QString> targetOfId;
    QXmlStreamReader relationships(entry(QStringLiteral("xl/_rels/workbook.xml.rels")));
    while (!relationships.atEnd()) {
        relationships.readNext();
        if (relationships.isStartElement() &&
            relationships.name() == QStringLiteral("Relationship"))
            targetOfId[relationships.attributes().value(QStringLiteral("Id")).toString()] =
                relationships.attributes().value(QStringLiteral("Target")).toString();
    }
    // Each sheet element adds a title and a target in the same order, so the two lists share an
    // index. A relative target such as "worksheets/sheet1.xml" becomes "xl/worksheets/sheet1.xml",
    // while an absolute "/xl/worksheets/sheet1.xml" just loses its leading slash.
    QXmlStreamReader workbook(entry(QStringLiteral("xl/workbook.xml")));
    while (!workbook.atEnd()) {
        workbook.readNext();
        if (workbook.isStartElement() && workbook.name() == QStringLiteral("sheet")) {
            m_titles << workbook.attributes().value(QStringLiteral("name")).toString();
            QString target =
                targetOfId.value(workbook.attributes().value(QStringLiteral("r:id")).toString());
            if (target.startsWith(QLatin1Char('/')))
                target = target.mid(1);
            else
                target.prepend(QStringLiteral("xl/"));
            m_targets << target;
        }
    }
    // Each si element becomes one entry that joins all its t texts, so text split over several
    // runs comes back as one string; the index follows the order of the si elements.
    QXmlStreamReader shared(entry(QStringLiteral("xl/sharedStrings.xml")));
    QString current;
    while (!shared.atEnd()) {
        shared.readNext();
        if (shared.isStartElement() && shared.name() == QStringLiteral("si"))
            current.clear();
        else if (shared.isStartElement() && shared.name() == QStringLiteral("t"))
            current += shared.readElementText();
        else if (shared.isEndElement() && shared.name() == QStringLiteral("si"))
            m_shared << current;
    }
}

// Opens the archive again on each call and reads the part in 8 KiB chunks; a missing part or an
// unreadable archive gives an empty array, in which the XML readers find no elements.
QByteArray XlsxPeek::entry(const QString &name) const {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t *source =
        zip_source_buffer_create(m_file.constData(), zip_uint64_t(m_file.size()), 0, &error);
    zip_t *archive = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
    QByteArray data;
    if (archive) {
        if (zip_file_t *file = zip_fopen(archive, name.toUtf8().constData(), 0)) {
            char buffer[8192];
            zip_int64_t n;
            while ((n = zip_fread(file, buffer, sizeof buffer)) > 0)
                data.append(buffer, qsizetype(n));
            zip_fclose(file);
        }
        zip_close(archive);
    } else if (source) {
        zip_source_free(source);
    }
    zip_error_fini(&error);
    return data;
}

// m_cells[sheet] creates the entry first, so a sheet counts as read even when it has no cells.
// Each c element sets the reference and whether t is "s". The next v text is stored as it stands,
// or used as a shared-string index, where "3" gives the fourth shared string and an index past the
// table gives an empty text.
void XlsxPeek::readSheet(int sheet) {
    QMap<QString, QString> &cells = m_cells[sheet];
    QXmlStreamReader xml(entry(m_targets.value(sheet - 1)));
    QString reference;
    bool shared = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QStringLiteral("c")) {
            reference = xml.attributes().value(QStringLiteral("r")).toString();
            shared = xml.attributes().value(QStringLiteral("t")) == QStringLiteral("s");
        } else if (xml.isStartElement() && xml.name() == QStringLiteral("v")) {
            const QString value = xml.readElementText();
            cells[reference] = shared ? m_shared.value(value.toInt()) : value;
        }
    }
}

// Sheet numbers outside 1 to the number of targets give an empty string. The first access parses
// the sheet through const_cast into the mutable cache, so each sheet is parsed at most once.
// cell(1, 3, 2) looks up "C2" in sheet 1.
QString XlsxPeek::cell(int sheet, int column, int row) const {
    if (sheet < 1 || sheet > m_targets.size())
        return {};
    if (!m_cells.contains(sheet))
        const_cast<XlsxPeek *>(this)->readSheet(sheet);
    return m_cells.value(sheet).value(columnName(column) + QString::number(row));
}
