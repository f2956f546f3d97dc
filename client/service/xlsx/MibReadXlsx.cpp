/*
 * Reads an xlsx workbook from its zip archive for cell-by-cell lookup. The constructor reads the
 * sheet list, the relationship file that maps each sheet to its part, and the shared-string table,
 * which is stored as spans in one UTF-8 byte buffer; if any of these fails, the reader is left
 * empty. A sheet's cells are indexed lazily on the first CellText after SelectSheet. Cells read
 * are counted across all sheets against one limit, and a limit that has been reached is kept for
 * LimitText and TellReadLimit.
 */
#include "service/xlsx/MibReadXlsx.h"

#include "base/Messages.h"
#include "platform/ZipArchive.h"
#include "service/xlsx/XmlPartScanner.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QSet>
#include <QStringDecoder>
#include <algorithm>

namespace {

using Token = XmlPartScanner::Token;

template <qsizetype N> bool Is(QByteArrayView name, const char (&literal)[N]) {
    return XmlPartScanner::Is(name, literal);
}

using PartStatus = ziparchive::Reader::Status;

// Extracts the archive entry `partPath` into `data` as UTF-8. An entry that is damaged,
// declares more than the size limit or inflates beyond what it declares is Failed.
PartStatus ExtractPart(const ziparchive::Reader &archive, const QString &partPath,
                       QByteArray &data) {
    const PartStatus status = archive.read(partPath, TMibReadXlsx::MaxPartSize, data);
    if (status != PartStatus::Read)
        return status;
    // Parts may be stored in UTF-16; the scanner reads UTF-8.
    if (data.startsWith("\xFF\xFE") || data.startsWith("\xFE\xFF")) {
        auto decoder = QStringDecoder(data.startsWith("\xFF\xFE") ? QStringDecoder::Utf16LE
                                                                  : QStringDecoder::Utf16BE);
        data = QString(decoder(QByteArrayView(data).sliced(2))).toUtf8();
    }
    return PartStatus::Read;
}

// Resolves a relationship target of the workbook part (which lives in "xl/") to an entry
// name: "worksheets/sheet1.xml" and "/xl/worksheets/sheet1.xml" both give
// "xl/worksheets/sheet1.xml".
QString ResolveWorkbookTarget(const QString &target) {
    if (target.isEmpty())
        return {};
    // "../../x" becomes "xl/../../x", which cleans to "../x" and is refused, so a target cannot
    // point above the archive root.
    QString path = target.startsWith(u'/') ? target.mid(1) : QStringLiteral("xl/") + target;
    path = QDir::cleanPath(path);
    if (path.startsWith(QStringLiteral("..")) || path.startsWith(u'/'))
        return {};
    return path;
}

QString AttributeText(XmlPartScanner &xml, QByteArrayView localName) {
    QByteArrayView value;
    // A missing attribute gives a null string.
    return xml.attribute(localName, value) ? QString::fromUtf8(value) : QString();
}

// Hands every start element of that local name to `visit`; false when the part is malformed
// or `visit` refuses.
template <qsizetype N, typename Visit>
bool ForEachElement(const QByteArray &xml, const char (&name)[N], Visit &&visit) {
    XmlPartScanner scanner(xml);
    for (Token token; (token = scanner.next()) != Token::EndOfDocument;) {
        if (token == Token::Invalid)
            return false;
        if (token == Token::StartElement && Is(scanner.name(), name) && !visit(scanner))
            return false;
    }
    return true;
}

bool Insert(QSet<QString> &set, const QString &value) {
    const qsizetype before = set.size();
    set.insert(value);
    return set.size() != before;
}

} // namespace

TMibReadXlsx::TMibReadXlsx(const QString &fileName, const WorkbookReadLimits &limits)
    : m_limits(limits) {
    const QFileInfo info(fileName);
    // A path that is not an existing file leaves the reader empty, with no archive opened.
    if (!info.exists() || !info.isFile())
        return;
    m_fileName = fileName;

    m_archive = std::make_unique<ziparchive::Reader>(fileName);
    m_loadError = m_archive->loadError();
    QByteArray xml;
    // A missing part counts as success, as with a workbook that has no shared strings; a failed
    // part stops the whole read.
    const auto readPart = [&](const char *partPath,
                              bool (TMibReadXlsx::*read)(const QByteArray &)) {
        switch (ExtractPart(*m_archive, QString::fromLatin1(partPath), xml)) {
        case PartStatus::Read:
            return (this->*read)(xml);
        case PartStatus::Missing:
            return true;
        case PartStatus::Failed:
            return false;
        }
        return false;
    };
    // The order matters: readRelationships fills in the part paths of the sheets that readWorkbook
    // listed, and && stops at the first failure.
    const bool read = m_archive->isOpen() &&
                      readPart("xl/workbook.xml", &TMibReadXlsx::readWorkbook) &&
                      readPart("xl/_rels/workbook.xml.rels", &TMibReadXlsx::readRelationships) &&
                      readPart("xl/sharedStrings.xml", &TMibReadXlsx::readSharedStrings);
    if (!read) {
        // A workbook read only in part would give wrong cells; it reads as no workbook.
        m_fileName.clear();
        m_sheets.clear();
        m_sharedStrings.clear();
        m_sharedText.clear();
        return;
    }
    // Selects the first sheet; with no sheets this does nothing.
    SelectSheet(1);
}

TMibReadXlsx::~TMibReadXlsx() = default;

bool TMibReadXlsx::readWorkbook(const QByteArray &xml) {
    return ForEachElement(xml, "sheet", [&](XmlPartScanner &scanner) {
        // A negative limit counts as 0. Going past the limit sets m_limit, which stays set for
        // LimitReached even though the constructor then empties the reader.
        if (m_sheets.size() >= size_t(std::max(m_limits.sheets, 0))) {
            m_limit = Limit::Sheets;
            return false;
        }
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
        // Relationships marked External are skipped; one without a TargetMode counts as internal.
        if (!scanner.attribute("TargetMode", mode) || !Is(mode, "External"))
            targets.insert(AttributeText(scanner, "Id"),
                           ResolveWorkbookTarget(AttributeText(scanner, "Target")));
        return true;
    });
    if (!read)
        return false;
    // Two sheets on one part: no spreadsheet program writes that, and it would let a small file
    // have the same part inflated and read once for every sheet entry.
    QSet<QString> parts;
    for (SheetInfo &sheet : m_sheets) {
        // A sheet with no matching relationship gets an empty part path.
        sheet.PartPath = targets.value(sheet.RelId);
        // Two sheets on the same part make the whole workbook fail.
        if (!sheet.PartPath.isEmpty() && !Insert(parts, sheet.PartPath))
            return false;
    }
    return true;
}

bool TMibReadXlsx::readSharedStrings(const QByteArray &xml) {
    int itemDepth = 0;     // inside <si>
    int phoneticDepth = 0; // inside <rPh>, whose text is a reading aid, not the string
    qsizetype itemStart = 0;
    // The reserve guesses about one item per 32 bytes of XML.
    m_sharedStrings.reserve(size_t(xml.size() / 32));
    XmlPartScanner scanner(xml);
    for (;;) {
        // Between the items of the table (the root's children).
        if (itemDepth == 0 && scanner.depth() == 1)
            scanner.skipRead(readPlainSharedStrings(scanner.unreadPart()));
        switch (scanner.next()) {
        case Token::Invalid:
            return false;
        case Token::EndOfDocument:
            return true;
        case Token::StartElement:
            if (Is(scanner.name(), "si")) {
                // Nested items are counted, but the text start is only recorded at the outermost
                // one.
                if (itemDepth++ == 0)
                    itemStart = qsizetype(m_sharedText.size());
            } else if (itemDepth > 0 && Is(scanner.name(), "rPh")) {
                ++phoneticDepth;
            } else if (itemDepth > 0 && phoneticDepth == 0 && Is(scanner.name(), "t")) {
                if (!scanner.readElementText(m_sharedText))
                    return false;
            }
            break;
        case Token::EndElement:
            if (Is(scanner.name(), "rPh") && phoneticDepth > 0) {
                --phoneticDepth;
            } else if (Is(scanner.name(), "si") && itemDepth > 0 && --itemDepth == 0) {
                addSharedString(itemStart);
            }
            break;
        case Token::Text:
            break;
        }
    }
}

void TMibReadXlsx::addSharedString(qsizetype start) {
    // An empty item still takes its index and reads as one space.
    if (qsizetype(m_sharedText.size()) == start)
        m_sharedText.push_back(' ');
    m_sharedStrings.push_back({qint32(start), qint32(qsizetype(m_sharedText.size()) - start)});
}

// Returns how many bytes it consumed, up to the start of the first item it could not fully read.
// That item's partial text is removed, so the scanner reads it again from that point.
qsizetype TMibReadXlsx::readPlainSharedStrings(QByteArrayView unread) {
    if (unread.isEmpty())
        return 0;
    const char *p = unread.data();
    const char *done = p;
    const auto skipSpace = [&p] {
        while (XmlPartScanner::isSpace(*p))
            ++p;
    };
    const auto noAttributes = [](const XmlPartScanner::RawAttribute &) {};
    for (;;) {
        skipSpace();
        done = p;
        if (!XmlPartScanner::atStartTag(p, "si"))
            break;
        const qsizetype start = qsizetype(m_sharedText.size());
        bool selfClosing = false;
        // The offsets step past "<si", "<t", "</t>" and "</si>" respectively.
        p = XmlPartScanner::readAttributes(p + 3, selfClosing, noAttributes);
        if (p != nullptr && !selfClosing) {
            skipSpace();
            if (XmlPartScanner::atStartTag(p, "t"))
                p = XmlPartScanner::readAttributes(p + 2, selfClosing, noAttributes);
            else
                p = nullptr;
        }
        if (p != nullptr && !selfClosing) {
            bool plain = false;
            // Text without entity references is copied as is; otherwise it is decoded.
            const char *end = XmlPartScanner::scanText(p, plain);
            const QByteArrayView text(p, end - p);
            if (!XmlPartScanner::atEndTag(end, "t"))
                p = nullptr;
            else if (plain)
                m_sharedText.append(text.data(), size_t(text.size()));
            else if (!XmlPartScanner::appendDecodedText(text, m_sharedText))
                p = nullptr;
            if (p != nullptr)
                p = end + 4;
        }
        if (p != nullptr) {
            skipSpace();
            if (XmlPartScanner::atEndTag(p, "si"))
                p += 5;
            else
                p = nullptr;
        }
        if (p == nullptr) {
            // Anything else in the item (formatted runs, phonetic readings): the scanner reads it.
            m_sharedText.resize(size_t(start));
            break;
        }
        addSharedString(start);
    }
    return done - unread.data();
}

void TMibReadXlsx::SelectSheet(int number) {
    // An out-of-range number or the sheet already selected changes nothing, so an existing index
    // is kept.
    if (number < 1 || number > SheetCount() || number == m_currentSheet)
        return;
    m_currentSheet = number;
    m_currentSheetName = m_sheets[number - 1].SheetTitle;
    m_sheet.clear();
    m_sheetIndexed = false;
}

void TMibReadXlsx::indexSheet() const {
    if (m_sheetIndexed || m_currentSheet < 1)
        return;
    // This is set before any work, so a sheet is indexed at most once per selection, even when
    // extraction fails.
    m_sheetIndexed = true;
    // After any limit has been reached, no further sheet is indexed, so every cell then reads as
    // empty.
    if (m_limit != Limit::None)
        return;
    QByteArray xml;
    if (ExtractPart(*m_archive, m_sheets[m_currentSheet - 1].PartPath, xml) != PartStatus::Read)
        return;
    // The budget is what is left across all sheets: with a limit of 100000 and 60000 cells already
    // read, the next sheet gets 40000.
    const SheetCellIndex::Result result = m_sheet.build(
        std::move(xml), qsizetype(m_sharedStrings.size()), m_limits.cells - m_cellsRead);
    m_cellsRead += m_sheet.cellsSeen();
    if (result == SheetCellIndex::Result::TooManyCells)
        m_limit = Limit::Cells;
}

// Shows the limit message and returns true only when a limit was reached.
bool TellReadLimit(const TMibReadXlsx &reader, const Messages &messages) {
    if (reader.LimitReached() == TMibReadXlsx::Limit::None)
        return false;
    messages.ShowError(QString(), reader.LimitText());
    return true;
}

QString TMibReadXlsx::LimitText() const {
    // Numbers in the message get Hungarian digit grouping.
    const QLocale hungarian(QLocale::Hungarian, QLocale::Hungary);
    switch (m_limit) {
    case Limit::None:
        break;
    case Limit::Sheets:
        return QStringLiteral("A munkafüzetnek túl sok munkalapja van.\rLegfeljebb %1 "
                              "munkalapot olvas be a program.")
            .arg(hungarian.toString(m_limits.sheets));
    case Limit::Cells:
        return QStringLiteral("A munkafüzetben túl sok cella van.\rEgy parancs legfeljebb %1 "
                              "cellát olvas be belőle.")
            .arg(hungarian.toString(m_limits.cells));
    }
    return {};
}

QString TMibReadXlsx::SheetName(int number) const {
    if (number < 1 || number > SheetCount())
        return {};
    return m_sheets[number - 1].SheetTitle;
}

QString TMibReadXlsx::CellText(int column, int row) const {
    indexSheet();
    SheetCellIndex::Value value;
    if (!m_sheet.find(column, row, value))
        return {};
    // A negative shared-string index means the cell holds its own text.
    if (value.sharedString < 0)
        return QString::fromUtf8(value.text);
    const size_t index = size_t(value.sharedString);
    const TextSpan &shared = m_sharedStrings[index];
    // Large tables are decoded on every call rather than cached.
    if (m_sharedStrings.size() > MaxCachedSharedStrings)
        return QString::fromUtf8(m_sharedText.data() + shared.offset, shared.length);
    if (m_sharedTextCache.empty())
        m_sharedTextCache.resize(m_sharedStrings.size());
    QString &cached = m_sharedTextCache[index];
    if (cached.isNull())
        cached = QString::fromUtf8(m_sharedText.data() + shared.offset, shared.length);
    return cached;
}

// "3 Osztály" gives 3, while "Munka1" and an empty title give 0.
int SheetNumberFromTitle(const QString &title) {
    const QString trimmed = title.trimmed();
    const qsizetype space = trimmed.indexOf(u' ');
    bool isNumber = false;
    const int number =
        QStringView(trimmed).left(space < 0 ? trimmed.size() : space).toInt(&isNumber);
    return isNumber ? number : 0;
}
