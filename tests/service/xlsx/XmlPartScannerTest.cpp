/*
 * Tests XmlPartScanner, a pull tokenizer over a byte buffer. Each next() returns StartElement,
 * Text, EndElement, EndOfDocument or Invalid, and name(), text(), attribute() and
 * readElementText() then describe or consume the current token. The cases show that a byte-order
 * mark, comments and processing instructions are skipped, namespace prefixes are dropped,
 * references and CDATA become text, line endings become "\n", and a self-closing tag yields a
 * start and an end. Malformed input, such as a DOCTYPE, an unknown entity, a NUL byte or a second
 * root, ends the stream with Invalid.
 */
#include "service/xlsx/XmlPartScanner.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using Token = XmlPartScanner::Token;

// The tokens of a document in short form: "<a" start, "'x'" text, ">a" end, then "END" or
// "INVALID". Adjacent text tokens are joined, as the reader joins them.
std::string Tokens(const QByteArray &xml) {
    XmlPartScanner scanner(xml);
    std::string out;
    bool inText = false;
    // The 1000-token guard makes a scanner that never reaches an end or Invalid report "ENDLESS"
    // instead of hanging the test.
    for (int guard = 0; guard < 1000; ++guard) {
        const Token token = scanner.next();
        // Text can arrive in pieces, for example around CDATA, so consecutive text tokens go into
        // one quoted run: "x", "<&y>", "z" gives 'x<&y>z'.
        if (token == Token::Text) {
            if (!inText)
                out += " '";
            out += scanner.text().toByteArray().toStdString();
            inText = true;
            continue;
        }
        // Any token that is not text closes an open quote first.
        if (inText)
            out += "'";
        inText = false;
        switch (token) {
        case Token::StartElement:
            out += " <" + scanner.name().toByteArray().toStdString();
            break;
        case Token::EndElement:
            out += " >" + scanner.name().toByteArray().toStdString();
            break;
        case Token::EndOfDocument:
            return out + " END";
        case Token::Invalid:
            return out + " INVALID";
        // Text is handled above; this case is here so the switch names every enumerator.
        case Token::Text:
            break;
        }
    }
    return out + " ENDLESS";
}

TEST(XmlPartScanner, WellFormedDocuments) {
    // Each pair is input and expected tokens. "&#X41;" with an upper-case X makes the scanner stop
    // as Invalid, while the same references without it decode fully and "&#x151;" becomes its
    // UTF-8 bytes. Whitespace between elements comes back as text, and a comment or whitespace
    // after the root is accepted.
    const std::pair<const char *, const char *> cases[] = {
        {"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<a><b>x</b></a>", " <a <b 'x' >b >a END"},
        {"\xEF\xBB\xBF<a/>", " <a >a END"},
        {"<x:a xmlns:x=\"u\"><x:b/></x:a>", " <a <b >b >a END"},
        {"<a>&amp;&lt;&gt;&quot;&apos;&#65;&#x151;&#X41;</a>", " <a INVALID"},
        {"<a>&amp;&lt;&gt;&quot;&apos;&#65;&#x151;</a>", " <a '&<>\"'A\xC5\x91' >a END"},
        {"<a>x<![CDATA[<&y>]]>z</a>", " <a 'x<&y>z' >a END"},
        {"<a><!-- <b> --><?pi x?>t</a>", " <a 't' >a END"},
        {"<a>line\r\nnext\rlast</a>", " <a 'line\nnext\nlast' >a END"},
        {"<a >  <b\n/>  </a >\n<!-- after -->\n", " <a '  ' <b >b '  ' >a END"},
        {"<a>\xC3\xA9</a>", " <a '\xC3\xA9' >a END"},
    };
    for (const auto &[xml, expected] : cases)
        EXPECT_EQ(Tokens(xml), expected) << xml;
}

TEST(XmlPartScanner, MalformedDocumentsStopAsInvalid) {
    // The cases show that empty or blank input has no root, that anything after the first root is
    // Invalid, that attributes need whitespace between them, quoted values and no "<" inside, and
    // that a DOCTYPE is refused before its entity could apply.
    const std::pair<const char *, const char *> cases[] = {
        {"", " INVALID"},
        {"   ", " INVALID"},
        {"<a>", " <a INVALID"},
        {"<a><b></a>", " <a <b INVALID"},
        {"<a></b>", " <a INVALID"},
        {"<a/><b/>", " <a >a INVALID"},
        {"text<a/>", " INVALID"},
        {"<a/>text", " <a >a INVALID"},
        {"<a>&nbsp;</a>", " <a INVALID"},
        {"<a>&#0;</a>", " <a INVALID"},
        {"<a>&#xD800;</a>", " <a INVALID"},
        {"<a>&#1114112;</a>", " <a INVALID"},
        {"<a>& b</a>", " <a INVALID"},
        {"<a>&amp</a>", " <a INVALID"},
        {"<a b=\"1\"c=\"2\"/>", " INVALID"},
        {"<a b=1/>", " INVALID"},
        {"<a b=\"1/>", " INVALID"},
        {"<a b=\"<\"/>", " INVALID"},
        {"<a =\"1\"/>", " INVALID"},
        {"<a b/>", " INVALID"},
        {"< a/>", " INVALID"},
        {"<a><!-- open</a>", " <a INVALID"},
        {"<a><![CDATA[open</a>", " <a INVALID"},
        {"<!DOCTYPE a [<!ENTITY e \"x\">]><a>&e;</a>", " INVALID"},
        {"<a/", " INVALID"},
        {"<", " INVALID"},
    };
    for (const auto &[xml, expected] : cases)
        EXPECT_EQ(Tokens(xml), expected) << xml;
}

TEST(XmlPartScanner, NulCharactersAreNotXml) {
    // The explicit lengths keep the embedded NUL bytes in each QByteArray; the test only requires
    // that Invalid appears somewhere in the stream.
    for (const QByteArray &xml : {QByteArray("<a>x\0y</a>", 10), QByteArray("<a\0/>", 5),
                                  QByteArray("<a b=\"\0\"/>", 10), QByteArray("<a/>\0", 5)})
        EXPECT_NE(Tokens(xml).find("INVALID"), std::string::npos) << xml.toHex().toStdString();
}

// readElementText on <v>, then what follows it: the text read and the next token's name.
TEST(XmlPartScanner, ElementTextUpToItsOwnEndTag) {
    // read is what readElementText returns; text is what it has gathered, even when it fails.
    const struct {
        const char *xml;
        bool read;
        const char *text;
    } cases[] = {
        {"<c><v>12</v><n/></c>", true, "12"},
        {"<c><v>a&amp;b</v><n/></c>", true, "a&b"},
        {"<c><v/><n/></c>", true, ""},
        {"<c><v></v><n/></c>", true, ""},
        {"<c><v>a<!-- x -->b<![CDATA[<c>]]></v ><n/></c>", true, "ab<c>"},
        {"<c><v>a<i>b<j/>c</i>d</v><n/></c>", true, "abcd"},
        {"<c><x:v xmlns:x=\"u\">7</x:v><n/></c>", true, "7"},
        {"<c><v>1</vv><n/></c>", false, "1"},
        {"<c><v>1</c>", false, "1"},
        {"<c><v>1", false, "1"},
        {"<c><v>&bad;</v></c>", false, ""},
    };
    for (const auto &c : cases) {
        const QByteArray xml(c.xml);
        XmlPartScanner scanner(xml);
        // The two start tokens leave the scanner on <v>.
        ASSERT_EQ(scanner.next(), Token::StartElement) << c.xml;
        ASSERT_EQ(scanner.next(), Token::StartElement) << c.xml;
        std::string text;
        // readElementText joins the text of nested elements too ("abcd") and consumes up to the
        // matching end tag; on failure the text keeps what came before the error, such as "1".
        EXPECT_EQ(scanner.readElementText(text), c.read) << c.xml;
        EXPECT_EQ(text, c.text) << c.xml;
        // After success, the next token is <n/>, so the end tag of v was consumed but nothing
        // after it.
        if (c.read) {
            EXPECT_EQ(scanner.next(), Token::StartElement) << c.xml;
            EXPECT_EQ(scanner.name(), "n") << c.xml;
        }
    }
}

TEST(XmlPartScanner, AttributesByLocalNameDecoded) {
    // The values cover single quotes, entity and character references, a prefixed name, and a tab
    // and a newline.
    const QByteArray xml("<sheet name='Fizika &amp; K&#233;mia' sheetId=\"2\" "
                         "r:id=\"rId2\" t=\"a\tb\nc\" e=\"\"/>");
    XmlPartScanner scanner(xml);
    ASSERT_EQ(scanner.next(), Token::StartElement);
    QByteArrayView value;
    // Lookup is by local name: "id" finds r:id, while the prefix "r" alone finds nothing.
    ASSERT_TRUE(scanner.attribute("name", value));
    EXPECT_EQ(value, "Fizika & K\xC3\xA9mia");
    ASSERT_TRUE(scanner.attribute("id", value));
    EXPECT_EQ(value, "rId2");
    ASSERT_TRUE(scanner.attribute("sheetId", value));
    EXPECT_EQ(value, "2");
    // The tab and the newline in the value come back as spaces.
    ASSERT_TRUE(scanner.attribute("t", value));
    EXPECT_EQ(value, "a b c");
    ASSERT_TRUE(scanner.attribute("e", value));
    // An empty value is found, so the call returns true with an empty view.
    EXPECT_TRUE(value.isEmpty());
    EXPECT_FALSE(scanner.attribute("r", value));
    EXPECT_FALSE(scanner.attribute("missing", value));
    // The self-closing tag gives its end token, and EndOfDocument repeats once it is reached.
    EXPECT_EQ(scanner.next(), Token::EndElement);
    EXPECT_EQ(scanner.next(), Token::EndOfDocument);
    EXPECT_EQ(scanner.next(), Token::EndOfDocument);
}

TEST(XmlPartScanner, AttributeWithBadReferenceIsNotFound) {
    const QByteArray xml("<a b=\"x &bogus; y\"/>");
    XmlPartScanner scanner(xml);
    ASSERT_EQ(scanner.next(), Token::StartElement);
    QByteArrayView value;
    // A value with an unknown reference counts as not found rather than coming back raw.
    EXPECT_FALSE(scanner.attribute("b", value));
}

} // namespace
