#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <map>

// The parts of a tiny workbook, laid out as spreadsheet programs lay them out, written into a
// ZIP archive with libzip. Tests replace or drop single parts to show one fault at a time.
class HandMadeWorkbook {
public:
    // Sheet i (1-based) lives in xl/worksheets/sheet<i>.xml behind relationship rId<i>; every
    // sheet starts empty and there is no shared-strings part.
    explicit HandMadeWorkbook(const QStringList &sheetTitles = {QStringLiteral("Munka1")});

    // A worksheet part: `beforeData` goes in front of <sheetData> (sheet views), `rows` inside.
    static QByteArray sheetXml(const QString &rows, const QString &beforeData = QString());
    // A shared-strings part from the inner XML of each <si> item.
    static QByteArray sharedStringsXml(const QStringList &items);
    static QString sheetPath(int number);

    void setSheet(int number, const QString &rows) { parts[sheetPath(number)] = sheetXml(rows); }
    void setSharedStrings(const QStringList &items) {
        parts[QStringLiteral("xl/sharedStrings.xml")] = sharedStringsXml(items);
    }
    bool write(const QString &path) const;

    std::map<QString, QByteArray> parts;
};

// Rewrites the uncompressed size an archive declares for `entryName` (central directory and
// local header), as a crafted archive would; false when the entry is not found.
bool SetDeclaredSize(const QString &archivePath, const QString &entryName, quint32 size);
