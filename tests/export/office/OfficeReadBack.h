#pragma once

#include <QByteArray>
#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

#include <zip.h>

// Reading written workbooks and documents back: one part of a ZIP, the body of a document.xml
// as paragraphs and tables, and a workbook sheet's page set-up.
inline QByteArray ZipPart(const QString &file, const char *part) {
    int error = 0;
    zip_t *archive = zip_open(file.toUtf8().constData(), ZIP_RDONLY, &error);
    if (!archive)
        return QByteArray();
    QByteArray data;
    zip_stat_t stat;
    if (zip_stat(archive, part, 0, &stat) == 0) {
        if (zip_file_t *entry = zip_fopen(archive, part, 0)) {
            data.resize(qsizetype(stat.size));
            if (zip_fread(entry, data.data(), stat.size) != zip_int64_t(stat.size))
                data.clear();
            zip_fclose(entry);
        }
    }
    zip_close(archive);
    return data;
}

struct DocxBody {
    // Each top-level paragraph's text ("\t" for a tab, "<PAGE>" for a page break), or
    // "<TABLE n>" for the n-th table (from 1).
    QStringList blocks;
    // Each table's cells: rows of cell texts.
    QList<QList<QStringList>> tables;
    int pageBreaks = 0;
};

inline DocxBody ReadDocxBody(const QByteArray &documentXml) {
    DocxBody body;
    QXmlStreamReader xml(documentXml);
    int tableDepth = 0;
    QString paragraph;
    QString cell;
    while (!xml.atEnd()) {
        xml.readNext();
        const auto name = xml.name();
        if (xml.isStartElement()) {
            if (name == u"tbl") {
                if (++tableDepth == 1) {
                    body.tables.append(QList<QStringList>());
                    body.blocks.append(QStringLiteral("<TABLE %1>").arg(body.tables.size()));
                }
            } else if (name == u"tr" && tableDepth == 1) {
                body.tables.last().append(QStringList());
            } else if (name == u"tc" && tableDepth == 1) {
                cell.clear();
            } else if (name == u"p") {
                paragraph.clear();
            } else if (name == u"t") {
                paragraph += xml.readElementText();
            } else if (name == u"tab" && xml.namespaceUri().endsWith(u"main") &&
                       !xml.attributes().hasAttribute(QStringLiteral("w:pos")) &&
                       !xml.attributes().hasAttribute(xml.namespaceUri().toString(),
                                                      QStringLiteral("pos"))) {
                paragraph += QLatin1Char('\t');
            } else if (name == u"br") {
                paragraph += QStringLiteral("<PAGE>");
                ++body.pageBreaks;
            }
        } else if (xml.isEndElement()) {
            if (name == u"tbl") {
                --tableDepth;
            } else if (name == u"tc" && tableDepth == 1) {
                body.tables.last().last().append(cell);
            } else if (name == u"p") {
                if (tableDepth == 0)
                    body.blocks.append(paragraph);
                else
                    cell += (cell.isEmpty() ? QString() : QStringLiteral("\n")) + paragraph;
            }
        }
    }
    return body;
}

// How a workbook's sheet prints, as its file says: attributes left out are empty.
struct SheetPageSetup {
    QString paperSize;   // "9": A4
    QString orientation; // "portrait" or "landscape"
    bool fitToPage = false;
    QString fitToWidth;  // pages across; empty: 1
    QString fitToHeight; // pages down; "0": as many as it takes, empty: 1
    QString titleRows;   // the rows printed on every page, "$1:$2"; empty: none
};

// Sheet `sheet` (from 1) of the workbook `file`.
inline SheetPageSetup ReadSheetPageSetup(const QString &file, int sheet) {
    SheetPageSetup setup;
    const QString xml = QString::fromUtf8(
        ZipPart(file, QStringLiteral("xl/worksheets/sheet%1.xml").arg(sheet).toUtf8().constData()));
    const QRegularExpressionMatch page =
        QRegularExpression(QStringLiteral("<pageSetup ([^>]*)/>")).match(xml);
    const auto attribute = [&page](const char *name) {
        const QRegularExpressionMatch value =
            QRegularExpression(QStringLiteral("\\b%1=\"([^\"]*)\"").arg(QLatin1String(name)))
                .match(page.captured(1));
        return value.captured(1);
    };
    if (page.hasMatch()) {
        setup.paperSize = attribute("paperSize");
        setup.orientation = attribute("orientation");
        setup.fitToWidth = attribute("fitToWidth");
        setup.fitToHeight = attribute("fitToHeight");
    }
    setup.fitToPage = xml.contains(QStringLiteral("<pageSetUpPr fitToPage=\"1\"/>"));
    const QString workbook = QString::fromUtf8(ZipPart(file, "xl/workbook.xml"));
    const QRegularExpressionMatch titles =
        QRegularExpression(QStringLiteral("<definedName name=\"_xlnm.Print_Titles\" "
                                          "localSheetId=\"%1\"[^>]*>[^<]*!([^<]*)</definedName>")
                               .arg(sheet - 1))
            .match(workbook);
    setup.titleRows = titles.captured(1);
    return setup;
}
