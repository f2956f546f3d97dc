#pragma once

#include "export/gui/BlockExportDialog.h"

class QCheckBox;

// "Jegyek exportálása" of the class teacher's per-student grade window: the grade text of the
// student shown, under the user's and the student's name. Check boxes take the place of the
// after-transfer choice: without "automata mentés" the workbook or document is written into
// the private temporary folder and opened; with it, it is saved under xls/ or doc/ and opened;
// with "programok bezárása" as well, saved there and not opened, the status line saying where.
class ClassStudentGradesExportDialog : public BlockExportDialog {
    Q_OBJECT
public:
    ClassStudentGradesExportDialog(ServiceContext &ctx, PrinterSeam &printers,
                                   QWidget *parent = nullptr);
    // The window's text lines and the student they belong to, set by the window.
    void setLines(const QStringList &lines) { m_lines = lines; }
    void setStudentName(const QString &name) { m_studentName = name; }
    // The grid of the window's table view (row 0 the headers), for the spreadsheet.
    void setTable(const QList<QStringList> &table) { m_table = table; }

    // Save after the transfer when "automata mentés" is checked, and close the programs too
    // when "programok bezárása" is checked as well.
    exporttarget::AfterTransfer afterTransfer() const override;

    QCheckBox *cbVonalaz = nullptr;    // "Megvonalazza"
    QCheckBox *cbIFelevCsak = nullptr; // "Csak I. félév"
    QCheckBox *cbMent = nullptr;       // "Átvitel után automata mentés" (instead of the combo)
    QCheckBox *cbKilep = nullptr;      // "Mentés után programok bezárása"

protected:
    QList<ExportBlock> blocks() const override;
    ExportLayout layout() const override;
    QString pdfTitle() const override { return QStringLiteral("Jegyek"); }
    QString filePrefix() const override { return QStringLiteral("OsztályfőnökiJegyek"); }
    // "programok bezárása" only while "automata mentés" is enabled and checked.
    void targetOptionsUpdated() override;
    // The student's grade table in the workbook, the grade text in the document, each under
    // the class teacher's and the student's name.
    bool suppliesOffice(ExportTarget) const override { return true; }
    bool fillSpreadsheet(SpreadsheetDocument &excel, QString *error) override;
    bool fillDocument(WordDocument &word, QString *error) override;

private:
    QString title() const;

    QStringList m_lines;
    QList<QStringList> m_table;
    QString m_studentName;
};
