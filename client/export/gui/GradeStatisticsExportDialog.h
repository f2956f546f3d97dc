#pragma once

#include "export/GradeExports.h"
#include "export/gui/BlockExportDialog.h"

// "Jegyek statisztikájának exportálása": the statistics window's students with their averages
// and marks, and on paper, in the PDF and in the document the three charts below them.
class GradeStatisticsExportDialog : public BlockExportDialog {
    Q_OBJECT
public:
    GradeStatisticsExportDialog(ServiceContext &ctx, PrinterSeam &printers,
                                QWidget *parent = nullptr);
    // What the statistics window shows, set by the window after it has drawn its charts.
    void setSheet(const gradeexports::StatisticsSheet &sheet) { m_sheet = sheet; }
    const gradeexports::StatisticsSheet &sheet() const { return m_sheet; }

protected:
    QList<ExportBlock> blocks() const override;
    ExportLayout layout() const override;
    QString pdfTitle() const override { return QStringLiteral("Jegyek statisztika"); }
    QString filePrefix() const override { return QStringLiteral("JegyStatiszt"); }
    // The student rows in a framed grid; in the document their lines and the three charts.
    bool suppliesOffice(ExportTarget) const override { return true; }
    bool fillSpreadsheet(SpreadsheetDocument &excel, QString *error) override;
    bool fillDocument(WordDocument &word, QString *error) override;

private:
    gradeexports::StatisticsSheet m_sheet;
};
