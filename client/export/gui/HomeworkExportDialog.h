#pragma once

#include "export/gui/BlockExportDialog.h"

// "Házi feladat exportálása": the homework window's rows with their task texts.
class HomeworkExportDialog : public BlockExportDialog {
    Q_OBJECT
public:
    HomeworkExportDialog(ServiceContext &ctx, PrinterSeam &printers, QWidget *parent = nullptr);
    // The homework grid's rows (columns 0..5), set by the homework window.
    void setRows(const QList<QStringList> &rows) { m_rows = rows; }

protected:
    QList<ExportBlock> blocks() const override;
    ExportLayout layout() const override;
    bool suppliesOffice(ExportTarget) const override { return true; }
    bool fillSpreadsheet(SpreadsheetDocument &excel, QString *error) override;
    bool fillDocument(WordDocument &word, QString *error) override;
    QString pdfTitle() const override { return QStringLiteral("Házi feladat"); }
    QString filePrefix() const override { return QStringLiteral("DiákHázi"); }

private:
    QList<QStringList> m_rows;
};
