#pragma once

#include "service/xlsx/SheetCellIndex.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <memory>
#include <string>
#include <vector>

namespace ziparchive {
class Reader;
}

// How much of a workbook one reader reads at most. A school's workbook has one sheet per
// taught group, some 60 at most, each of at most about 50 rows and 400 columns: 1.2 million
// cells if every one were filled. The limits sit well above that and far below what makes the
// client run out of memory or time: a downloaded workbook is another's file, and sheet entries
// cost nothing to repeat.
struct WorkbookReadLimits {
    int sheets = 1000;
    // Cells met on all the sheets one reader reads, with or without a value.
    qint64 cells = 2'000'000;
};

// Reads the sheet titles and the cell texts of an .xlsx workbook. Styles, formulas and number
// formats are not interpreted: a number or date cell gives its raw value text.
//
// Creation never fails: a missing, damaged or oversized workbook gives a reader without
// sheets whose FileName() is empty. The selected sheet's cells are indexed once, when the
// first of them is asked for, so a sheet nobody reads is never inflated and CellText() is a
// lookup. One command reads through one reader, so its limits bound the command.
class Messages;
class TMibReadXlsx {
public:
    // No part of a workbook is read beyond this uncompressed size.
    static constexpr qint64 MaxPartSize = qint64(256) * 1024 * 1024;
    // The largest sheet a spreadsheet program writes: column "XFD", row 1048576.
    static constexpr int MaxColumn = SheetCellIndex::MaxColumn;
    static constexpr int MaxRow = SheetCellIndex::MaxRow;
    // Which limit stopped the reading.
    enum class Limit { None, Sheets, Cells };

    // Reads the workbook, its relationships and shared strings and selects sheet 1. A workbook
    // with more sheets than `limits` allow reads as no workbook, with LimitReached() Sheets.
    explicit TMibReadXlsx(const QString &fileName,
                          const WorkbookReadLimits &limits = WorkbookReadLimits());
    ~TMibReadXlsx();
    TMibReadXlsx(const TMibReadXlsx &) = delete;
    TMibReadXlsx &operator=(const TMibReadXlsx &) = delete;

    // Selects sheet `number` (1-based); a number outside 1..SheetCount() changes nothing.
    // Once the cells read reach the limit, every sheet read after reads as empty.
    void SelectSheet(int number);
    // Title of sheet `number`; empty outside 1..SheetCount().
    QString SheetName(int number) const;
    // Text of the cell of the selected sheet at `column` and `row` (both 1-based); empty when
    // the cell does not exist or has no value.
    QString CellText(int column, int row) const;

    int SheetCount() const { return int(m_sheets.size()); }
    int CurrentSheet() const { return m_currentSheet; }
    QString CurrentSheetName() const { return m_currentSheetName; }
    // The workbook's path; empty when the file did not exist or could not be read.
    QString FileName() const { return m_fileName; }
    // Why no workbook could be read at all: the archive module could not be loaded. Empty
    // otherwise (a file that is no workbook is not such a fault).
    QString LoadError() const { return m_loadError; }
    // Whether a limit kept part of the workbook unread; the sheets read before it are whole.
    Limit LimitReached() const { return m_limit; }
    // What the user is told when a limit was reached; empty otherwise.
    QString LimitText() const;

private:
    struct SheetInfo {
        QString RelId;
        QString PartPath;
        QString SheetTitle;
    };
    // A stretch of m_sharedText.
    struct TextSpan {
        qint32 offset = 0;
        qint32 length = 0;
    };
    // Indexes the selected sheet's cells if that is not done yet.
    void indexSheet() const;
    bool readWorkbook(const QByteArray &xml);
    bool readRelationships(const QByteArray &xml);
    bool readSharedStrings(const QByteArray &xml);
    // Reads items of one text each straight from the part (far faster than token by token)
    // and returns the bytes read; stops before anything else, which the scanner reads.
    qsizetype readPlainSharedStrings(QByteArrayView unread);
    void addSharedString(qsizetype start);

    QString m_fileName;
    int m_currentSheet = 0;
    QString m_currentSheetName;
    std::vector<SheetInfo> m_sheets;
    // The shared strings' UTF-8 texts one after the other.
    std::string m_sharedText;
    std::vector<TextSpan> m_sharedStrings;
    // Shared strings already handed out once: most cells of a sheet repeat a few of them.
    // Kept only for tables up to MaxCachedSharedStrings entries, so a huge table costs no more.
    static constexpr size_t MaxCachedSharedStrings = 1 << 20;
    mutable std::vector<QString> m_sharedTextCache;
    // The selected sheet's cells, indexed on first use (CellText() is const to its callers).
    mutable SheetCellIndex m_sheet;
    mutable bool m_sheetIndexed = false;
    WorkbookReadLimits m_limits;
    mutable qint64 m_cellsRead = 0;
    mutable Limit m_limit = Limit::None;
    std::unique_ptr<ziparchive::Reader> m_archive;
    QString m_loadError;
};

// Tells the user that `reader` stopped at one of its limits (its LimitText, as an error); true
// when it did. A window that shows a sheet says so instead of showing it half or empty.
bool TellReadLimit(const TMibReadXlsx &reader, const Messages &messages);

// The number a sheet title starts with ("12 Fizika 9.b" gives 12); 0 when it starts with none.
int SheetNumberFromTitle(const QString &title);
