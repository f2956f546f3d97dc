#include "service/MibReadXlsx.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QIODevice>
#include <QXmlStreamReader>
#include <algorithm>
#include <zip.h>

namespace {

// One archive entry as a sequential device, so the XML reader pulls the part in small chunks
// and the whole part never has to sit in memory. Refuses to deliver more than `limit` bytes,
// whatever size the archive declares.
class ZipEntryDevice : public QIODevice {
public:
    ZipEntryDevice(zip_file_t *file, qint64 limit) : m_file(file), m_limit(limit) {}
    ~ZipEntryDevice() override { zip_fclose(m_file); }

    bool isSequential() const override { return true; }
    bool failed() const { return m_failed; }

    // Reads what the XML reader left, so that a damaged tail (bad checksum) is noticed too.
    void drain() {
        char buffer[16384];
        while (!m_failed && readData(buffer, sizeof buffer) > 0) {
        }
    }

protected:
    qint64 readData(char *data, qint64 maxSize) override {
        if (m_failed)
            return -1;
        if (m_finished || maxSize <= 0)
            return 0;
        const zip_int64_t count = zip_fread(m_file, data, zip_uint64_t(maxSize));
        if (count < 0) {
            m_failed = true;
            return -1;
        }
        if (count == 0)
            m_finished = true;
        m_total += count;
        if (m_total > m_limit) {
            m_failed = true;
            return -1;
        }
        return count;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    zip_file_t *m_file;
    qint64 m_limit;
    qint64 m_total = 0;
    bool m_failed = false;
    bool m_finished = false;
};

enum class PartStatus { Read, Missing, Failed };

// Streams the archive entry `partPath` through an XML reader and hands every token to
// `handleToken`. A part that is damaged, malformed or too large is Failed as a whole.
template <typename Handler>
PartStatus ParsePart(zip_t *archive, const QString &partPath, Handler &&handleToken) {
    if (archive == nullptr || partPath.isEmpty())
        return PartStatus::Missing;
    const QByteArray name = partPath.toUtf8();
    const zip_int64_t index = zip_name_locate(archive, name.constData(), 0);
    if (index < 0)
        return PartStatus::Missing;
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(archive, zip_uint64_t(index), 0, &stat) != 0)
        return PartStatus::Failed;
    // An entry that inflates beyond its declared size is as damaged as one declared too large.
    qint64 limit = TMibReadXlsx::MaxPartSize;
    if (stat.valid & ZIP_STAT_SIZE) {
        if (stat.size > zip_uint64_t(limit))
            return PartStatus::Failed;
        limit = qint64(stat.size);
    }
    zip_file_t *file = zip_fopen_index(archive, zip_uint64_t(index), 0);
    if (file == nullptr)
        return PartStatus::Failed;

    ZipEntryDevice device(file, limit);
    device.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    QXmlStreamReader xml(&device);
    // Prefixes are stripped rather than resolved: producers differ in the prefixes they use.
    xml.setNamespaceProcessing(false);
    while (!xml.atEnd()) {
        // Workbook parts never carry a document type; one that does could expand entities
        // without end.
        if (xml.readNext() == QXmlStreamReader::DTD || xml.hasError())
            return PartStatus::Failed;
        handleToken(xml);
    }
    device.drain();
    return device.failed() ? PartStatus::Failed : PartStatus::Read;
}

// "AB12" to column 28, row 12; false for anything that is not a reference inside the
// largest sheet a spreadsheet program writes.
bool ParseCellReference(QStringView reference, int &column, int &row) {
    qsizetype i = 0;
    int parsedColumn = 0;
    for (; i < reference.size(); ++i) {
        const char16_t c = reference[i].unicode();
        if (c < u'A' || c > u'Z')
            break;
        if (i == 3)
            return false;
        parsedColumn = parsedColumn * 26 + (c - u'A' + 1);
    }
    if (i == 0 || parsedColumn > TMibReadXlsx::MaxColumn)
        return false;
    const qsizetype digitsStart = i;
    qint64 parsedRow = 0;
    for (; i < reference.size(); ++i) {
        const char16_t c = reference[i].unicode();
        if (c < u'0' || c > u'9' || i - digitsStart >= 8)
            return false;
        parsedRow = parsedRow * 10 + (c - u'0');
    }
    if (i == digitsStart || parsedRow < 1 || parsedRow > TMibReadXlsx::MaxRow)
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
    QString path = target.startsWith(u'/') ? target.mid(1) : QStringLiteral("xl/") + target;
    path = QDir::cleanPath(path);
    if (path.startsWith(QStringLiteral("..")) || path.startsWith(u'/'))
        return {};
    return path;
}

bool IsStart(const QXmlStreamReader &xml, QStringView localName) {
    return xml.tokenType() == QXmlStreamReader::StartElement && xml.name() == localName;
}

} // namespace

TMibReadXlsx::TMibReadXlsx(const QString &fileName) {
    const QFileInfo info(fileName);
    if (!info.exists() || !info.isFile())
        return;
    m_fileName = fileName;

    int errorCode = 0;
    m_archive = zip_open(QFile::encodeName(fileName).constData(), ZIP_RDONLY, &errorCode);
    const bool read =
        m_archive != nullptr && readWorkbook() && readRelationships() && readSharedStrings();
    if (!read) {
        // A workbook read only in part would give wrong cells; it reads as no workbook.
        m_fileName.clear();
        m_sheets.clear();
        m_sharedStrings.clear();
        m_textPool.clear();
        m_sharedPoolEnd = 0;
        return;
    }
    SelectSheet(1);
}

TMibReadXlsx::~TMibReadXlsx() {
    if (m_archive != nullptr)
        zip_discard(m_archive);
}

bool TMibReadXlsx::readWorkbook() {
    bool tooManySheets = false;
    const PartStatus status =
        ParsePart(m_archive, QStringLiteral("xl/workbook.xml"), [&](QXmlStreamReader &xml) {
            if (!IsStart(xml, u"sheet"))
                return;
            SheetInfo sheet;
            for (const QXmlStreamAttribute &attribute : xml.attributes()) {
                // The relationship id is "r:id" (any prefix); sheetId is a different thing.
                if (attribute.name() == u"id")
                    sheet.RelId = attribute.value().toString();
                else if (attribute.qualifiedName() == u"name")
                    sheet.SheetTitle = attribute.value().toString();
            }
            if (m_sheets.size() < size_t(MaxSheets))
                m_sheets.push_back(std::move(sheet));
            else
                tooManySheets = true;
        });
    return status != PartStatus::Failed && !tooManySheets;
}

bool TMibReadXlsx::readRelationships() {
    QHash<QString, QString> targets;
    const PartStatus status = ParsePart(
        m_archive, QStringLiteral("xl/_rels/workbook.xml.rels"), [&](QXmlStreamReader &xml) {
            if (!IsStart(xml, u"Relationship"))
                return;
            const QXmlStreamAttributes attributes = xml.attributes();
            if (attributes.value(QLatin1StringView("TargetMode")) == u"External")
                return;
            targets.insert(
                attributes.value(QLatin1StringView("Id")).toString(),
                ResolveWorkbookTarget(attributes.value(QLatin1StringView("Target")).toString()));
        });
    if (status == PartStatus::Failed)
        return false;
    for (SheetInfo &sheet : m_sheets)
        sheet.PartPath = targets.value(sheet.RelId);
    return true;
}

bool TMibReadXlsx::readSharedStrings() {
    int itemDepth = 0;     // inside <si>
    int phoneticDepth = 0; // inside <rPh>, whose text is a reading aid, not the string
    bool inText = false;
    qsizetype itemStart = 0;
    const PartStatus status =
        ParsePart(m_archive, QStringLiteral("xl/sharedStrings.xml"), [&](QXmlStreamReader &xml) {
            switch (xml.tokenType()) {
            case QXmlStreamReader::StartElement:
                if (xml.name() == u"si") {
                    if (itemDepth++ == 0)
                        itemStart = m_textPool.size();
                } else if (itemDepth > 0 && xml.name() == u"rPh") {
                    ++phoneticDepth;
                } else if (itemDepth > 0 && phoneticDepth == 0 && xml.name() == u"t") {
                    inText = true;
                }
                break;
            case QXmlStreamReader::Characters:
                if (inText)
                    m_textPool.append(xml.text());
                break;
            case QXmlStreamReader::EndElement:
                if (xml.name() == u"t") {
                    inText = false;
                } else if (xml.name() == u"rPh" && phoneticDepth > 0) {
                    --phoneticDepth;
                } else if (xml.name() == u"si" && itemDepth > 0 && --itemDepth == 0) {
                    // An empty item still takes its index and reads as one space.
                    if (m_textPool.size() == itemStart)
                        m_textPool.append(u' ');
                    m_sharedStrings.push_back(
                        {qint32(itemStart), qint32(m_textPool.size() - itemStart)});
                }
                break;
            default:
                break;
            }
        });
    m_sharedPoolEnd = m_textPool.size();
    return status != PartStatus::Failed;
}

void TMibReadXlsx::SelectSheet(int number) {
    if (number < 1 || number > SheetCount())
        return;
    m_currentSheet = number;
    m_currentSheetName = m_sheets[number - 1].SheetTitle;
    if (!indexSheet(m_sheets[number - 1].PartPath))
        clearSheetIndex();
}

void TMibReadXlsx::clearSheetIndex() {
    m_cells.clear();
    m_textPool.truncate(m_sharedPoolEnd);
}

bool TMibReadXlsx::indexSheet(const QString &partPath) {
    clearSheetIndex();

    enum class Capture { None, Value, InlineText };
    bool inSheetData = false;
    int row = 0;        // current <row>; cells without a reference follow on from it
    int lastColumn = 0; // previous cell of the row
    bool inCell = false;
    bool cellPlaced = false;
    int cellColumn = 0;
    int cellRow = 0;
    QString cellType;
    bool hasValue = false;
    Capture capture = Capture::None;
    int phoneticDepth = 0;
    QString value;
    QString inlineText;

    auto finishCell = [&] {
        if (!cellPlaced)
            return;
        TextSpan text;
        if (cellType == u"s") {
            bool isNumber = false;
            const qint64 index = QStringView(value).trimmed().toLongLong(&isNumber);
            if (!hasValue || !isNumber || index < 0 || index >= qint64(m_sharedStrings.size()))
                return;
            text = m_sharedStrings[size_t(index)];
        } else {
            const QString &content = cellType == u"inlineStr" ? inlineText : value;
            if (content.isEmpty())
                return;
            text = {qint32(m_textPool.size()), qint32(content.size())};
            m_textPool.append(content);
        }
        m_cells.push_back({cellKey(cellColumn, cellRow), text});
    };

    const PartStatus status = ParsePart(m_archive, partPath, [&](QXmlStreamReader &xml) {
        switch (xml.tokenType()) {
        case QXmlStreamReader::StartElement: {
            const QStringView name = xml.name();
            if (!inSheetData) {
                inSheetData = name == u"sheetData";
            } else if (inCell) {
                if (name == u"v") {
                    capture = Capture::Value;
                    hasValue = true;
                } else if (name == u"rPh") {
                    ++phoneticDepth;
                } else if (name == u"t" && phoneticDepth == 0) {
                    capture = Capture::InlineText;
                }
            } else if (name == u"row") {
                bool isNumber = false;
                const int number = xml.attributes().value(QLatin1StringView("r")).toInt(&isNumber);
                row = isNumber && number >= 1 && number <= MaxRow ? number : row + 1;
                lastColumn = 0;
            } else if (name == u"c") {
                inCell = true;
                hasValue = false;
                phoneticDepth = 0;
                value.resize(0);
                inlineText.resize(0);
                const QXmlStreamAttributes attributes = xml.attributes();
                cellType = attributes.value(QLatin1StringView("t")).toString();
                if (attributes.hasAttribute(QLatin1StringView("r"))) {
                    cellPlaced = ParseCellReference(attributes.value(QLatin1StringView("r")),
                                                    cellColumn, cellRow);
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
        case QXmlStreamReader::Characters:
            if (capture == Capture::Value)
                value.append(xml.text());
            else if (capture == Capture::InlineText)
                inlineText.append(xml.text());
            break;
        case QXmlStreamReader::EndElement: {
            const QStringView name = xml.name();
            if (!inSheetData)
                break;
            if (inCell) {
                if (name == u"v" || name == u"t") {
                    capture = Capture::None;
                } else if (name == u"rPh" && phoneticDepth > 0) {
                    --phoneticDepth;
                } else if (name == u"c") {
                    finishCell();
                    inCell = false;
                    capture = Capture::None;
                }
            } else if (name == u"sheetData") {
                inSheetData = false;
            }
            break;
        }
        default:
            break;
        }
    });
    if (status == PartStatus::Failed)
        return false;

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
    if (column < 1 || column > MaxColumn || row < 1 || row > MaxRow)
        return {};
    const quint64 key = cellKey(column, row);
    const auto found =
        std::lower_bound(m_cells.begin(), m_cells.end(), key,
                         [](const CellEntry &entry, quint64 wanted) { return entry.key < wanted; });
    if (found == m_cells.end() || found->key != key)
        return {};
    return m_textPool.mid(found->text.offset, found->text.length);
}

int SheetNumberFromTitle(const QString &title) {
    const QString trimmed = title.trimmed();
    const qsizetype space = trimmed.indexOf(u' ');
    bool isNumber = false;
    const int number =
        QStringView(trimmed).left(space < 0 ? trimmed.size() : space).toInt(&isNumber);
    return isNumber ? number : 0;
}
