#pragma once

#include "export/gui/BlockExportDialog.h"

class QComboBox;

// "Beirandók exportálása": the lessons still to log, one line per row of the window's grid.
class LessonsToLogExportDialog : public BlockExportDialog {
    Q_OBJECT
public:
    LessonsToLogExportDialog(ServiceContext &ctx, PrinterSeam &printers, QWidget *parent = nullptr);
    // The grid's rows from row 1 on (columns 0..4), set by the lessons-to-log window.
    void setRows(const QList<QStringList> &rows) { m_rows = rows; }

    QComboBox *cbVonalaz = nullptr;
    QComboBox *cbFormaz = nullptr;

protected:
    QList<ExportBlock> blocks() const override;
    ExportLayout layout() const override;
    bool suppliesOffice(ExportTarget) const override { return true; }
    bool fillSpreadsheet(SpreadsheetDocument &excel, QString *error) override;
    bool fillDocument(WordDocument &word, QString *error) override;
    QString pdfTitle() const override { return QStringLiteral("Beirandó órák"); }
    QString filePrefix() const override { return QStringLiteral("Beirandó"); }

private:
    QList<QStringList> m_rows;
};
