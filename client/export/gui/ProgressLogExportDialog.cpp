/*
 * Exports progress logs through the BlockExportDialog base. prepare reads the logs from the
 * progress-log workbook into m_logs, and blocks, fillSpreadsheet and fillDocument then lay out
 * those same logs for their target. The two choices decide whether lesson dates go along, and
 * whether only the sheet set by setChosenSheet or every log is read. fillSpreadsheet and
 * fillDocument call prepare themselves, so each office run reads the workbook afresh. blocks uses
 * whatever m_logs the last prepare left.
 */
#include "export/gui/ProgressLogExportDialog.h"

#include "export/office/OfficeDocuments.h"
#include "export/office/SpreadsheetDocument.h"
#include "service/loaders/ServiceContext.h"
#include "service/runner/TextStamps.h"

#include <QComboBox>
#include <QDir>

ProgressLogExportDialog::ProgressLogExportDialog(ServiceContext &ctx, PrinterSeam &printers,
                                                 QWidget *parent)
    : BlockExportDialog(ctx, printers, QStringLiteral("frmExportHaladasi"),
                        QStringLiteral("Haladási napló exportálása"), parent) {
    // Index 1 carries the lesson dates over; blocks, fillSpreadsheet and fillDocument each test it
    // for 1.
    cbDatum = addChoice(QStringLiteral("cbDatum"),
                        {QStringLiteral("Óra dátuma nem kerül átvitelre"),
                         QStringLiteral("Óra dátuma is átvitelre kerül")},
                        0, AllTargets);
    // Index 1 reads every log of the workbook; index 0 reads only the sheet named by
    // m_chosenSheet.
    cbOsszes = addChoice(QStringLiteral("cbOsszes"),
                         {QStringLiteral("Csak a kiválasztott napló átvitele"),
                          QStringLiteral("Az összes haladási napló átvitele")},
                         0, AllTargets);
}

// The target is ignored: every target gets the same read. An empty result, whatever ReadLogs
// found, is reported as an unreadable workbook, so no later step sees an empty m_logs after a true
// return.
bool ProgressLogExportDialog::prepare(ExportTarget, QString *error) {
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

QList<ExportBlock> ProgressLogExportDialog::blocks() const {
    // The word processor aligns the lines at its tab stops; every other target takes a blank.
    const QString sep =
        target() == ExportTarget::WordProcessor ? QStringLiteral("\t") : QStringLiteral(" ");
    return progresslogexport::Blocks(userFullName(), m_logs, sep, cbDatum->currentIndex() == 1);
}

QList<officelayouts::ProgressLog> ProgressLogExportDialog::officeLogs() const {
    QList<officelayouts::ProgressLog> logs;
    for (const progresslogexport::Log &log : m_logs) {
        // The log's title serves as both the title and the sheet name; rows start empty and get
        // one entry per workbook row.
        officelayouts::ProgressLog office{log.title, log.title, {}};
        // The workbook's columns 1..6: lesson number, two unused, topic, date, lesson of the day.
        for (const QStringList &row : log.rows)
            office.rows.append(
                {row.value(0), QString(), QString(), row.value(3), row.value(1), row.value(2)});
        logs.append(office);
    }
    return logs;
}

bool ProgressLogExportDialog::fillSpreadsheet(SpreadsheetDocument &excel, QString *error) {
    if (!prepare(ExportTarget::Spreadsheet, error))
        return false;
    // prepare returned true only with m_logs non-empty, and officeLogs keeps one entry per log, so
    // first() has an element.
    const QList<officelayouts::ProgressLog> logs = officeLogs();
    StartSpreadsheet(excel, logs.first().sheetName);
    // One sheet per log: with 3 logs and a workbook starting with 1 sheet, 2 sheets are added at
    // the end. Sheets are numbered from 1, hence k + 1 below.
    while (excel.SheetCount() < logs.size())
        excel.AddSheetAtEnd();
    for (qsizetype k = 0; k < logs.size(); ++k)
        officelayouts::ProgressLogSheet(excel, int(k + 1), userFullName(), logs[k],
                                        cbDatum->currentIndex() == 1, textstamps::MakeFooterLine());
    // Leaves the workbook showing the first log's sheet.
    excel.SelectSheet(1);
    return true;
}

bool ProgressLogExportDialog::fillDocument(WordDocument &word, QString *error) {
    if (!prepare(ExportTarget::WordProcessor, error))
        return false;
    const QList<officelayouts::ProgressLog> logs = officeLogs();
    // The flag k == 0 is true only for the first log.
    for (qsizetype k = 0; k < logs.size(); ++k)
        officelayouts::ProgressLogDocumentLog(word, userFullName(), logs[k],
                                              cbDatum->currentIndex() == 1, k == 0,
                                              textstamps::MakeFooterLine());
    return true;
}
