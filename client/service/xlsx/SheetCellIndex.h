#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QtGlobal>
#include <string>
#include <vector>

class XmlPartScanner;

// The cells of one worksheet part, indexed once so that a lookup never searches the XML. The
// index keeps the part: a value that needs no decoding is read from it where it stands, the
// others are decoded once into a pool of their own.
class SheetCellIndex {
public:
    // The largest sheet a spreadsheet program writes: column "XFD", row 1048576.
    static constexpr int MaxColumn = 16384;
    static constexpr int MaxRow = 1048576;

    // What a cell holds: its UTF-8 text, or the index of its shared string.
    struct Value {
        QByteArrayView text;
        qsizetype sharedString = -1; // an index, or -1 for a cell with its own text
    };

    enum class Result { Built, Malformed, TooManyCells };
    // Indexes the UTF-8 worksheet `xml`. Shared-string cells whose index is not below
    // `sharedStringCount` read as empty. A part with more than `cellLimit` cells (with or
    // without a value) is not read past the limit: the index is then empty, as it is for a
    // malformed part.
    Result build(QByteArray xml, qsizetype sharedStringCount, qint64 cellLimit);
    // The cells the last build met, up to the limit.
    qint64 cellsSeen() const { return m_cellsSeen; }
    void clear();
    // The value of the cell at `column` and `row` (both 1-based); false when the cell does not
    // exist or has no value.
    bool find(int column, int row, Value &value) const;

private:
    class Builder;
    struct Entry {
        quint64 key; // row and column, ordered row by row
        // Where the text is (offset and length), or with length -1 the shared-string index.
        quint32 offset;
        qint32 length;
    };
    // Set in Entry::offset when the text is in m_decoded rather than in m_part.
    static constexpr quint32 InDecoded = 1u << 31;

    static quint64 key(int column, int row) { return (quint64(row) << 16) | quint64(column); }
    Result scan(qsizetype sharedStringCount, qint64 cellLimit);

    QByteArray m_part;
    std::string m_decoded;
    std::vector<Entry> m_cells; // sorted by key
    qint64 m_cellsSeen = 0;
    // Where the last lookup ended: callers read row by row, so the next cell is usually there.
    mutable size_t m_lookupHint = 0;
};
