#pragma once

#include "export/gui/BlockExportDialog.h"

// "Bukásra állók exportálása": the students-at-risk window's lines.
class AtRiskExportDialog : public BlockExportDialog {
    Q_OBJECT
public:
    AtRiskExportDialog(ServiceContext &ctx, PrinterSeam &printers, QWidget *parent = nullptr);
    // SourceLines: a copy of the at-risk window's lines, taken when the window opens the dialog.
    void setSourceLines(const QStringList &lines) { m_sourceLines = lines; }

protected:
    QList<ExportBlock> blocks() const override;
    ExportLayout layout() const override;
    bool suppliesOffice(ExportTarget) const override { return true; }
    bool fillSpreadsheet(SpreadsheetDocument &excel, QString *error) override;
    bool fillDocument(WordDocument &word, QString *error) override;
    QString pdfTitle() const override { return QStringLiteral("Bukásra állók listája"); }
    QString filePrefix() const override { return QStringLiteral("BukásraÁllók"); }

private:
    QStringList m_sourceLines;
};
