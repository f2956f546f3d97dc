#pragma once

#include "export/gui/GuiBlockExportDialog.h"

class QComboBox;

// "Jegyek exportálása" of the student grade window: its text lines under the user's name.
class TfrmExportDiakJegyek : public BlockExportDialog {
    Q_OBJECT
public:
    TfrmExportDiakJegyek(ServiceContext &ctx, PrinterSeam &printers, QWidget *parent = nullptr);
    // The grade window's text lines, set by the window.
    void setLines(const QStringList &lines) { m_lines = lines; }

    QComboBox *cbVonalaz = nullptr;
    QComboBox *cbIFelevCsak = nullptr;

protected:
    QList<ExportBlock> blocks() const override;
    ExportLayout layout() const override;
    QString pdfTitle() const override { return QStringLiteral("Jegyek"); }
    QString filePrefix() const override { return QStringLiteral("DiákJegyek"); }

private:
    QStringList m_lines;
};
