/*
 * Writes test workbooks with libxlsxwriter, one worksheet per sheet in list order.
 */
#include "support/WorkbookFile.h"

#include <QFile>
#include <xlsxwriter.h>

bool WriteWorkbook(const QString &path, const QList<WorkbookSheet> &sheets) {
    // Removes any old file first, so a failed write cannot leave the previous workbook looking
    // like a fresh one.
    QFile::remove(path);
    lxw_workbook *book = workbook_new(path.toUtf8().constData());
    if (!book)
        return false;
    for (const WorkbookSheet &sheet : sheets) {
        lxw_worksheet *page = workbook_add_worksheet(book, sheet.title.toUtf8().constData());
        if (!page) { // a title the format refuses
            workbook_close(book);
            return false;
        }
        for (int r = 0; r < sheet.rows.size(); ++r)
            for (int c = 0; c < sheet.rows[r].size(); ++c)
                if (!sheet.rows[r][c].isEmpty())
                    worksheet_write_string(page, lxw_row_t(r), lxw_col_t(c),
                                           sheet.rows[r][c].toUtf8().constData(), nullptr);
    }
    // Closing is what writes the file; any library error turns into false.
    return workbook_close(book) == LXW_NO_ERROR;
}
