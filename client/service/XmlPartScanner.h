#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <cstring>
#include <string>
#include <vector>

// A pull scanner over the UTF-8 XML of one workbook part: elements, attributes and text, with
// the predefined entities and character references decoded and CDATA read as text. It checks
// what a reader relies on (tags nest and match, one root, quoted attributes, known entities)
// and refuses a document type declaration, which workbook parts never have and which could
// expand entities without end. It is many times faster than QXmlStreamReader on sheet parts,
// which matters for the sheets the windows read cell by cell.
//
// Names are compared by their local part: "x:row" and "row" are the same element.
class XmlPartScanner {
public:
    // Name comparison for the hot loops; QByteArrayView's operator== is far slower on names
    // of one or two letters.
    template <qsizetype N> static bool Is(QByteArrayView name, const char (&literal)[N]) {
        return name.size() == N - 1 && memcmp(name.data(), literal, N - 1) == 0;
    }

    enum class Token { StartElement, EndElement, Text, EndOfDocument, Invalid };

    // `xml` must outlive the scanner; its terminating NUL serves as the scanner's sentinel.
    explicit XmlPartScanner(const QByteArray &xml);
    XmlPartScanner(QByteArray &&) = delete;

    // The next token; after EndOfDocument or Invalid it stays there.
    Token next();

    // Local name of the current start or end element.
    QByteArrayView name() const { return m_localName; }
    // Decoded text of the current Text token (a text run may come as several tokens).
    QByteArrayView text() const { return m_text; }
    // The decoded value of the current start element's attribute of that local name. False
    // when the element has no such attribute; the value lives until the next call.
    bool attribute(QByteArrayView localName, QByteArrayView &value);
    // Right after a StartElement: appends the decoded text of that element (and of any
    // elements inside it) to `out` and consumes everything up to its end tag, which is not
    // reported as a token. False when the document turns out malformed.
    bool readElementText(std::string &out);
    // The current start element's attributes one by one, for readers that want several.
    qsizetype attributeCount() const { return qsizetype(m_attributes.size()); }
    QByteArrayView attributeName(qsizetype index) const {
        return m_attributes[size_t(index)].localName;
    }
    // False when the value holds a bad reference.
    bool attributeValue(qsizetype index, QByteArrayView &value);

private:
    struct Attribute {
        QByteArrayView localName;
        QByteArrayView rawValue;
        bool plain; // nothing to decode
    };

    Token fail();
    Token readStartTag();
    Token readEndTag();
    bool skipPast(QByteArrayView terminator);
    // The end of the text run from the current position (the next '<' or the end of the
    // part); `plain` when it holds nothing to decode. False for a NUL inside the part.
    bool findTextEnd(const char *&textEnd, bool &plain) const;
    // Decodes entity and character references, line ends and, in attribute values, white space.
    bool decode(QByteArrayView raw, bool attributeValue, QByteArray &buffer,
                QByteArrayView &decoded);

    const char *m_pos;
    const char *m_end;
    std::vector<QByteArrayView> m_openElements; // qualified names
    bool m_rootSeen = false;
    bool m_pendingEnd = false; // the current start tag closed itself
    bool m_failed = false;
    QByteArrayView m_localName;
    QByteArrayView m_text;
    QByteArray m_textBuffer;
    std::vector<Attribute> m_attributes;
    QByteArray m_attributeBuffer;
};
