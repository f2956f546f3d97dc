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

// Reads the sheet titles and the cell texts of an .xlsx workbook. Styles, formulas and number
// formats are not interpreted: a number or date cell gives its raw value text.
//
// Creation never fails: a missing, damaged or oversized workbook gives a reader without
// sheets whose FileName() is empty. The selected sheet's cells are indexed once by
// SelectSheet(), so CellText() is a lookup.
class TMibReadXlsx {
public:
    // No part of a workbook is read beyond this uncompressed size.
    static constexpr qint64 MaxPartSize = qint64(256) * 1024 * 1024;
    // The largest sheet a spreadsheet program writes: column "XFD", row 1048576.
    static constexpr int MaxColumn = SheetCellIndex::MaxColumn;
    static constexpr int MaxRow = SheetCellIndex::MaxRow;
    // Far more sheets than any spreadsheet program makes; a workbook part listing more is
    // refused rather than spending gigabytes on sheet entries.
    static constexpr int MaxSheets = 65536;

    // Reads the workbook, its relationships and shared strings and selects sheet 1.
    explicit TMibReadXlsx(const QString &fileName);
    ~TMibReadXlsx();
    TMibReadXlsx(const TMibReadXlsx &) = delete;
    TMibReadXlsx &operator=(const TMibReadXlsx &) = delete;

    // Selects sheet `number` (1-based); a number outside 1..SheetCount() changes nothing.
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
    SheetCellIndex m_sheet;
    std::unique_ptr<ziparchive::Reader> m_archive;
    QString m_loadError;
};

// The number a sheet title starts with ("12 Fizika 9.b" gives 12); 0 when it starts with none.
int SheetNumberFromTitle(const QString &title);
