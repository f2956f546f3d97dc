#pragma once

#include "export/GradeExports.h"
#include "export/gui/BlockExportDialog.h"

class QComboBox;

// "Jegyek exportálása": the grades window's list of the selected group or of every group,
// one block per group; the printer's orientation chosen here stays set after the run.
class GroupGradesExportDialog : public BlockExportDialog {
    Q_OBJECT
public:
    GroupGradesExportDialog(ServiceContext &ctx, PrinterSeam &printers,
                            gradeexports::GradeGroupSource &source, QWidget *parent = nullptr);

    // The groups the options choose, read from the window group by group; the window shows
    // its own group again afterwards.
    QList<gradeexports::GradeGroup> collectGroups() const;
    exportlines::GradeLineOptions lineOptions() const;
    // The separator of the grade lines on `target`: a tab or a space in the text file (and the
    // word processor) as "Tabulált" says, always a space on paper and in the PDF.
    QString separator(ExportTarget target) const;

    QComboBox *cbOsszes = nullptr;
    QComboBox *cbFekvo = nullptr;
    QComboBox *cbLandscape = nullptr;
    QComboBox *cbLista = nullptr;
    QComboBox *cbIFelevCsak = nullptr;
    QComboBox *cbEvveg = nullptr;
    QComboBox *cbAtlag = nullptr;
    QComboBox *cbSorszam = nullptr;
    QComboBox *cbFormazas = nullptr;
    QComboBox *cbVonalaz = nullptr;
    QComboBox *cbTabulalt = nullptr;

protected:
    QList<ExportBlock> blocks() const override;
    ExportLayout layout() const override;
    QString pdfTitle() const override { return QStringLiteral("Jegyek"); }
    QString filePrefix() const override { return QStringLiteral("Jegyek"); }
    void preparePrinter() override;
    // A window without any group has nothing to export: a box says so and no file is made.
    bool runTarget(ExportTarget target, QString *error) override;
    // A sheet per group, named after it; a block per group in the document.
    bool suppliesOffice(ExportTarget) const override { return true; }
    bool fillSpreadsheet(SpreadsheetDocument &excel, QString *error) override;
    bool fillDocument(WordDocument &word, QString *error) override;

private:
    bool hasGroup(QString *error) const;

    gradeexports::GradeGroupSource &m_source;
};
