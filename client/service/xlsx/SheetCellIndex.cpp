#include "service/xlsx/SheetCellIndex.h"

#include "service/xlsx/XmlPartScanner.h"

#include <algorithm>
#include <optional>

namespace {

using Token = XmlPartScanner::Token;
using RawAttribute = XmlPartScanner::RawAttribute;

template <qsizetype N> bool Is(QByteArrayView name, const char (&literal)[N]) {
    return XmlPartScanner::Is(name, literal);
}

enum class CellKind { Value, SharedString, InlineString };

CellKind KindOf(QByteArrayView type) {
    return Is(type, "s")           ? CellKind::SharedString
           : Is(type, "inlineStr") ? CellKind::InlineString
                                   : CellKind::Value;
}

// Unsigned decimal digits only; false for anything else or more than `maxDigits` of them.
bool ParseDigits(QByteArrayView text, int maxDigits, qint64 &number) {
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
    while (letters < reference.size() && letters <= 3 && reference[letters] >= 'A' &&
           reference[letters] <= 'Z')
        parsedColumn = parsedColumn * 26 + (reference[letters++] - 'A' + 1);
    qint64 parsedRow = 0;
    if (letters == 0 || letters > 3 || parsedColumn > SheetCellIndex::MaxColumn ||
        !ParseDigits(reference.sliced(letters), 7, parsedRow) || parsedRow < 1 ||
        parsedRow > SheetCellIndex::MaxRow)
        return false;
    column = parsedColumn;
    row = int(parsedRow);
    return true;
}

template <qsizetype N> bool AtStartTag(const char *p, const char (&name)[N]) {
    return XmlPartScanner::atStartTag(p, name);
}
template <qsizetype N> bool AtEndTag(const char *p, const char (&name)[N]) {
    return XmlPartScanner::atEndTag(p, name);
}

} // namespace

// What the reading of rows and cells has in common however the XML is read: where a cell
// goes and what it holds.
class SheetCellIndex::Builder {
public:
    Builder(SheetCellIndex &index, qsizetype sharedStringCount, qint64 cellLimit)
        : m_index(index), m_part(index.m_part.constData()), m_sharedStringCount(sharedStringCount),
          m_cellLimit(cellLimit) {}

    // A <row> start tag; `reference` is its r attribute, none when missing or unreadable.
    void startRow(std::optional<QByteArrayView> reference) {
        qint64 number = 0;
        const bool numbered =
            reference && ParseDigits(*reference, 7, number) && number >= 1 && number <= MaxRow;
        m_row = numbered ? int(number) : m_row + 1;
        m_lastColumn = 0;
    }

    // A <c> start tag; `reference` is its r attribute when it has one, none when unreadable.
    // False past the cell limit: the part is not read further.
    bool startCell(bool hasReference, std::optional<QByteArrayView> reference, CellKind kind) {
        if (++m_index.m_cellsSeen > m_cellLimit)
            return false;
        m_kind = kind;
        m_valueOffset = 0;
        m_valueLength = 0;
        m_valueDecoded = false;
        if (hasReference) {
            m_cellPlaced = reference && ParseCellReference(*reference, m_cellColumn, m_cellRow);
        } else {
            // Some producers leave the reference out: the cell is then the next one.
            m_cellColumn = m_lastColumn + 1;
            m_cellRow = m_row;
            m_cellPlaced = m_cellColumn <= MaxColumn && m_cellRow >= 1 && m_cellRow <= MaxRow;
        }
        if (m_cellPlaced)
            m_lastColumn = m_cellColumn;
        return true;
    }

    CellKind cellKind() const { return m_kind; }

    // Adds text that stands in the part as it reads.
    void appendPlain(QByteArrayView text) {
        if (!m_valueDecoded && m_valueLength == 0) {
            m_valueOffset = text.data() - m_part;
            m_valueLength = text.size();
        } else {
            decodedValue().append(text.data(), size_t(text.size()));
        }
    }

    // The decoded pool with the cell's value so far at its end, for text to append.
    std::string &decodedValue() {
        std::string &decoded = m_index.m_decoded;
        if (!m_valueDecoded) {
            m_valueDecoded = true;
            m_decodedStart = decoded.size();
            decoded.append(m_part + m_valueOffset, size_t(m_valueLength));
        }
        return decoded;
    }

    void finishCell() {
        std::string &decoded = m_index.m_decoded;
        const QByteArrayView text = m_valueDecoded
                                        ? QByteArrayView(decoded).sliced(qsizetype(m_decodedStart))
                                        : QByteArrayView(m_part + m_valueOffset, m_valueLength);
        Entry entry{key(m_cellColumn, m_cellRow), 0, 0};
        if (m_kind == CellKind::SharedString) {
            qint64 index = -1;
            if (!m_cellPlaced || !ParseDigits(text, 10, index) || index >= m_sharedStringCount) {
                dropDecodedValue();
                return;
            }
            dropDecodedValue();
            entry.offset = quint32(index);
            entry.length = -1;
        } else if (!m_cellPlaced || text.isEmpty()) {
            dropDecodedValue();
            return;
        } else if (m_valueDecoded) {
            entry.offset = InDecoded | quint32(m_decodedStart);
            entry.length = qint32(text.size());
        } else {
            entry.offset = quint32(m_valueOffset);
            entry.length = qint32(m_valueLength);
        }
        m_index.m_cells.push_back(entry);
    }

    // Reads whole rows written the way spreadsheet programs write them (cells with values and
    // formulas, no prefixes) straight from the part, far faster than token by token. Stops
    // before anything else, undoing a row it could not finish, and returns the bytes read;
    // the scanner reads on from there.
    qsizetype readPlainRows(QByteArrayView unread) {
        if (unread.isEmpty())
            return 0;
        const char *p = unread.data();
        const char *done = p;
        for (;;) {
            while (XmlPartScanner::isSpace(*p))
                ++p;
            done = p;
            if (!AtStartTag(p, "row"))
                break;
            const size_t cells = m_index.m_cells.size();
            const size_t decoded = m_index.m_decoded.size();
            const qint64 cellsSeen = m_index.m_cellsSeen;
            const int row = m_row;
            const int lastColumn = m_lastColumn;
            p += 4;
            if (!readRow(p)) {
                m_index.m_cells.resize(cells);
                m_index.m_decoded.resize(decoded);
                m_index.m_cellsSeen = cellsSeen;
                m_row = row;
                m_lastColumn = lastColumn;
                break;
            }
        }
        return done - unread.data();
    }

private:
    void dropDecodedValue() {
        if (m_valueDecoded)
            m_index.m_decoded.resize(m_decodedStart);
    }

    // From after "<row" to after its end tag.
    bool readRow(const char *&p) {
        bool selfClosing = false;
        bool readable = true;
        std::optional<QByteArrayView> reference;
        p = XmlPartScanner::readAttributes(p, selfClosing, [&](const RawAttribute &attribute) {
            if (!reference && Is(attribute.localName, "r")) {
                reference = attribute.rawValue;
                readable = attribute.plain;
            }
        });
        if (p == nullptr || !readable)
            return false;
        startRow(reference);
        if (selfClosing)
            return true;
        for (;;) {
            while (XmlPartScanner::isSpace(*p))
                ++p;
            if (AtEndTag(p, "row")) {
                p += 6;
                return true;
            }
            if (!AtStartTag(p, "c"))
                return false;
            p += 2;
            if (!readCell(p))
                return false;
        }
    }

    // From after "<c" to after its end tag.
    bool readCell(const char *&p) {
        bool selfClosing = false;
        bool readable = true;
        bool hasReference = false;
        QByteArrayView reference;
        CellKind kind = CellKind::Value;
        p = XmlPartScanner::readAttributes(p, selfClosing, [&](const RawAttribute &attribute) {
            if (Is(attribute.localName, "r")) {
                hasReference = true;
                reference = attribute.rawValue;
            } else if (Is(attribute.localName, "t")) {
                kind = KindOf(attribute.rawValue);
            } else {
                return;
            }
            readable = readable && attribute.plain;
        });
        if (p == nullptr || !readable)
            return false;
        if (kind == CellKind::InlineString || !startCell(hasReference, reference, kind))
            return false;
        while (!selfClosing) {
            while (XmlPartScanner::isSpace(*p))
                ++p;
            if (AtEndTag(p, "c")) {
                p += 4;
                break;
            }
            const bool value = AtStartTag(p, "v");
            if (!value && !AtStartTag(p, "f"))
                return false;
            if (!readTextElement(p, value))
                return false;
        }
        finishCell();
        return true;
    }

    // A <v> or <f> element from its '<' to after its end tag; the text of a value is kept.
    bool readTextElement(const char *&p, bool value) {
        bool selfClosing = false;
        p = XmlPartScanner::readAttributes(p + 2, selfClosing, [](const RawAttribute &) {});
        if (p == nullptr)
            return false;
        if (selfClosing)
            return true;
        bool plain = false;
        const char *end = XmlPartScanner::scanText(p, plain);
        if (!(value ? AtEndTag(end, "v") : AtEndTag(end, "f")))
            return false;
        const QByteArrayView text(p, end - p);
        p = end + 4;
        if (value && plain) {
            appendPlain(text);
            return true;
        }
        if (value)
            return XmlPartScanner::appendDecodedText(text, decodedValue());
        // A formula is not read, but its references must be sound all the same.
        m_scratch.clear();
        return plain || XmlPartScanner::appendDecodedText(text, m_scratch);
    }

    SheetCellIndex &m_index;
    const char *m_part;
    qsizetype m_sharedStringCount;
    qint64 m_cellLimit;
    int m_row = 0;        // current row; rows without a reference follow on from it
    int m_lastColumn = 0; // previous cell of the row
    bool m_cellPlaced = false;
    int m_cellColumn = 0;
    int m_cellRow = 0;
    CellKind m_kind = CellKind::Value;
    // The cell's value: a stretch of the part, or once anything had to be decoded or joined,
    // the end of the decoded pool from m_decodedStart.
    qsizetype m_valueOffset = 0;
    qsizetype m_valueLength = 0;
    bool m_valueDecoded = false;
    size_t m_decodedStart = 0;
    std::string m_scratch;
};

SheetCellIndex::Result SheetCellIndex::build(QByteArray xml, qsizetype sharedStringCount,
                                             qint64 cellLimit) {
    clear();
    m_part = std::move(xml);
    // A cell takes some 30 bytes of XML; reserving spares the copies of a growing index.
    m_cells.reserve(size_t(
        std::clamp(std::min(qint64(m_part.size() / 32), cellLimit), qint64(0), qint64(1) << 20)));
    if (const Result result = scan(sharedStringCount, cellLimit); result != Result::Built) {
        const qint64 seen = m_cellsSeen;
        clear();
        m_cellsSeen = std::min(seen, cellLimit);
        return result;
    }
    // Rows and cells come in order from every producer seen; sort only when they do not. The
    // stable sort keeps the first of two cells with the same reference in front.
    const auto byKey = [](const Entry &a, const Entry &b) { return a.key < b.key; };
    if (!std::is_sorted(m_cells.begin(), m_cells.end(), byKey))
        std::stable_sort(m_cells.begin(), m_cells.end(), byKey);
    return Result::Built;
}

SheetCellIndex::Result SheetCellIndex::scan(qsizetype sharedStringCount, qint64 cellLimit) {
    Builder builder(*this, sharedStringCount, cellLimit);
    bool inSheetData = false;
    qsizetype rowsDepth = 0; // the scanner's depth between the rows
    bool inCell = false;
    int phoneticDepth = 0; // inside <rPh>, whose text is a reading aid, not the value
    XmlPartScanner scanner(m_part);
    for (;;) {
        if (inSheetData && !inCell && scanner.depth() == rowsDepth)
            scanner.skipRead(builder.readPlainRows(scanner.unreadPart()));
        switch (scanner.next()) {
        case Token::EndOfDocument:
            return Result::Built;
        case Token::Invalid:
            return Result::Malformed;
        case Token::StartElement: {
            const QByteArrayView name = scanner.name();
            const CellKind kind = builder.cellKind();
            if (!inSheetData) {
                inSheetData = Is(name, "sheetData");
                rowsDepth = scanner.depth();
            } else if (inCell) {
                if (Is(name, "v")) {
                    if (kind != CellKind::InlineString &&
                        !scanner.readElementText(builder.decodedValue()))
                        return Result::Malformed;
                } else if (Is(name, "rPh")) {
                    ++phoneticDepth;
                } else if (Is(name, "t")) {
                    if (kind == CellKind::InlineString && phoneticDepth == 0 &&
                        !scanner.readElementText(builder.decodedValue()))
                        return Result::Malformed;
                }
            } else if (Is(name, "row")) {
                QByteArrayView reference;
                builder.startRow(scanner.attribute("r", reference)
                                     ? std::optional<QByteArrayView>(reference)
                                     : std::nullopt);
            } else if (Is(name, "c")) {
                inCell = true;
                phoneticDepth = 0;
                // One pass over the attributes: the last r and t count. A decoded value
                // lives only until the next one is decoded, so the reference is copied.
                std::string referenceText;
                bool hasReference = false;
                bool referenceRead = false;
                CellKind cellKind = CellKind::Value;
                for (qsizetype i = 0; i < scanner.attributeCount(); ++i) {
                    const QByteArrayView attributeName = scanner.attributeName(i);
                    QByteArrayView value;
                    if (Is(attributeName, "r")) {
                        hasReference = true;
                        referenceRead = scanner.attributeValue(i, value);
                        referenceText.assign(value.data(), size_t(value.size()));
                    } else if (Is(attributeName, "t") && scanner.attributeValue(i, value)) {
                        cellKind = KindOf(value);
                    }
                }
                const std::optional<QByteArrayView> reference =
                    referenceRead ? std::optional<QByteArrayView>(referenceText) : std::nullopt;
                if (!builder.startCell(hasReference, reference, cellKind))
                    return Result::TooManyCells;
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
                    builder.finishCell();
                    inCell = false;
                }
            } else if (Is(name, "sheetData")) {
                inSheetData = false;
            }
            break;
        }
        case Token::Text:
            break;
        }
    }
}

void SheetCellIndex::clear() {
    m_part.clear();
    m_decoded.clear();
    m_cells.clear();
    m_cellsSeen = 0;
    m_lookupHint = 0;
}

bool SheetCellIndex::find(int column, int row, Value &value) const {
    if (column < 1 || column > MaxColumn || row < 1 || row > MaxRow)
        return false;
    const quint64 wanted = key(column, row);
    size_t found = m_lookupHint;
    if (found < m_cells.size() && m_cells[found].key < wanted &&
        (found + 1 == m_cells.size() || m_cells[found + 1].key > wanted))
        return false; // falls between the last cell found and the next one
    if (!(found < m_cells.size() && m_cells[found].key == wanted) &&
        !(++found < m_cells.size() && m_cells[found].key == wanted)) {
        found = size_t(
            std::lower_bound(m_cells.begin(), m_cells.end(), wanted,
                             [](const Entry &entry, quint64 key) { return entry.key < key; }) -
            m_cells.begin());
        if (found == m_cells.size() || m_cells[found].key != wanted)
            return false;
    }
    m_lookupHint = found;
    const Entry &entry = m_cells[found];
    if (entry.length < 0) {
        value = {QByteArrayView(), qsizetype(entry.offset)};
    } else {
        const char *base = entry.offset & InDecoded ? m_decoded.data() : m_part.constData();
        value = {QByteArrayView(base + (entry.offset & ~InDecoded), entry.length), -1};
    }
    return true;
}
