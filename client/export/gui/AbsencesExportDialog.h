#pragma once

#include "export/gui/BlockExportDialog.h"

// "Hiányzás exportálása": the absences window's day headings and lessons.
class AbsencesExportDialog : public BlockExportDialog {
    Q_OBJECT
public:
    AbsencesExportDialog(ServiceContext &ctx, PrinterSeam &printers, QWidget *parent = nullptr);
    // The absence grid's rows from row 1 on, set by the absences window.
    void setRows(const QList<QStringList> &rows) { m_rows = rows; }

protected:
    QList<ExportBlock> blocks() const override;
    ExportLayout layout() const override;
    bool suppliesOffice(ExportTarget) const override { return true; }
    bool fillSpreadsheet(SpreadsheetDocument &excel, QString *error) override;
    bool fillDocument(WordDocument &word, QString *error) override;
    QString pdfTitle() const override { return QStringLiteral("Hiányzások"); }
    QString filePrefix() const override { return QStringLiteral("DiákHiányzás"); }

private:
    QList<QStringList> m_rows;
};
