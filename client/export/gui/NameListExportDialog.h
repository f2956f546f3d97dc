#pragma once

#include "export/GroupRange.h"
#include "export/NameListExport.h"
#include "export/gui/BlockExportDialog.h"
#include "export/office/OfficeLayouts.h"

class QComboBox;
class NameListWindow;

// The name-list window's sheet chooser as the export walks it.
GroupSelector NameListGroups(NameListWindow &names);

// "Névsor exportálása" of the name-list window: the students of the chosen group or of every
// group (each shown in the window in turn), optionally followed by a summary of all of them.
class NameListExportDialog : public BlockExportDialog {
    Q_OBJECT
public:
    NameListExportDialog(ServiceContext &ctx, PrinterSeam &printers, QWidget *parent = nullptr);

    // The name-list window's sheet chooser, set by the window.
    void setGroups(GroupSelector groups) { m_selector = std::move(groups); }

    QComboBox *cbOsszes = nullptr;
    QComboBox *cbSorszam = nullptr;
    QComboBox *cbVonal = nullptr;
    QComboBox *cbFormaz = nullptr;
    QComboBox *cbOM = nullptr;

protected:
    bool prepare(ExportTarget target, QString *error) override;
    QList<ExportBlock> blocks() const override;
    ExportLayout layout() const override { return namelistexport::Layout(); }
    QString pdfTitle() const override { return QStringLiteral("Névsor"); }
    QString filePrefix() const override { return QStringLiteral("Névsor"); }
    void writeTextContent(TextExport &text, const QString &footerLine) override;
    void writePdfContent(PdfExport &pdf, const QString &footerLine) override;
    void printContent(PrintJob &job, const QString &footerLine) override;
    bool suppliesOffice(ExportTarget) const override { return true; }
    bool fillSpreadsheet(SpreadsheetDocument &excel, QString *error) override;
    bool fillDocument(WordDocument &word, QString *error) override;

private:
    officelayouts::NameListOptions officeOptions() const;
    QList<officelayouts::NameListGroup> officeGroups() const;
    // The summary of all students, when the dialog asks for it.
    const QStringList *summary() const;

    GroupSelector m_selector;
    QList<namelistexport::Group> m_groups; // gathered by the run
    QStringList m_summary;
};
