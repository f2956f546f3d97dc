/*
 * Reads cell text from an xlsx workbook through libzip. The constructor opens the archive and
 * reads the sheet list, then the relationships that give each sheet its part path, then the shared
 * strings into one text pool, and finally selects sheet 1. Selecting a sheet indexes its cells as
 * a key-sorted vector whose text is appended to the same pool after the shared strings, up to
 * m_sharedPoolEnd, and clearSheetIndex cuts the pool back to that end. CellText finds a cell with
 * a remembered position or a binary search, and decodes shared strings through a cache.
 */
#include "service/MibReadXlsx.h"

#include "service/XmlPartScanner.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStringDecoder>
#include <algorithm>
#include <zip.h>

namespace {

using Token = XmlPartScanner::Token;

template <qsizetype N> bool Is(QByteArrayView name, const char (&literal)[N]) {
    return XmlPartScanner::Is(name, literal);
}

// Missing lets the constructor go on without that part; Failed makes the whole workbook read as
// absent.
enum class PartStatus { Read, Missing, Failed };

// Extracts the archive entry `partPath` into `data` as UTF-8. An entry that is damaged,
// declares more than the size limit or inflates beyond what it declares is Failed.
PartStatus ExtractPart(zip_t *archive, const QString &partPath, QByteArray &data) {
    data.clear();
    if (archive == nullptr || partPath.isEmpty())
        return PartStatus::Missing;
    // The entry is looked up by its exact name, with no flags.
    const zip_int64_t index = zip_name_locate(archive, partPath.toUtf8().constData(), 0);
    if (index < 0)
        return PartStatus::Missing;
    zip_stat_t stat;
    zip_stat_init(&stat);
    // The size is checked before any memory is taken; an entry without a known size also counts as
    // Failed.
    if (zip_stat_index(archive, zip_uint64_t(index), 0, &stat) != 0 ||
        !(stat.valid & ZIP_STAT_SIZE) || stat.size > zip_uint64_t(TMibReadXlsx::MaxPartSize))
        return PartStatus::Failed;
    zip_file_t *file = zip_fopen_index(archive, zip_uint64_t(index), 0);
    if (file == nullptr)
        return PartStatus::Failed;
    data.resize(qsizetype(stat.size));
    qsizetype filled = 0;
    zip_int64_t count = 0;
    // Reading stops when the buffer is full or zip_fread returns 0 or -1; count keeps that last
    // result.
    while (filled < data.size() &&
           (count = zip_fread(file, data.data() + filled, zip_uint64_t(data.size() - filled))) > 0)
        filled += count;
    // Reading on to the end also has libzip check the entry's checksum.
    char extra;
    // Complete means no read error, every declared byte read, and one more read that returns 0 at
    // the end. An entry that inflates beyond its declared size yields that extra byte and is
    // Failed.
    const bool complete = count >= 0 && filled == data.size() && zip_fread(file, &extra, 1) == 0;
    zip_fclose(file);
    if (!complete) {
        data.clear();
        return PartStatus::Failed;
    }
    // Parts may be stored in UTF-16; the scanner reads UTF-8.
    if (data.startsWith("\xFF\xFE") || data.startsWith("\xFE\xFF")) {
        auto decoder = QStringDecoder(data.startsWith("\xFF\xFE") ? QStringDecoder::Utf16LE
                                                                  : QStringDecoder::Utf16BE);
        data = QString(decoder(QByteArrayView(data).sliced(2))).toUtf8();
    }
    return PartStatus::Read;
}

// Unsigned decimal digits only; false for anything else or more than `maxDigits` of them.
bool ParseDigits(QByteArrayView text, int maxDigits, qint64 &number) {
    // The digit limit keeps the number inside qint64: "0042" gives 42, while "4a" and the empty
    // text give false.
    if (text.isEmpty() || text.size() > maxDigits)
        return false;
    number = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
        number = number * 10 + (c - '0');
    }
    return true;
}

// "AB12" to column 28, row 12; false for anything that is not a reference inside the
// largest sheet a spreadsheet program writes.
bool ParseCellReference(QByteArrayView reference, int &column, int &row) {
    qsizetype letters = 0;
    int parsedColumn = 0;
    // The loop may take a fourth letter only so that the check below rejects the reference;
    // lowercase letters end it at once.
    while (letters < reference.size() && letters <= 3 && reference[letters] >= 'A' &&
           reference[letters] <= 'Z')
        parsedColumn = parsedColumn * 26 + (reference[letters++] - 'A' + 1);
    qint64 parsedRow = 0;
    if (letters == 0 || letters > 3 || parsedColumn > TMibReadXlsx::MaxColumn ||
        !ParseDigits(reference.sliced(letters), 7, parsedRow) || parsedRow < 1 ||
        parsedRow > TMibReadXlsx::MaxRow)
        return false;
    column = parsedColumn;
    row = int(parsedRow);
    return true;
}

// Resolves a relationship target of the workbook part (which lives in "xl/") to an entry
// name: "worksheets/sheet1.xml" and "/xl/worksheets/sheet1.xml" both give
// "xl/worksheets/sheet1.xml".
QString ResolveWorkbookTarget(const QString &target) {
    if (target.isEmpty())
        return {};
    // Relative targets are joined to "xl/". cleanPath resolves "..", so "../../a.xml" becomes
    // "../a.xml" and is refused. An empty result later reads as a Missing part.
    QString path = target.startsWith(u'/') ? target.mid(1) : QStringLiteral("xl/") + target;
    path = QDir::cleanPath(path);
    if (path.startsWith(QStringLiteral("..")) || path.startsWith(u'/'))
        return {};
    return path;
}

QString AttributeText(XmlPartScanner &xml, QByteArrayView localName) {
    QByteArrayView value;
    // An absent attribute gives an empty string.
    return xml.attribute(localName, value) ? QString::fromUtf8(value) : QString();
}

// Hands every start element of that local name to `visit`; false when the part is malformed
// or `visit` refuses.
template <qsizetype N, typename Visit>
bool ForEachElement(const QByteArray &xml, const char (&name)[N], Visit &&visit) {
    XmlPartScanner scanner(xml);
    for (Token token; (token = scanner.next()) != Token::EndOfDocument;) {
        // An Invalid token ends the walk at once, with nothing further visited.
        if (token == Token::Invalid)
            return false;
        if (token == Token::StartElement && Is(scanner.name(), name) && !visit(scanner))
            return false;
    }
    return true;
}

} // namespace

TMibReadXlsx::TMibReadXlsx(const QString &fileName) {
    const QFileInfo info(fileName);
    // A path that is not an existing file returns before anything is opened, so the workbook has
    // no sheets.
    if (!info.exists() || !info.isFile())
        return;
    m_fileName = fileName;

    int errorCode = 0;
    // When the open fails, the archive stays null and the read below is false.
    m_archive = zip_open(QFile::encodeName(fileName).constData(), ZIP_RDONLY, &errorCode);
    QByteArray xml;
    // The same buffer is reused for each part. A Missing part counts as read, so a workbook
    // without shared strings still opens; a missing workbook.xml gives zero sheets.
    const auto readPart = [&](const char *partPath,
                              bool (TMibReadXlsx::*read)(const QByteArray &)) {
        switch (ExtractPart(m_archive, QString::fromLatin1(partPath), xml)) {
        case PartStatus::Read:
            return (this->*read)(xml);
        case PartStatus::Missing:
            return true;
        case PartStatus::Failed:
            return false;
        }
        return false;
    };
    // The order is needed: readRelationships fills the part paths of the sheets that readWorkbook
    // listed.
    const bool read = m_archive != nullptr &&
                      readPart("xl/workbook.xml", &TMibReadXlsx::readWorkbook) &&
                      readPart("xl/_rels/workbook.xml.rels", &TMibReadXlsx::readRelationships) &&
                      readPart("xl/sharedStrings.xml", &TMibReadXlsx::readSharedStrings);
    if (!read) {
        // A workbook read only in part would give wrong cells; it reads as no workbook.
        m_fileName.clear();
        m_sheets.clear();
        m_sharedStrings.clear();
        m_textPool.clear();
        m_sharedPoolEnd = 0;
        return;
    }
    // With zero sheets, SelectSheet ignores the call.
    SelectSheet(1);
}

TMibReadXlsx::~TMibReadXlsx() {
    // zip_discard closes the archive without writing anything back.
    if (m_archive != nullptr)
        zip_discard(m_archive);
}

bool TMibReadXlsx::readWorkbook(const QByteArray &xml) {
    return ForEachElement(xml, "sheet", [&](XmlPartScanner &scanner) {
        // Refusing past MaxSheets makes the whole workbook fail instead of silently dropping
        // sheets.
        if (m_sheets.size() == size_t(MaxSheets))
            return false;
        // The relationship id is "r:id" (any prefix); sheetId is a different thing.
        m_sheets.push_back(
            {AttributeText(scanner, "id"), QString(), AttributeText(scanner, "name")});
        return true;
    });
}

bool TMibReadXlsx::readRelationships(const QByteArray &xml) {
    QHash<QString, QString> targets;
    const bool read = ForEachElement(xml, "Relationship", [&](XmlPartScanner &scanner) {
        QByteArrayView mode;
        // External targets point outside the archive and are skipped. Relationships without
        // TargetMode are kept, and for a repeated Id the last one wins.
        if (!scanner.attribute("TargetMode", mode) || !Is(mode, "External"))
            targets.insert(AttributeText(scanner, "Id"),
                           ResolveWorkbookTarget(AttributeText(scanner, "Target")));
        return true;
    });
    if (!read)
        return false;
    // A sheet whose id has no relationship gets an empty path and selects as an empty sheet.
    for (SheetInfo &sheet : m_sheets)
        sheet.PartPath = targets.value(sheet.RelId);
    return true;
}

// Each outermost si becomes one span of the pool, holding its t texts outside any rPh. With an
// empty pool, <si><t>ab</t></si><si/> gives the pool "ab " and the spans {0,2} and {2,1}. A nested
// si only changes the depth.
bool TMibReadXlsx::readSharedStrings(const QByteArray &xml) {
    int itemDepth = 0;     // inside <si>
    int phoneticDepth = 0; // inside <rPh>, whose text is a reading aid, not the string
    qsizetype itemStart = 0;
    XmlPartScanner scanner(xml);
    for (Token token; (token = scanner.next()) != Token::EndOfDocument;) {
        switch (token) {
        case Token::Invalid:
            return false;
        case Token::StartElement:
            if (Is(scanner.name(), "si")) {
                if (itemDepth++ == 0)
                    itemStart = qsizetype(m_textPool.size());
            } else if (itemDepth > 0 && Is(scanner.name(), "rPh")) {
                ++phoneticDepth;
            } else if (itemDepth > 0 && phoneticDepth == 0 && Is(scanner.name(), "t")) {
                if (!scanner.readElementText(m_textPool))
                    return false;
            }
            break;
        case Token::EndElement:
            if (Is(scanner.name(), "rPh") && phoneticDepth > 0) {
                --phoneticDepth;
            } else if (Is(scanner.name(), "si") && itemDepth > 0 && --itemDepth == 0) {
                // An empty item still takes its index and reads as one space.
                if (qsizetype(m_textPool.size()) == itemStart)
                    m_textPool.push_back(' ');
                m_sharedStrings.push_back(
                    {qint32(itemStart), qint32(qsizetype(m_textPool.size()) - itemStart)});
            }
            break;
        case Token::Text:
        case Token::EndOfDocument:
            break;
        }
    }
    // Everything after this offset belongs to the selected sheet and is discarded on the next
    // selection.
    m_sharedPoolEnd = qsizetype(m_textPool.size());
    return true;
}

void TMibReadXlsx::SelectSheet(int number) {
    // An out-of-range number keeps the current sheet and its index.
    if (number < 1 || number > SheetCount())
        return;
    m_currentSheet = number;
    m_currentSheetName = m_sheets[number - 1].SheetTitle;
    clearSheetIndex();
    QByteArray xml;
    // A missing or failed part leaves the index empty, and a malformed sheet is emptied again, so
    // every cell then reads as empty.
    if (ExtractPart(m_archive, m_sheets[number - 1].PartPath, xml) == PartStatus::Read &&
        !indexSheet(xml))
        clearSheetIndex();
}

void TMibReadXlsx::clearSheetIndex() {
    m_cells.clear();
    m_lookupHint = 0;
    // Shrinking the pool to m_sharedPoolEnd drops the previous sheet's cell text but keeps the
    // shared strings.
    m_textPool.resize(size_t(m_sharedPoolEnd));
}

bool TMibReadXlsx::indexSheet(const QByteArray &xml) {
    enum class CellKind { Value, SharedString, InlineString };
    bool inSheetData = false;
    int row = 0;        // current <row>; cells without a reference follow on from it
    int lastColumn = 0; // previous cell of the row
    bool inCell = false;
    bool cellPlaced = false;
    int cellColumn = 0;
    int cellRow = 0;
    CellKind kind = CellKind::Value;
    int phoneticDepth = 0;
    qsizetype valueStart = 0; // the cell's text is collected at the end of the pool

    // Runs at each </c>. For a shared-string cell, the digits read into the pool are parsed and
    // removed again, and the span becomes {index, -1}. With 5 shared strings, <c r="B2"
    // t="s"><v>3</v></c> stores B2 with {3, -1}. A cell with a bad or out-of-range index, no
    // position or no text is dropped, along with its text.
    const auto finishCell = [&] {
        const qsizetype length = qsizetype(m_textPool.size()) - valueStart;
        TextSpan text{qint32(valueStart), qint32(length)};
        if (kind == CellKind::SharedString) {
            qint64 index = -1;
            const QByteArrayView digits(m_textPool.data() + valueStart, length);
            const bool isIndex = ParseDigits(digits, 10, index);
            m_textPool.resize(size_t(valueStart));
            if (!isIndex || index >= qint64(m_sharedStrings.size()))
                return;
            text = {qint32(index), -1};
        }
        if (!cellPlaced || length == 0) {
            m_textPool.resize(size_t(valueStart));
            return;
        }
        m_cells.push_back({cellKey(cellColumn, cellRow), text});
    };

    // A cell takes some 30 bytes of XML; reserving spares the copies of a growing index.
    m_cells.reserve(std::min(size_t(xml.size() / 32), size_t(1) << 20));
    XmlPartScanner scanner(xml);
    for (Token token; (token = scanner.next()) != Token::EndOfDocument;) {
        switch (token) {
        case Token::Invalid:
            return false;
        case Token::StartElement: {
            const QByteArrayView name = scanner.name();
            if (!inSheetData) {
                // Everything before sheetData is skipped.
                inSheetData = Is(name, "sheetData");
            } else if (inCell) {
                // The cell's text is read straight into the pool.
                if (Is(name, "v")) {
                    // A v of an inline-string cell and a t of any other cell are not read.
                    if (kind != CellKind::InlineString && !scanner.readElementText(m_textPool))
                        return false;
                } else if (Is(name, "rPh")) {
                    ++phoneticDepth;
                } else if (Is(name, "t")) {
                    if (kind == CellKind::InlineString && phoneticDepth == 0 &&
                        !scanner.readElementText(m_textPool))
                        return false;
                }
            } else if (Is(name, "row")) {
                QByteArrayView reference;
                qint64 number = 0;
                const bool numbered = scanner.attribute("r", reference) &&
                                      ParseDigits(reference, 7, number) && number >= 1 &&
                                      number <= MaxRow;
                // A row without a valid r follows the previous row: r="5" and then an unnumbered
                // row give 6.
                row = numbered ? int(number) : row + 1;
                lastColumn = 0;
            } else if (Is(name, "c")) {
                inCell = true;
                phoneticDepth = 0;
                valueStart = qsizetype(m_textPool.size());
                // One pass over the attributes: this runs for every cell of the sheet.
                QByteArrayView reference;
                bool hasReference = false;
                bool referenceRead = false;
                kind = CellKind::Value;
                // kind falls back to Value for any t other than "s" or "inlineStr".
                for (qsizetype i = 0; i < scanner.attributeCount(); ++i) {
                    const QByteArrayView attributeName = scanner.attributeName(i);
                    QByteArrayView value;
                    if (Is(attributeName, "r")) {
                        hasReference = true;
                        referenceRead = scanner.attributeValue(i, reference);
                    } else if (Is(attributeName, "t") && scanner.attributeValue(i, value)) {
                        kind = Is(value, "s")           ? CellKind::SharedString
                               : Is(value, "inlineStr") ? CellKind::InlineString
                                                        : CellKind::Value;
                    }
                }
                if (hasReference) {
                    // A reference that is present but unreadable leaves the cell unplaced, and it
                    // does not advance lastColumn.
                    cellPlaced =
                        referenceRead && ParseCellReference(reference, cellColumn, cellRow);
                } else {
                    // Some producers leave the reference out: the cell is then the next one.
                    cellColumn = lastColumn + 1;
                    cellRow = row;
                    cellPlaced = cellColumn <= MaxColumn && cellRow >= 1 && cellRow <= MaxRow;
                }
                if (cellPlaced)
                    lastColumn = cellColumn;
            }
            break;
        }
        case Token::EndElement: {
            if (!inSheetData)
                break;
            const QByteArrayView name = scanner.name();
            if (inCell) {
                if (Is(name, "rPh") && phoneticDepth > 0) {
                    --phoneticDepth;
                } else if (Is(name, "c")) {
                    finishCell();
                    inCell = false;
                }
            } else if (Is(name, "sheetData")) {
                inSheetData = false;
            }
            break;
        }
        case Token::Text:
        case Token::EndOfDocument:
            break;
        }
    }

    // Rows and cells come in order from every producer seen; sort only when they do not. The
    // stable sort keeps the first of two cells with the same reference in front.
    const auto byKey = [](const CellEntry &a, const CellEntry &b) { return a.key < b.key; };
    if (!std::is_sorted(m_cells.begin(), m_cells.end(), byKey))
        std::stable_sort(m_cells.begin(), m_cells.end(), byKey);
    return true;
}

QString TMibReadXlsx::SheetName(int number) const {
    if (number < 1 || number > SheetCount())
        return {};
    return m_sheets[number - 1].SheetTitle;
}

QString TMibReadXlsx::CellText(int column, int row) const {
    // Positions outside the sheet limits read as empty without a lookup.
    if (column < 1 || column > MaxColumn || row < 1 || row > MaxRow)
        return {};
    const quint64 key = cellKey(column, row);
    size_t found = m_lookupHint;
    // This serves reads that move forward. With cells A1, B1, D1 and the hint on B1, C1 lies
    // between B1 and D1 and reads as empty at once. D1 matches at hint + 1, and anything else
    // falls back to the binary search.
    if (found < m_cells.size() && m_cells[found].key < key &&
        (found + 1 == m_cells.size() || m_cells[found + 1].key > key))
        return {}; // falls between the last cell found and the next one
    if (!(found < m_cells.size() && m_cells[found].key == key) &&
        !(++found < m_cells.size() && m_cells[found].key == key)) {
        found = size_t(std::lower_bound(m_cells.begin(), m_cells.end(), key,
                                        [](const CellEntry &entry, quint64 wanted) {
                                            return entry.key < wanted;
                                        }) -
                       m_cells.begin());
        if (found == m_cells.size() || m_cells[found].key != key)
            return {};
    }
    m_lookupHint = found;
    const TextSpan &text = m_cells[found].text;
    // A length of -1 marks a shared string whose index is held in offset.
    if (text.length >= 0)
        return QString::fromUtf8(m_textPool.data() + text.offset, text.length);
    const size_t index = size_t(text.offset);
    const TextSpan &shared = m_sharedStrings[index];
    // Above MaxCachedSharedStrings, nothing is cached and each read decodes again. Otherwise the
    // cache is sized once to the number of shared strings, and a null entry means it has not been
    // decoded yet.
    if (m_sharedStrings.size() > MaxCachedSharedStrings)
        return QString::fromUtf8(m_textPool.data() + shared.offset, shared.length);
    if (m_sharedTextCache.empty())
        m_sharedTextCache.resize(m_sharedStrings.size());
    QString &cached = m_sharedTextCache[index];
    if (cached.isNull())
        cached = QString::fromUtf8(m_textPool.data() + shared.offset, shared.length);
    return cached;
}

int SheetNumberFromTitle(const QString &title) {
    // The title's leading number, up to the first space: " 12 abc " gives 12, "7" gives 7, and
    // "abc" gives 0.
    const QString trimmed = title.trimmed();
    const qsizetype space = trimmed.indexOf(u' ');
    bool isNumber = false;
    const int number =
        QStringView(trimmed).left(space < 0 ? trimmed.size() : space).toInt(&isNumber);
    return isNumber ? number : 0;
}
