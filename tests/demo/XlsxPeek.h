#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

// Reads a workbook held in memory with libzip and an XML reader: sheet titles and cell texts.
// Shared strings are resolved; numbers come back as their raw text.
class XlsxPeek {
public:
    explicit XlsxPeek(const QByteArray &file);
    bool isValid() const { return m_valid; }
    QStringList entries() const { return m_entries; }
    QStringList sheetTitles() const { return m_titles; }
    // Cell of the sheet numbered from 1, column and row numbered from 1; empty when missing.
    QString cell(int sheet, int column, int row) const;

private:
    QByteArray entry(const QString &name) const;
    void readSheet(int sheet);

    QByteArray m_file;
    bool m_valid = false;
    QStringList m_entries;
    QStringList m_titles;
    QStringList m_targets;
    QStringList m_shared;
    mutable QMap<int, QMap<QString, QString>> m_cells;
};
