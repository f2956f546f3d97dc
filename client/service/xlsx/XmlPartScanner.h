#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <array>
#include <cstring>
#include <string>
#include <vector>

// Character classes by table: the scanner's inner loops test every byte of a part.
namespace XmlPartCharacters {

enum : unsigned char {
    SpaceClass = 1,
    NameEndClass = 2,
    TextSpecialClass = 4,      // ends text or needs decoding in it
    AttributeSpecialClass = 8, // ends an attribute value or needs decoding in it
};

constexpr std::array<unsigned char, 256> MakeClasses() {
    std::array<unsigned char, 256> classes{};
    for (unsigned char c : {' ', '\t', '\n', '\r'})
        classes[c] = SpaceClass | NameEndClass;
    // The terminating NUL of the part ends every loop without a bounds test of its own.
    for (unsigned char c : {'>', '/', '=', '<', '\0'})
        classes[c] |= NameEndClass;
    for (unsigned char c : {'<', '&', '\r', '\0'})
        classes[c] |= TextSpecialClass;
    for (unsigned char c : {'<', '&', '\r', '\n', '\t', '"', '\'', '\0'})
        classes[c] |= AttributeSpecialClass;
    return classes;
}
inline constexpr std::array<unsigned char, 256> Classes = MakeClasses();

inline bool HasClass(char c, unsigned char characterClass) {
    return Classes[static_cast<unsigned char>(c)] & characterClass;
}
inline bool IsSpace(char c) {
    return HasClass(c, SpaceClass);
}
inline bool IsNameEnd(char c) {
    return HasClass(c, NameEndClass);
}

// Scans a name from `p`; returns where it ends and sets `localStart` after its last ':'.
inline const char *ScanName(const char *p, const char *&localStart) {
    for (localStart = p; !IsNameEnd(*p); ++p)
        if (*p == ':')
            localStart = p + 1;
    return p;
}

} // namespace XmlPartCharacters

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

    // One attribute of a start tag as it stands in the part.
    struct RawAttribute {
        QByteArrayView localName;
        QByteArrayView rawValue;
        bool plain; // nothing to decode
    };

    // The building blocks of the scanner, for a reader that scans a stretch of a part itself
    // (see unreadPart()). They rely on the NUL that ends every QByteArray.
    static bool isSpace(char c) { return XmlPartCharacters::IsSpace(c); }
    static bool isNameEnd(char c) { return XmlPartCharacters::IsNameEnd(c); }
    // Reads the attributes of a start tag from just after its name up to and including '>'
    // or "/>", handing each to `visit`. Returns where the tag ends, or nullptr when it is
    // malformed.
    template <typename Visit>
    static const char *readAttributes(const char *p, bool &selfClosing, Visit &&visit);
    // The end of the text run starting at `p`: the next '<' or NUL; `plain` when nothing in
    // it needs decoding.
    static const char *scanText(const char *p, bool &plain) {
        using namespace XmlPartCharacters;
        plain = true;
        for (;; ++p) {
            if (HasClass(*p, TextSpecialClass)) {
                if (*p == '<' || *p == '\0')
                    return p;
                plain = false;
            }
        }
    }
    // Appends text content with its references and line ends decoded; false for a bad
    // reference.
    static bool appendDecodedText(QByteArrayView raw, std::string &out);
    // `p` starts the start tag of an element of exactly that (unprefixed) name. The comparison
    // stops at the first difference, so it never reads past the part's terminating NUL.
    template <qsizetype N> static bool atStartTag(const char *p, const char (&name)[N]) {
        if (p[0] != '<')
            return false;
        for (qsizetype i = 0; i < N - 1; ++i)
            if (p[1 + i] != name[i])
                return false;
        return isNameEnd(p[N]);
    }
    // `p` starts the end tag "</name>" written without blanks.
    template <qsizetype N> static bool atEndTag(const char *p, const char (&name)[N]) {
        if (p[0] != '<' || p[1] != '/')
            return false;
        for (qsizetype i = 0; i < N - 1; ++i)
            if (p[2 + i] != name[i])
                return false;
        return p[N + 1] == '>';
    }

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

    // The bytes not read yet, for a reader that scans some of the current element's content
    // itself; empty while an end tag is pending (the element closed itself) or after a fault.
    QByteArrayView unreadPart() const {
        return m_pendingEnd || m_failed ? QByteArrayView() : QByteArrayView(m_pos, m_end - m_pos);
    }
    // Goes on after `size` bytes of unreadPart() that the caller has read itself. They must
    // hold only whole, well-formed elements and white space, so the open elements stay open.
    void skipRead(qsizetype size) { m_pos += size; }
    // Elements open, the current start element included.
    qsizetype depth() const { return qsizetype(m_openElements.size()); }

private:
    Token fail();
    Token readStartTag();
    Token readEndTag();
    bool skipPast(QByteArrayView terminator);
    // The end of the text run from the current position (the next '<' or the end of the
    // part); `plain` when it holds nothing to decode. False for a NUL inside the part.
    bool findTextEnd(const char *&textEnd, bool &plain) const;
    // Decodes entity and character references, line ends and, in attribute values, white space.
    static bool decode(QByteArrayView raw, bool attributeValue, std::string &buffer);

    const char *m_pos;
    const char *m_end;
    std::vector<QByteArrayView> m_openElements; // qualified names
    bool m_rootSeen = false;
    bool m_pendingEnd = false; // the current start tag closed itself
    bool m_failed = false;
    QByteArrayView m_localName;
    QByteArrayView m_text;
    std::string m_textBuffer;
    std::vector<RawAttribute> m_attributes;
    std::string m_attributeBuffer;
};

template <typename Visit>
const char *XmlPartScanner::readAttributes(const char *p, bool &selfClosing, Visit &&visit) {
    using namespace XmlPartCharacters;
    for (;;) {
        const char *beforeSpace = p;
        while (IsSpace(*p))
            ++p;
        if (*p == '>') {
            selfClosing = false;
            return p + 1;
        }
        if (*p == '/') {
            if (p[1] != '>')
                return nullptr;
            selfClosing = true;
            return p + 2;
        }
        if (p == beforeSpace)
            return nullptr; // attributes must be separated by white space
        const char *attributeStart = p;
        const char *attributeLocalStart;
        p = ScanName(attributeStart, attributeLocalStart);
        const QByteArrayView localName(attributeLocalStart, p - attributeLocalStart);
        const bool named = p != attributeStart;
        while (IsSpace(*p))
            ++p;
        if (!named || *p != '=')
            return nullptr;
        ++p;
        while (IsSpace(*p))
            ++p;
        if (*p != '"' && *p != '\'')
            return nullptr;
        const char quote = *p++;
        const char *valueStart = p;
        bool plain = true;
        for (;; ++p) {
            if (HasClass(*p, AttributeSpecialClass)) {
                if (*p == quote || *p == '<' || *p == '\0')
                    break;
                plain = plain && (*p == '"' || *p == '\'');
            }
        }
        if (*p != quote)
            return nullptr;
        visit(RawAttribute{localName, QByteArrayView(valueStart, p - valueStart), plain});
        ++p;
    }
}
