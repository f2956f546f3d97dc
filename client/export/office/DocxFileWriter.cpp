/*
 * Builds a .docx package from a WordDocument. DocumentXml walks the document's body blocks in
 * order and streams WordprocessingML for paragraphs, tables, inline pictures and the closing
 * section, while fixed strings supply the content types, relationships and default styles.
 * Pictures are numbered from one, and that number ties together a run's drawing, its rIdImageN
 * relationship and its word/media/imageN.png part, so the three places agree only while all use
 * the same numbering. WriteDocxFile gathers every part as name/bytes pairs, zips them into a
 * partial file through ziparchive::Write and passes the result to officefiles::Commit;
 * DocxDocumentXml gives the document part alone.
 */
#include "export/office/DocxFileWriter.h"

#include "export/office/OfficeFiles.h"
#include "export/office/WordDocument.h"
#include "platform/ZipArchive.h"

#include <QDateTime>
#include <QFile>
#include <QList>
#include <QXmlStreamWriter>

#include <algorithm>
#include <cmath>

namespace {

// Subject handed to MakeFolder, ErrorText and Commit, which build this writer's error messages
// from it.
const QString What = QStringLiteral("A dokumentum nem menthető");

// Namespace URIs for the prefixes DocumentXml::write declares on the root; every element and
// attribute is written against one of them, so the output keeps the prefixes w, r, wp, a and pic.
const QString W = QStringLiteral("http://schemas.openxmlformats.org/wordprocessingml/2006/main");
const QString R =
    QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships");
const QString WP =
    QStringLiteral("http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing");
const QString A = QStringLiteral("http://schemas.openxmlformats.org/drawingml/2006/main");
const QString PIC = QStringLiteral("http://schemas.openxmlformats.org/drawingml/2006/picture");

// 1440 twips to the inch over 25.4 mm to the inch gives about 56.69 twips per millimetre.
constexpr double TwipsPerMm = 1440 / 25.4;
constexpr int MarginTwips = 1417;    // 25 mm
// DrawingML sizes are in EMUs, 914400 to the inch, which gives 9525 per pixel and 36000 per
// millimetre.
constexpr qint64 EmuPerPixel = 9525; // at 96 pixels per inch
constexpr qint64 EmuPerMm = 36000;

// The text without the characters XML 1.0 cannot hold (control characters other than tab and
// line ends, unpaired surrogates, U+FFFE and U+FFFF); a reply may carry them, and a document
// holding one would not open.
QString XmlText(const QString &text) {
    QString clean;
    clean.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const char16_t u = c.unicode();
        // A high surrogate followed by a low one is a valid pair, so both are kept and the index
        // steps past the low one; a lone high surrogate, such as one at the very end, falls
        // through to the check below.
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            clean += c;
            clean += text[++i];
            continue;
        }
        // Pairs were taken above, so isSurrogate here only catches unpaired halves, which are
        // dropped along with the other forbidden characters.
        if ((u < 0x20 && u != u'\t' && u != u'\n' && u != u'\r') || c.isSurrogate() ||
            u == 0xFFFE || u == 0xFFFF)
            continue;
        clean += c;
    }
    return clean;
}

// Rounds to the nearest whole number, because twip and half-point attributes take integers; e.g.
// 12.5 pt of spacing times 20 gives 250 twips.
QString Num(double value) {
    return QString::number(qRound64(value));
}

// Turns a colour held with red in the low byte and blue in the high byte into the six uppercase
// hex digits WordprocessingML reads red first; e.g. 0x123456 becomes 563412, and 0xFF0000 becomes
// 0000FF, padded to six digits.
QString Colour(unsigned bgr) {
    const unsigned rgb = ((bgr & 0xFF) << 16) | (bgr & 0xFF00) | ((bgr >> 16) & 0xFF);
    return QStringLiteral("%1").arg(rgb, 6, 16, QLatin1Char('0')).toUpper();
}

// Streams word/document.xml for one WordDocument into an in-memory buffer; it holds a reference to
// the document, so the document must outlive it, and it is used once through write on a temporary.
class DocumentXml {
public:
    explicit DocumentXml(const WordDocument &word) : m_word(word), m_xml(&m_out) {}

    // Lays out document, body, the blocks in body order and then the section; all five namespaces
    // are declared before the root element so they land on it and every descendant reuses their
    // prefixes.
    QByteArray write() {
        m_xml.setAutoFormatting(false);
        m_xml.writeStartDocument(QStringLiteral("1.0"), true);
        m_xml.writeNamespace(W, QStringLiteral("w"));
        m_xml.writeNamespace(R, QStringLiteral("r"));
        m_xml.writeNamespace(WP, QStringLiteral("wp"));
        m_xml.writeNamespace(A, QStringLiteral("a"));
        m_xml.writeNamespace(PIC, QStringLiteral("pic"));
        m_xml.writeStartElement(W, QStringLiteral("document"));
        m_xml.writeStartElement(W, QStringLiteral("body"));
        for (const WordBlock &block : m_word.body()) {
            // A table block names its table by a one-based number into tables(), hence the minus
            // one: block.table 1 is tables()[0].
            if (block.isTable)
                table(m_word.tables()[block.table - 1]);
            else
                paragraph(block.paragraph);
        }
        // The section properties come after every block, as the body's last child, which is where
        // the page size and margins for the whole document are taken from.
        section();
        m_xml.writeEndElement(); // body
        m_xml.writeEndElement(); // document
        m_xml.writeEndDocument();
        return m_out;
    }

private:
    // Every attribute written through here is in the w namespace, so callers of empty pass bare
    // names such as val.
    void attribute(const QString &name, const QString &value) {
        m_xml.writeAttribute(W, name, value);
    }
    // Writes a self-closing w: element and its attributes straight away, since QXmlStreamWriter
    // only attaches attributes written right after the element is opened.
    void empty(const QString &name, std::initializer_list<std::pair<QString, QString>> attrs) {
        m_xml.writeEmptyElement(W, name);
        for (const auto &[key, value] : attrs)
            attribute(key, value);
    }

    void section() {
        // The sizes are A4 in twips: 11906 by 16838 is 210 by 297 mm at TwipsPerMm, swapped for
        // landscape together with the orient value.
        const bool landscape = m_word.orientation() == wd::Landscape;
        m_xml.writeStartElement(W, QStringLiteral("sectPr"));
        empty(QStringLiteral("pgSz"),
              {{QStringLiteral("w"), landscape ? QStringLiteral("16838") : QStringLiteral("11906")},
               {QStringLiteral("h"), landscape ? QStringLiteral("11906") : QStringLiteral("16838")},
               {QStringLiteral("orient"),
                landscape ? QStringLiteral("landscape") : QStringLiteral("portrait")}});
        // The same margin goes on all four sides; header and footer sit 708 twips, about 12.5 mm,
        // from the page edge, and there is no gutter.
        const QString margin = QString::number(MarginTwips);
        empty(QStringLiteral("pgMar"), {{QStringLiteral("top"), margin},
                                        {QStringLiteral("right"), margin},
                                        {QStringLiteral("bottom"), margin},
                                        {QStringLiteral("left"), margin},
                                        {QStringLiteral("header"), QStringLiteral("708")},
                                        {QStringLiteral("footer"), QStringLiteral("708")},
                                        {QStringLiteral("gutter"), QStringLiteral("0")}});
        m_xml.writeEndElement();
    }

    // Children follow the schema's sequence, tabs before spacing before jc, so their order must be
    // kept when adding properties.
    void paragraphProperties(const WordParagraphFormat &format) {
        m_xml.writeStartElement(W, QStringLiteral("pPr"));
        if (!format.tabs.isEmpty()) {
            m_xml.writeStartElement(W, QStringLiteral("tabs"));
            for (const WordTabStop &stop : format.tabs) {
                // An alignment other than right or center is written as left and a leader other
                // than dots as none; positions are points times 20, e.g. 72 pt becomes 1440 twips.
                const QString kind = stop.alignment == wd::TabRight    ? QStringLiteral("right")
                                     : stop.alignment == wd::TabCenter ? QStringLiteral("center")
                                                                       : QStringLiteral("left");
                empty(QStringLiteral("tab"),
                      {{QStringLiteral("val"), kind},
                       {QStringLiteral("leader"), stop.leader == wd::LeaderDots
                                                      ? QStringLiteral("dot")
                                                      : QStringLiteral("none")},
                       {QStringLiteral("pos"), Num(stop.points * 20)}});
            }
            m_xml.writeEndElement();
        }
        // Line spacing is in 240ths of a line under the auto rule: 240 single, 360 one and a half,
        // 480 double; any other setting falls back to single.
        const int line = format.lineSpacing == wd::LineSpaceDouble ? 480
                         : format.lineSpacing == wd::LineSpace1pt5 ? 360
                                                                   : 240;
        // Space before and after is given in points and written in twips, e.g. 6 pt becomes 120.
        empty(QStringLiteral("spacing"), {{QStringLiteral("before"), Num(format.spaceBefore * 20)},
                                          {QStringLiteral("after"), Num(format.spaceAfter * 20)},
                                          {QStringLiteral("line"), QString::number(line)},
                                          {QStringLiteral("lineRule"), QStringLiteral("auto")}});
        // Justified text is written as both; any alignment not center, right or justify becomes
        // left.
        const QString jc = format.alignment == wd::AlignCenter    ? QStringLiteral("center")
                           : format.alignment == wd::AlignRight   ? QStringLiteral("right")
                           : format.alignment == wd::AlignJustify ? QStringLiteral("both")
                                                                  : QStringLiteral("left");
        empty(QStringLiteral("jc"), {{QStringLiteral("val"), jc}});
        m_xml.writeEndElement();
    }

    // The same cleaned font name fills the ascii, hAnsi and cs slots, so Latin, other and
    // complex-script text share one font.
    void runProperties(const WordRunFormat &format) {
        m_xml.writeStartElement(W, QStringLiteral("rPr"));
        const QString font = XmlText(format.fontName);
        empty(QStringLiteral("rFonts"), {{QStringLiteral("ascii"), font},
                                         {QStringLiteral("hAnsi"), font},
                                         {QStringLiteral("cs"), font}});
        if (format.bold)
            empty(QStringLiteral("b"), {});
        if (format.italic)
            empty(QStringLiteral("i"), {});
        // Sizes are in half-points, e.g. 11 pt becomes 22 and 10.5 pt becomes 21, written for both
        // normal and complex-script text.
        const QString half = Num(format.size * 2);
        empty(QStringLiteral("sz"), {{QStringLiteral("val"), half}});
        empty(QStringLiteral("szCs"), {{QStringLiteral("val"), half}});
        m_xml.writeEndElement();
    }

    // Splits the text at tabs and writes a w:tab element between the pieces; e.g. "a\tb" gives
    // t(a), tab, t(b), and "\t" alone gives just the tab, since empty pieces are skipped.
    void textRun(const QString &text, const WordRunFormat &format) {
        m_xml.writeStartElement(W, QStringLiteral("r"));
        runProperties(format);
        const QStringList parts = text.split(QLatin1Char('\t'));
        for (qsizetype i = 0; i < parts.size(); ++i) {
            if (i > 0)
                empty(QStringLiteral("tab"), {});
            if (parts[i].isEmpty())
                continue;
            m_xml.writeStartElement(W, QStringLiteral("t"));
            // preserve keeps leading, trailing and repeated spaces that XML readers may otherwise
            // drop.
            m_xml.writeAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
            m_xml.writeCharacters(XmlText(parts[i]));
            m_xml.writeEndElement();
        }
        m_xml.writeEndElement();
    }

    // number is one-based and is the same number used for rIdImageN and media/imageN.png elsewhere
    // in this file.
    void picture(int number, const WordRunFormat &format) {
        const WordPicture &stored = m_word.pictures()[number - 1];
        // Pixels become EMUs, and a picture wider than the text is scaled keeping its ratio: 800
        // by 600 px is 7,620,000 by 5,715,000 EMU, and with 160 mm of text width (5,760,000 EMU)
        // it ends at 5,760,000 by 4,320,000.
        qint64 cx = stored.widthPx * EmuPerPixel;
        qint64 cy = stored.heightPx * EmuPerPixel;
        const qint64 room = qint64(m_word.textWidthMm() * EmuPerMm);
        if (cx > room) { // a picture wider than the page is shrunk to its width
            cy = cy * room / cx;
            cx = room;
        }
        const QString id = QString::number(number);
        m_xml.writeStartElement(W, QStringLiteral("r"));
        runProperties(format);
        m_xml.writeStartElement(W, QStringLiteral("drawing"));
        m_xml.writeStartElement(WP, QStringLiteral("inline"));
        // An inline picture sits in the text line, so it keeps no distance from the text on any
        // side.
        for (const char *side : {"distT", "distB", "distL", "distR"})
            m_xml.writeAttribute(QString::fromLatin1(side), QStringLiteral("0"));
        // The same cx and cy are written here as the picture's size on the page and again in a:ext
        // below.
        m_xml.writeEmptyElement(WP, QStringLiteral("extent"));
        m_xml.writeAttribute(QStringLiteral("cx"), QString::number(cx));
        m_xml.writeAttribute(QStringLiteral("cy"), QString::number(cy));
        m_xml.writeEmptyElement(WP, QStringLiteral("docPr"));
        m_xml.writeAttribute(QStringLiteral("id"), id);
        // Both docPr and cNvPr take the picture number as their id, so the ids differ between
        // pictures as long as their numbers do.
        m_xml.writeAttribute(QStringLiteral("name"), QStringLiteral("Kép ") + id);
        m_xml.writeStartElement(WP, QStringLiteral("cNvGraphicFramePr"));
        m_xml.writeEmptyElement(A, QStringLiteral("graphicFrameLocks"));
        // noChangeAspect asks editors to keep the picture's proportions when it is resized.
        m_xml.writeAttribute(QStringLiteral("noChangeAspect"), QStringLiteral("1"));
        m_xml.writeEndElement();
        m_xml.writeStartElement(A, QStringLiteral("graphic"));
        m_xml.writeStartElement(A, QStringLiteral("graphicData"));
        m_xml.writeAttribute(QStringLiteral("uri"), PIC);
        m_xml.writeStartElement(PIC, QStringLiteral("pic"));
        m_xml.writeStartElement(PIC, QStringLiteral("nvPicPr"));
        m_xml.writeEmptyElement(PIC, QStringLiteral("cNvPr"));
        m_xml.writeAttribute(QStringLiteral("id"), id);
        m_xml.writeAttribute(QStringLiteral("name"), QStringLiteral("image%1.png").arg(id));
        m_xml.writeEmptyElement(PIC, QStringLiteral("cNvPicPr"));
        m_xml.writeEndElement(); // nvPicPr
        m_xml.writeStartElement(PIC, QStringLiteral("blipFill"));
        m_xml.writeEmptyElement(A, QStringLiteral("blip"));
        // The blip refers to the rIdImageN relationship that DocumentRelationships writes for this
        // number, which targets media/imageN.png.
        m_xml.writeAttribute(R, QStringLiteral("embed"), QStringLiteral("rIdImage") + id);
        // stretch with fillRect makes the image fill the whole frame given by the extent.
        m_xml.writeStartElement(A, QStringLiteral("stretch"));
        m_xml.writeEmptyElement(A, QStringLiteral("fillRect"));
        m_xml.writeEndElement(); // stretch
        m_xml.writeEndElement(); // blipFill
        m_xml.writeStartElement(PIC, QStringLiteral("spPr"));
        m_xml.writeStartElement(A, QStringLiteral("xfrm"));
        m_xml.writeEmptyElement(A, QStringLiteral("off"));
        m_xml.writeAttribute(QStringLiteral("x"), QStringLiteral("0"));
        m_xml.writeAttribute(QStringLiteral("y"), QStringLiteral("0"));
        m_xml.writeEmptyElement(A, QStringLiteral("ext"));
        m_xml.writeAttribute(QStringLiteral("cx"), QString::number(cx));
        m_xml.writeAttribute(QStringLiteral("cy"), QString::number(cy));
        m_xml.writeEndElement(); // xfrm
        m_xml.writeStartElement(A, QStringLiteral("prstGeom"));
        m_xml.writeAttribute(QStringLiteral("prst"), QStringLiteral("rect"));
        m_xml.writeEmptyElement(A, QStringLiteral("avLst"));
        m_xml.writeEndElement(); // prstGeom
        m_xml.writeEndElement(); // spPr
        m_xml.writeEndElement(); // pic
        m_xml.writeEndElement(); // graphicData
        m_xml.writeEndElement(); // graphic
        m_xml.writeEndElement(); // inline
        m_xml.writeEndElement(); // drawing
        m_xml.writeEndElement(); // r
    }

    // pPr comes first, then the runs in order; a page break is a run holding only a br of type
    // page, without run properties.
    void paragraph(const WordParagraph &p) {
        m_xml.writeStartElement(W, QStringLiteral("p"));
        paragraphProperties(p.format);
        for (const WordRun &run : p.runs) {
            switch (run.kind) {
            case WordRun::Kind::Text:
                textRun(run.text, run.format);
                break;
            case WordRun::Kind::PageBreak:
                m_xml.writeStartElement(W, QStringLiteral("r"));
                empty(QStringLiteral("br"), {{QStringLiteral("type"), QStringLiteral("page")}});
                m_xml.writeEndElement();
                break;
            case WordRun::Kind::Picture:
                picture(run.picture, run.format);
                break;
            }
        }
        m_xml.writeEndElement();
    }

    // A style other than double or single is written as nil, meaning no line; the width goes into
    // sz as given, which the format reads in eighths of a point.
    void border(const QString &name, const WordBorder &line) {
        const QString style = line.lineStyle == wd::LineStyleDouble   ? QStringLiteral("double")
                              : line.lineStyle == wd::LineStyleSingle ? QStringLiteral("single")
                                                                      : QStringLiteral("nil");
        empty(name, {{QStringLiteral("val"), style},
                     {QStringLiteral("sz"), QString::number(line.width)},
                     {QStringLiteral("space"), QStringLiteral("0")},
                     {QStringLiteral("color"), Colour(line.colour)}});
    }

    // Widths in twips: the set ones as given, the others an equal share of the text width left.
    QList<int> columnWidths(const WordTable &t) const {
        // A width of zero or less takes an equal share of what the set widths leave, never under 5
        // mm; e.g. widthsMm {40, 0, 0} with 160 mm of text gives a share of (160 - 40) / 2 = 60 mm
        // and twips 2268, 3402, 3402.
        double set = 0;
        int unset = 0;
        for (double mm : t.widthsMm) {
            set += mm;
            unset += mm > 0 ? 0 : 1;
        }
        const double share = unset ? std::max(5.0, (m_word.textWidthMm() - set) / unset) : 0;
        QList<int> twips;
        for (double mm : t.widthsMm)
            twips.append(int(std::lround((mm > 0 ? mm : share) * TwipsPerMm)));
        return twips;
    }

    // sides lists the borders as top, left, bottom, right, insideH, insideV, matching t.borders; a
    // cell's own borders use only the first four.
    void table(const WordTable &t) {
        static const QString sides[] = {QStringLiteral("top"),     QStringLiteral("left"),
                                        QStringLiteral("bottom"),  QStringLiteral("right"),
                                        QStringLiteral("insideH"), QStringLiteral("insideV")};
        // tblW, tblGrid and each tcW are all taken from these widths, so the table width is the
        // sum of its columns.
        const QList<int> widths = columnWidths(t);
        int total = 0;
        for (int w : widths)
            total += w;
        m_xml.writeStartElement(W, QStringLiteral("tbl"));
        m_xml.writeStartElement(W, QStringLiteral("tblPr"));
        // dxa marks the value as twips.
        empty(QStringLiteral("tblW"), {{QStringLiteral("w"), QString::number(total)},
                                       {QStringLiteral("type"), QStringLiteral("dxa")}});
        m_xml.writeStartElement(W, QStringLiteral("tblBorders"));
        for (size_t i = 0; i < 6; ++i)
            border(sides[i], t.borders[i]);
        m_xml.writeEndElement();
        // Fixed layout keeps the given column widths instead of letting the application fit them
        // to the content.
        empty(QStringLiteral("tblLayout"), {{QStringLiteral("type"), QStringLiteral("fixed")}});
        // A negative padding writes no cell margins, leaving the default table style's 108 twips
        // left and right; otherwise, e.g., 1.5 mm becomes 85 twips on both sides while top and
        // bottom stay at the style's zero.
        if (t.paddingMm >= 0) {
            const QString padding = QString::number(std::lround(t.paddingMm * TwipsPerMm));
            m_xml.writeStartElement(W, QStringLiteral("tblCellMar"));
            for (const char *side : {"left", "right"})
                empty(QLatin1String(side), {{QStringLiteral("w"), padding},
                                            {QStringLiteral("type"), QStringLiteral("dxa")}});
            m_xml.writeEndElement();
        }
        m_xml.writeEndElement(); // tblPr
        m_xml.writeStartElement(W, QStringLiteral("tblGrid"));
        for (int w : widths)
            empty(QStringLiteral("gridCol"), {{QStringLiteral("w"), QString::number(w)}});
        m_xml.writeEndElement();
        // cells is indexed by row and column and widths by column without checks, so it must hold
        // t.rows rows of t.columns cells and widthsMm needs t.columns entries.
        for (int r = 0; r < t.rows; ++r) {
            m_xml.writeStartElement(W, QStringLiteral("tr"));
            for (int c = 0; c < t.columns; ++c) {
                const WordCell &cell = t.cells[r][c];
                m_xml.writeStartElement(W, QStringLiteral("tc"));
                m_xml.writeStartElement(W, QStringLiteral("tcPr"));
                empty(QStringLiteral("tcW"), {{QStringLiteral("w"), QString::number(widths[c])},
                                              {QStringLiteral("type"), QStringLiteral("dxa")}});
                // tcBorders is written only when at least one side is set, and then holds only the
                // set sides, so the others keep the table's borders.
                if (std::any_of(cell.bordersSet.begin(), cell.bordersSet.end(),
                                [](bool set) { return set; })) {
                    m_xml.writeStartElement(W, QStringLiteral("tcBorders"));
                    for (size_t i = 0; i < 4; ++i)
                        if (cell.bordersSet[i])
                            border(sides[i], cell.borders[i]);
                    m_xml.writeEndElement();
                }
                // A vertical alignment other than center or bottom is written as top.
                const QString v =
                    cell.verticalAlignment == wd::CellAlignCenter   ? QStringLiteral("center")
                    : cell.verticalAlignment == wd::CellAlignBottom ? QStringLiteral("bottom")
                                                                    : QStringLiteral("top");
                empty(QStringLiteral("vAlign"), {{QStringLiteral("val"), v}});
                m_xml.writeEndElement(); // tcPr
                // Every paragraph in the cell takes the table's paragraph format with the cell's
                // own horizontal alignment put in.
                WordParagraphFormat format = t.paragraph;
                format.alignment = cell.alignment;
                // A cell holds at least one paragraph; a line break in its text starts another.
                for (const QString &line : cell.text.split(QLatin1Char('\n'))) {
                    m_xml.writeStartElement(W, QStringLiteral("p"));
                    paragraphProperties(format);
                    // An empty line, including the single one that empty text splits into, writes
                    // a paragraph with no run; e.g. "a\n\nb" gives three paragraphs, the middle
                    // one empty.
                    if (!line.isEmpty())
                        textRun(line, cell.format);
                    m_xml.writeEndElement();
                }
                m_xml.writeEndElement(); // tc
            }
            m_xml.writeEndElement(); // tr
        }
        m_xml.writeEndElement(); // tbl
    }

    // m_out must stay declared before m_xml: members are built in declaration order, and m_xml is
    // constructed pointing at m_out.
    const WordDocument &m_word;
    QByteArray m_out;
    QXmlStreamWriter m_xml;
};

// The rels, xml and png parts get their type by extension, so every media/imageN.png is covered
// without its own entry; document, styles and core properties get overrides.
QByteArray ContentTypes() {
    return QByteArrayLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
        "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
        "<Default Extension=\"rels\" "
        "ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
        "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
        "<Default Extension=\"png\" ContentType=\"image/png\"/>"
        "<Override PartName=\"/word/document.xml\" "
        "ContentType=\"application/"
        "vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/>"
        "<Override PartName=\"/word/styles.xml\" "
        "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml\"/"
        ">"
        "<Override PartName=\"/docProps/core.xml\" "
        "ContentType=\"application/vnd.openxmlformats-package.core-properties+xml\"/>"
        "</Types>");
}

// Relationships from the package root to the main document and to the core properties.
QByteArray PackageRelationships() {
    return QByteArrayLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"rId1\" "
        "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
        "officeDocument\" Target=\"word/document.xml\"/>"
        "<Relationship Id=\"rId2\" "
        "Type=\"http://schemas.openxmlformats.org/package/2006/relationships/metadata/"
        "core-properties\" Target=\"docProps/core.xml\"/>"
        "</Relationships>");
}

// The styles part plus one rIdImageN for each number from 1 to pictures; with 2 pictures that is
// rIdImage1 and rIdImage2 targeting media/image1.png and media/image2.png, and with 0 only the
// styles entry is written.
QByteArray DocumentRelationships(int pictures) {
    QByteArray xml = QByteArrayLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"rIdStyles\" "
        "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles\" "
        "Target=\"styles.xml\"/>");
    for (int i = 1; i <= pictures; ++i)
        xml += QStringLiteral("<Relationship Id=\"rIdImage%1\" "
                              "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                              "relationships/image\" Target=\"media/image%1.png\"/>")
                   .arg(i)
                   .toUtf8();
    xml += "</Relationships>";
    return xml;
}

// The document's defaults: Times New Roman 12, single spacing without space around
// paragraphs, Hungarian text.
QByteArray Styles() {
    // The default table style gives cells 108 twips, about 1.9 mm, of left and right margin, which
    // table() replaces only when paddingMm is not negative.
    return QByteArrayLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
        "<w:styles xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
        "<w:docDefaults><w:rPrDefault><w:rPr>"
        "<w:rFonts w:ascii=\"Times New Roman\" w:hAnsi=\"Times New Roman\" "
        "w:cs=\"Times New Roman\" w:eastAsia=\"Times New Roman\"/>"
        "<w:sz w:val=\"24\"/><w:szCs w:val=\"24\"/><w:lang w:val=\"hu-HU\"/>"
        "</w:rPr></w:rPrDefault>"
        "<w:pPrDefault><w:pPr><w:spacing w:before=\"0\" w:after=\"0\" w:line=\"240\" "
        "w:lineRule=\"auto\"/></w:pPr></w:pPrDefault></w:docDefaults>"
        "<w:style w:type=\"paragraph\" w:default=\"1\" w:styleId=\"Normal\">"
        "<w:name w:val=\"Normal\"/><w:qFormat/></w:style>"
        "<w:style w:type=\"table\" w:default=\"1\" w:styleId=\"TableNormal\">"
        "<w:name w:val=\"Normal Table\"/><w:tblPr><w:tblInd w:w=\"0\" w:type=\"dxa\"/>"
        "<w:tblCellMar><w:top w:w=\"0\" w:type=\"dxa\"/><w:left w:w=\"108\" w:type=\"dxa\"/>"
        "<w:bottom w:w=\"0\" w:type=\"dxa\"/><w:right w:w=\"108\" w:type=\"dxa\"/>"
        "</w:tblCellMar></w:tblPr></w:style>"
        "</w:styles>");
}

// Holds the cleaned title, a fixed creator and the creation time in UTC as a W3CDTF value, so two
// writes of the same document differ in this part.
QByteArray CoreProperties(const QString &title) {
    QByteArray out;
    QXmlStreamWriter xml(&out);
    const QString cp =
        QStringLiteral("http://schemas.openxmlformats.org/package/2006/metadata/core-properties");
    const QString dc = QStringLiteral("http://purl.org/dc/elements/1.1/");
    const QString dcterms = QStringLiteral("http://purl.org/dc/terms/");
    const QString xsi = QStringLiteral("http://www.w3.org/2001/XMLSchema-instance");
    xml.writeStartDocument(QStringLiteral("1.0"), true);
    xml.writeNamespace(cp, QStringLiteral("cp"));
    xml.writeNamespace(dc, QStringLiteral("dc"));
    xml.writeNamespace(dcterms, QStringLiteral("dcterms"));
    xml.writeNamespace(xsi, QStringLiteral("xsi"));
    xml.writeStartElement(cp, QStringLiteral("coreProperties"));
    xml.writeTextElement(dc, QStringLiteral("title"), XmlText(title));
    xml.writeTextElement(dc, QStringLiteral("creator"), QStringLiteral("Zenobit"));
    xml.writeStartElement(dcterms, QStringLiteral("created"));
    xml.writeAttribute(xsi, QStringLiteral("type"), QStringLiteral("dcterms:W3CDTF"));
    xml.writeCharacters(QDateTime::currentDateTimeUtc().toString(Qt::ISODate));
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
    return out;
}

} // namespace

// Builds the document part alone from a temporary DocumentXml.
QByteArray DocxDocumentXml(const WordDocument &word) {
    return DocumentXml(word).write();
}

// Creates the target's folder first, then zips all parts into a partial file; only a successful
// write reaches Commit, which alone deals with fileName itself.
bool WriteDocxFile(const WordDocument &word, const QString &fileName, const QString &title,
                   QString *error) {
    if (!officefiles::MakeFolder(What, fileName, error))
        return false;
    // The picture count given to DocumentRelationships equals the number of media parts appended
    // below, so each rIdImageN has a file to point at.
    QList<std::pair<QByteArray, QByteArray>> parts = {
        {"[Content_Types].xml", ContentTypes()},
        {"_rels/.rels", PackageRelationships()},
        {"docProps/core.xml", CoreProperties(title)},
        {"word/_rels/document.xml.rels", DocumentRelationships(int(word.pictures().size()))},
        {"word/styles.xml", Styles()},
        {"word/document.xml", DocxDocumentXml(word)},
    };
    // Picture i is stored as image(i + 1).png, keeping the one-based numbering that the drawings
    // and relationships use.
    for (qsizetype i = 0; i < word.pictures().size(); ++i)
        parts.append(
            {QStringLiteral("word/media/image%1.png").arg(i + 1).toUtf8(), word.pictures()[i].png});

    const QString partial = officefiles::PartialName(fileName);
    QString reason;
    if (!ziparchive::Write(partial, parts, &reason)) {
        // A failed write leaves no partial file behind, and error is only filled in when the
        // caller passed one.
        QFile::remove(partial);
        if (error)
            *error = officefiles::ErrorText(What, fileName, reason);
        return false;
    }
    return officefiles::Commit(What, fileName, error);
}
