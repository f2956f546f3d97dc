/*
 * Implements the pull scanner as one pointer walking the part up to its terminating NUL. next()
 * dispatches on what stands at the position: text runs, start and end tags and CDATA, while
 * comments and processing instructions are skipped. A stack of qualified names checks that tags
 * nest and match. Text and attribute values are views into the part when plain, or views into a
 * member buffer once decoded, so each lasts only until that buffer is refilled. The first fault
 * sets m_failed, and from then on next() returns Invalid and readElementText() returns false.
 */
#include "service/xlsx/XmlPartScanner.h"

#include <cstring>

namespace {

using namespace XmlPartCharacters;

inline bool SameBytes(QByteArrayView a, QByteArrayView b) {
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (a[i] != b[i])
            return false;
    return true;
}

// Encodes a code point in one to four UTF-8 bytes; DecodeReference only passes values up to
// U+10FFFF. For example, U+00E9 becomes C3 A9: 0xC0|(0xE9>>6) and 0x80|(0xE9&0x3F).
void AppendUtf8(std::string &out, char32_t c) {
    if (c < 0x80) {
        out.push_back(char(c));
    } else if (c < 0x800) {
        out.push_back(char(0xC0 | (c >> 6)));
        out.push_back(char(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(char(0xE0 | (c >> 12)));
        out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(char(0x80 | (c & 0x3F)));
    } else {
        out.push_back(char(0xF0 | (c >> 18)));
        out.push_back(char(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(char(0x80 | (c & 0x3F)));
    }
}

// "&#233;", "&#xE9;", "&amp;" ... without the '&' and ';'; false for anything else.
bool DecodeReference(QByteArrayView reference, std::string &out) {
    if (reference.startsWith('#')) {
        // Only a lowercase 'x' marks hex; in "#X41" the 'X' is taken as a digit and refused.
        const bool hex = reference.size() > 1 && reference[1] == 'x';
        const QByteArrayView digits = reference.sliced(hex ? 2 : 1);
        // At most eight digits keep the value within char32_t: 0xFFFFFFFF or 99999999. An empty
        // "#" or "#x" is refused here.
        if (digits.isEmpty() || digits.size() > 8)
            return false;
        char32_t code = 0;
        for (char c : digits) {
            int digit;
            if (c >= '0' && c <= '9')
                digit = c - '0';
            else if (hex && c >= 'a' && c <= 'f')
                digit = c - 'a' + 10;
            else if (hex && c >= 'A' && c <= 'F')
                digit = c - 'A' + 10;
            else
                return false;
            code = code * (hex ? 16 : 10) + char32_t(digit);
        }
        // Only code points XML allows as characters pass; "#0", surrogates and U+FFFE/U+FFFF fail.
        const bool isCharacter =
            code == 0x9 || code == 0xA || code == 0xD || (code >= 0x20 && code <= 0xD7FF) ||
            (code >= 0xE000 && code <= 0xFFFD) || (code >= 0x10000 && code <= 0x10FFFF);
        if (!isCharacter)
            return false;
        AppendUtf8(out, code);
        return true;
    }
    static const struct {
        const char *name;
        char character;
    } predefined[] = {{"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}};
    // Names match exactly and by case, so "AMP" is refused.
    for (const auto &entity : predefined) {
        if (reference == QByteArrayView(entity.name)) {
            out.push_back(entity.character);
            return true;
        }
    }
    return false;
}

} // namespace

XmlPartScanner::XmlPartScanner(const QByteArray &xml)
    : m_pos(xml.constData()), m_end(xml.constData() + xml.size()) {
    // Skips a UTF-8 byte order mark. m_end stays on the QByteArray's NUL, where every scan loop
    // stops.
    if (xml.startsWith("\xEF\xBB\xBF"))
        m_pos += 3;
}

XmlPartScanner::Token XmlPartScanner::fail() {
    m_failed = true;
    return Token::Invalid;
}

XmlPartScanner::Token XmlPartScanner::next() {
    if (m_failed)
        return Token::Invalid;
    m_attributes.clear();
    // A self-closing tag reports its end on the following call. The pop happens here so that
    // depth() still counts the element while its StartElement is current.
    if (m_pendingEnd) {
        m_pendingEnd = false;
        m_openElements.pop_back();
        return Token::EndElement;
    }
    for (;;) {
        if (m_pos == m_end) {
            // An empty part, or one whose elements are not all closed, is malformed.
            if (!m_rootSeen || !m_openElements.empty())
                return fail();
            return Token::EndOfDocument;
        }
        if (*m_pos != '<') {
            const char *textEnd;
            bool plain;
            if (!findTextEnd(textEnd, plain))
                return fail();
            const QByteArrayView raw(m_pos, textEnd - m_pos);
            m_pos = textEnd;
            // Outside the root element only white space may stand, and it is skipped rather than
            // reported.
            if (m_openElements.empty()) {
                for (char c : raw)
                    if (!IsSpace(c))
                        return fail();
                continue;
            }
            // Plain text is a view into the part; decoded text lives in m_textBuffer until the
            // next decoded run.
            if (plain) {
                m_text = raw;
            } else {
                m_textBuffer.clear();
                if (!decode(raw, false, m_textBuffer))
                    return fail();
                m_text = m_textBuffer;
            }
            return Token::Text;
        }
        const QByteArrayView rest(m_pos, m_end - m_pos);
        if (rest.size() < 2)
            return fail();
        if (rest[1] == '/')
            return readEndTag();
        if (rest[1] != '?' && rest[1] != '!')
            return readStartTag();
        // Processing instructions, the XML declaration among them, are skipped unread.
        if (rest[1] == '?') {
            if (!skipPast("?>"))
                return fail();
            continue;
        }
        if (rest.startsWith("<!--")) {
            if (!skipPast("-->"))
                return fail();
            continue;
        }
        if (rest.startsWith("<![CDATA[")) {
            // CDATA content is taken as it stands: no references decoded, no line ends changed.
            // The view stops 3 bytes before m_pos to leave out "]]>".
            if (m_openElements.empty())
                return fail();
            const char *start = m_pos + 9;
            m_pos = start;
            if (!skipPast("]]>"))
                return fail();
            m_text = QByteArrayView(start, m_pos - 3 - start);
            return Token::Text;
        }
        return fail(); // a document type or another declaration
    }
}

bool XmlPartScanner::findTextEnd(const char *&textEnd, bool &plain) const {
    textEnd = scanText(m_pos, plain);
    // scanText also stops at a NUL; a stop that is neither '<' nor m_end means a NUL byte inside
    // the part.
    return *textEnd == '<' || textEnd == m_end;
}

bool XmlPartScanner::skipPast(QByteArrayView terminator) {
    const qsizetype at = QByteArrayView(m_pos, m_end - m_pos).indexOf(terminator);
    if (at < 0)
        return false;
    m_pos += at + terminator.size();
    return true;
}

XmlPartScanner::Token XmlPartScanner::readStartTag() {
    if (m_rootSeen && m_openElements.empty())
        return fail(); // a second root element
    const char *nameStart = m_pos + 1;
    const char *localStart;
    const char *p = ScanName(nameStart, localStart);
    // An empty name, or a tag that runs into a NUL, is malformed.
    if (p == nameStart || *p == '\0')
        return fail();
    const QByteArrayView qualifiedName(nameStart, p - nameStart);
    m_localName = QByteArrayView(localStart, p - localStart);
    m_attributes.clear();
    // Attributes are kept as raw views and decoded only when asked for. readAttributes sets
    // m_pendingEnd for "/>".
    p = readAttributes(p, m_pendingEnd, [this](const RawAttribute &attribute) {
        m_attributes.push_back(attribute);
    });
    if (p == nullptr)
        return fail();
    m_pos = p;
    m_rootSeen = true;
    // The qualified name is pushed, so an end tag must repeat the prefix: "<x:row>" closed by
    // "</row>" fails.
    m_openElements.push_back(qualifiedName);
    return Token::StartElement;
}

XmlPartScanner::Token XmlPartScanner::readEndTag() {
    const char *nameStart = m_pos + 2;
    const char *localStart;
    const char *p = ScanName(nameStart, localStart);
    const QByteArrayView qualifiedName(nameStart, p - nameStart);
    while (IsSpace(*p))
        ++p;
    // White space may stand before the '>' of an end tag.
    if (*p != '>' || m_openElements.empty() || !SameBytes(m_openElements.back(), qualifiedName))
        return fail();
    m_pos = p + 1;
    m_openElements.pop_back();
    m_localName = QByteArrayView(localStart, qualifiedName.end() - localStart);
    return Token::EndElement;
}

bool XmlPartScanner::readElementText(std::string &out) {
    if (m_failed || m_openElements.empty())
        return false;
    m_attributes.clear();
    // A self-closing element has no text: out is left as it is.
    if (m_pendingEnd) {
        m_pendingEnd = false;
        m_openElements.pop_back();
        return true;
    }
    // Most values are plain text followed at once by the element's own end tag.
    const QByteArrayView element = m_openElements.back();
    const char *p;
    bool plain;
    if (!findTextEnd(p, plain)) {
        fail();
        return false;
    }
    // Fast path for text directly followed by "</name>" with no blanks. The size test keeps memcmp
    // and the '>' read inside the part. For "12</v>" the element size is 1, so 4 bytes are needed
    // from '<', and m_pos moves past the '>'.
    if (plain && m_end - p >= element.size() + 3 && p[1] == '/' &&
        memcmp(p + 2, element.data(), size_t(element.size())) == 0 &&
        p[2 + element.size()] == '>') {
        out.append(m_pos, size_t(p - m_pos));
        m_pos = p + 3 + element.size();
        m_openElements.pop_back();
        return true;
    }
    // Slow path: text of nested elements is appended too. The loop ends when the stack drops below
    // its starting depth, that is, once this element's end tag has been read.
    const size_t depth = m_openElements.size();
    for (;;) {
        switch (next()) {
        case Token::Text:
            out.append(m_text.data(), size_t(m_text.size()));
            break;
        case Token::EndElement:
            if (m_openElements.size() < depth)
                return true;
            break;
        case Token::StartElement:
            break;
        case Token::EndOfDocument:
        case Token::Invalid:
            return false;
        }
    }
}

// Linear search by local name; the first match wins, so "r:id" answers a request for "id".
bool XmlPartScanner::attribute(QByteArrayView localName, QByteArrayView &value) {
    for (qsizetype i = 0; i < attributeCount(); ++i)
        if (SameBytes(m_attributes[size_t(i)].localName, localName))
            return attributeValue(i, value);
    return false;
}

bool XmlPartScanner::attributeValue(qsizetype index, QByteArrayView &value) {
    const RawAttribute &attribute = m_attributes[size_t(index)];
    if (attribute.plain) {
        value = attribute.rawValue;
        return true;
    }
    // Each decoded value overwrites the one before it in m_attributeBuffer.
    m_attributeBuffer.clear();
    if (!decode(attribute.rawValue, true, m_attributeBuffer)) {
        value = {};
        return false;
    }
    value = m_attributeBuffer;
    return true;
}

bool XmlPartScanner::appendDecodedText(QByteArrayView raw, std::string &out) {
    return decode(raw, false, out);
}

bool XmlPartScanner::decode(QByteArrayView raw, bool attributeValue, std::string &out) {
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const char c = raw[i];
        if (c == '&') {
            // A reference runs from '&' to the next ';'. A missing ';' or an unknown reference
            // fails the whole decode, with out keeping what was appended before it.
            const qsizetype semicolon = raw.indexOf(';', i + 1);
            if (semicolon < 0 || !DecodeReference(raw.sliced(i + 1, semicolon - i - 1), out))
                return false;
            i = semicolon;
        } else if (c == '\r') {
            // Line ends read as one line feed, as every XML reader gives them.
            if (i + 1 < raw.size() && raw[i + 1] == '\n')
                ++i;
            // In attribute values, CR LF, a lone CR, LF and tab each become one space. In text,
            // "a\r\nb" becomes "a\nb".
            out.push_back(attributeValue ? ' ' : '\n');
        } else if (attributeValue && (c == '\t' || c == '\n')) {
            out.push_back(' ');
        } else {
            out.push_back(c);
        }
    }
    return true;
}
