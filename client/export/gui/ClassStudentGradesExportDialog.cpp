/*
 * Builds the class teacher's grade export, where check boxes replace the base dialog's
 * after-transfer combo. afterTransfer maps the boxes to leave open, save, or save and quit. The
 * text file, PDF and printer take the window's grade lines under one title. The workbook takes the
 * table grid and the document takes the lines, both under that same title.
 */
#include "export/gui/ClassStudentGradesExportDialog.h"

#include "export/ExportBuilders.h"
#include "export/office/OfficeLayouts.h"
#include "export/office/SpreadsheetDocument.h"
#include "service/runner/TextStamps.h"

#include <QCheckBox>

namespace {

// Makes an unparented box with its object name and starting state; addOption then moves it into
// the options panel.
QCheckBox *CheckBox(const char *name, const QString &text, bool checked) {
    auto *box = new QCheckBox(text);
    box->setObjectName(QString::fromLatin1(name));
    box->setChecked(checked);
    return box;
}

} // namespace

ClassStudentGradesExportDialog::ClassStudentGradesExportDialog(ServiceContext &ctx,
                                                               PrinterSeam &printers,
                                                               QWidget *parent)
    : BlockExportDialog(ctx, printers, QStringLiteral("frmExportOfDiakJegyek"),
                        QStringLiteral("Jegyek exportálása"), parent) {
    hideAfterTransfer();
    // The two line and half-year boxes apply to the spreadsheet only, and the saving boxes to both
    // office targets.
    constexpr TargetSet sheet = TargetBit(ExportTarget::Spreadsheet);
    constexpr TargetSet documents = sheet | TargetBit(ExportTarget::WordProcessor);
    cbVonalaz = CheckBox("cbVonalaz", QStringLiteral("Megvonalazza"), true);
    addOption(cbVonalaz, sheet);
    cbIFelevCsak = CheckBox("cbIFelevCsak", QStringLiteral("Csak I. félév"), false);
    addOption(cbIFelevCsak, sheet);
    cbMent = CheckBox("cbMent", QStringLiteral("Átvitel után automata mentés"), true);
    addOption(cbMent, documents);
    cbKilep = CheckBox("cbKilep", QStringLiteral("Mentés után programok bezárása"), false);
    addOption(cbKilep, documents);
    // Toggling cbMent re-runs the rule at once, so cbKilep follows it without waiting for a target
    // change.
    connect(cbMent, &QCheckBox::toggled, this, [this] { targetOptionsUpdated(); });
    // Applies the cbKilep rule once, now that both boxes exist.
    targetOptionsUpdated();
}

exporttarget::AfterTransfer ClassStudentGradesExportDialog::afterTransfer() const {
    if (!cbMent->isChecked())
        return exporttarget::AfterTransfer::LeaveOpen;
    // cbKilep counts only while cbMent is checked. For example, both checked gives SaveAndQuit,
    // while cbKilep checked alone gives LeaveOpen.
    return cbKilep->isChecked() ? exporttarget::AfterTransfer::SaveAndQuit
                                : exporttarget::AfterTransfer::Save;
}

void ClassStudentGradesExportDialog::targetOptionsUpdated() {
    // cbKilep is enabled only while cbMent is both enabled (an office target is chosen) and
    // checked.
    if (cbKilep)
        cbKilep->setEnabled(cbMent->isEnabled() && cbMent->isChecked());
}

QString ClassStudentGradesExportDialog::title() const {
    // The user is the class teacher: the title names the student too.
    return m_studentName.isEmpty()
               ? userFullName()
               : exportlines::GroupTitleLine(userFullName(), QStringLiteral(", "), m_studentName);
}

QList<ExportBlock> ClassStudentGradesExportDialog::blocks() const {
    return {exportbuilders::TextLinesBlock(title(), m_lines)};
}

bool ClassStudentGradesExportDialog::fillSpreadsheet(SpreadsheetDocument &excel,
                                                     QString * /*error*/) {
    // The title is written into A1 after the table has been laid out, and A1 is selected last.
    officelayouts::StudentGradesSpreadsheet(excel, m_table, cbVonalaz->isChecked(),
                                            cbIFelevCsak->isChecked(),
                                            textstamps::MakeFooterLine());
    // A1, above the table's header row, names whose grades these are.
    excel.CellText(1, 1, title());
    excel.SelectRange(QStringLiteral("A1"));
    return true;
}

bool ClassStudentGradesExportDialog::fillDocument(WordDocument &word, QString * /*error*/) {
    officelayouts::StudentGradesDocument(word, title(), m_lines, textstamps::MakeFooterLine());
    return true;
}

ExportLayout ClassStudentGradesExportDialog::layout() const {
    return exportbuilders::TextLinesLayout();
}
