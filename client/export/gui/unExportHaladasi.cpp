/*
 * Progress-log export dialog. prepare reads the logs from the progress-log workbook into the
 * dialog, and blocks then turns those stored logs into export blocks, so prepare must succeed
 * before blocks is asked.
 */
#include "export/gui/unExportHaladasi.h"

#include "service/loaders/ServiceContext.h"

#include <QComboBox>
#include <QDir>

TfrmExportHaladasi::TfrmExportHaladasi(ServiceContext &ctx, PrinterSeam &printers, QWidget *parent)
    : BlockExportDialog(ctx, printers, QStringLiteral("frmExportHaladasi"),
                        QStringLiteral("Haladási napló exportálása"), parent) {
    cbDatum = addChoice(QStringLiteral("cbDatum"),
                        {QStringLiteral("Óra dátuma nem kerül átvitelre"),
                         QStringLiteral("Óra dátuma is átvitelre kerül")},
                        0, AllTargets);
    cbOsszes = addChoice(QStringLiteral("cbOsszes"),
                         {QStringLiteral("Csak a kiválasztott napló átvitele"),
                          QStringLiteral("Az összes haladási napló átvitele")},
                         0, AllTargets);
}

// With cbOsszes at index 1 every log is read, otherwise only the sheet chosen in the window. An
// empty result fails the run, and the message names the workbook's path in native separators.
bool TfrmExportHaladasi::prepare(ExportTarget, QString *error) {
    const QString workbook = ctx().runner.files().progressLogWorkbook;
    m_logs = progresslogexport::ReadLogs(workbook, m_chosenSheet, cbOsszes->currentIndex() == 1,
                                         ctx().tables);
    if (m_logs.isEmpty()) {
        *error =
            QStringLiteral("A haladási napló nem olvasható: ") + QDir::toNativeSeparators(workbook);
        return false;
    }
    return true;
}

QList<ExportBlock> TfrmExportHaladasi::blocks() const {
    // The word processor aligns the lines at its tab stops; every other target takes a blank.
    const QString sep =
        target() == ExportTarget::WordProcessor ? QStringLiteral("\t") : QStringLiteral(" ");
    // With cbDatum at index 1, each lesson's date is carried into the lines.
    return progresslogexport::Blocks(userFullName(), m_logs, sep, cbDatum->currentIndex() == 1);
}
