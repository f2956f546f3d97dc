#pragma once

#include "export/gui/BlockExportDialog.h"
#include "export/office/OfficeLayouts.h"

class QComboBox;
class QLabel;

// The list export of the class, teacher and room check lists: the checked entries of the
// window's full list, numbered among themselves. The opening window sets the caption, the
// page option's text and the kind.
class CheckListExportDialog : public BlockExportDialog {
    Q_OBJECT
public:
    enum class ListKind { Classes = 0, Teachers = 1, Rooms = 2 };

    CheckListExportDialog(ServiceContext &ctx, PrinterSeam &printers, QWidget *parent = nullptr);

    // Caption, page option text and prefix for `kind`, as the list windows open the dialog.
    void setListKind(ListKind kind);
    ListKind listKind() const { return m_kind; }
    void setCheckedEntries(const QStringList &entries) { m_entries = entries; }

    QLabel *warning = nullptr;
    QComboBox *cbSorszam = nullptr;
    QComboBox *cbLapok = nullptr;
    QComboBox *cbRendezett = nullptr;
    QComboBox *cbAlair = nullptr;

protected:
    QList<ExportBlock> blocks() const override;
    ExportLayout layout() const override;
    bool suppliesOffice(ExportTarget) const override { return true; }
    bool fillSpreadsheet(SpreadsheetDocument &excel, QString *error) override;
    bool fillDocument(WordDocument &word, QString *error) override;
    QString pdfTitle() const override { return QStringLiteral("Lista"); }
    QString filePrefix() const override;
    // The signature place is offered for teachers only.
    void targetOptionsUpdated() override;

private:
    officelayouts::CheckedListOptions officeOptions() const;

    ListKind m_kind = ListKind::Classes;
    QStringList m_entries;
};
