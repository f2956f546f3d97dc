#pragma once

#include "export/ProgressLogExport.h"
#include "export/gui/BlockExportDialog.h"
#include "export/office/OfficeLayouts.h"

class QComboBox;

// "Haladási napló exportálása" of the progress-log window: the log chosen in the window or
// every log, read from the progress-log workbook.
class ProgressLogExportDialog : public BlockExportDialog {
    Q_OBJECT
public:
    ProgressLogExportDialog(ServiceContext &ctx, PrinterSeam &printers, QWidget *parent = nullptr);

    // The sheet title chosen in the progress-log window, set by the window.
    void setChosenSheet(const QString &title) { m_chosenSheet = title; }

    QComboBox *cbDatum = nullptr;
    QComboBox *cbOsszes = nullptr;

protected:
    bool prepare(ExportTarget target, QString *error) override;
    QList<ExportBlock> blocks() const override;
    ExportLayout layout() const override { return progresslogexport::Layout(); }
    QString pdfTitle() const override { return QStringLiteral("Haladási napló"); }
    QString filePrefix() const override { return QStringLiteral("HaladásiNapló"); }
    bool suppliesOffice(ExportTarget) const override { return true; }
    bool fillSpreadsheet(SpreadsheetDocument &excel, QString *error) override;
    bool fillDocument(WordDocument &word, QString *error) override;

private:
    QList<officelayouts::ProgressLog> officeLogs() const;

    QString m_chosenSheet;
    QList<progresslogexport::Log> m_logs; // read by the run
};
