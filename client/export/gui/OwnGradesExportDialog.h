#pragma once

#include "export/gui/BlockExportDialog.h"

class QComboBox;

// "Jegyek exportálása" of the student grade window: its text lines under the user's name.
class OwnGradesExportDialog : public BlockExportDialog {
    Q_OBJECT
public:
    OwnGradesExportDialog(ServiceContext &ctx, PrinterSeam &printers, QWidget *parent = nullptr);
    // The grade window's text lines, set by the window.
    void setLines(const QStringList &lines) { m_lines = lines; }
    // The grid of the window's table view (row 0 the headers), for the spreadsheet.
    void setTable(const QList<QStringList> &table) { m_table = table; }

    QComboBox *cbVonalaz = nullptr;
    QComboBox *cbIFelevCsak = nullptr;

protected:
    QList<ExportBlock> blocks() const override;
    ExportLayout layout() const override;
    bool suppliesOffice(ExportTarget) const override { return true; }
    bool fillSpreadsheet(SpreadsheetDocument &excel, QString *error) override;
    bool fillDocument(WordDocument &word, QString *error) override;
    QString pdfTitle() const override { return QStringLiteral("Jegyek"); }
    QString filePrefix() const override { return QStringLiteral("DiákJegyek"); }

private:
    QStringList m_lines;
    QList<QStringList> m_table;
};
