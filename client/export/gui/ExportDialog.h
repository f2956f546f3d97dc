#pragma once

#include "export/ExportTarget.h"

#include <QDialog>
#include <QList>

#include <functional>

class DocumentOpener;
class PrinterSeam;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QToolButton;
class QVBoxLayout;
struct ServiceContext;
class SpreadsheetDocument;
class WordDocument;

// What the export dialogs share: the target combo with its glyphs, the printer line with its
// set-up button, the after-transfer choice, "Munkára!" and "&Ablak bezárása", and the options
// panel whose controls each apply to some targets only. A dialog adds its options and writes
// its data in runTarget.
class ExportDialog : public QDialog {
    Q_OBJECT
public:
    ExportDialog(ServiceContext &ctx, PrinterSeam &printers, const QString &objectName,
                 const QString &caption, QWidget *parent = nullptr);
    ~ExportDialog() override;

    ExportTarget target() const;
    void setTarget(ExportTarget target);
    // What the office targets do with the finished document (a dialog may ask it otherwise).
    virtual exporttarget::AfterTransfer afterTransfer() const;

    // cbExportCelChange: enables each option for its targets, the printer line for the
    // printer, the after-transfer choice for the spreadsheet and word processor, and sets the
    // run button's caption and glyph.
    void UpdateTargetOptions();
    // BitBtn6Click: the busy window with the target's message, the dialog's writer for the
    // target, one error box when it failed. A press while a run goes on does nothing.
    void RunExport();
    bool isRunning() const { return m_running; }
    // sbNyomtatoClick: the printer set-up; the printer line follows a confirmed choice.
    void ChoosePrinter();

    // Called when the dialog closes (the main window enables its role menus again).
    void setOnClose(std::function<void()> onClose) { m_onClose = std::move(onClose); }
    // What opens a finished spreadsheet or document (the user's default application unless
    // replaced).
    void setDocumentOpener(DocumentOpener &opener) { m_opener = &opener; }

    QLabel *Label12 = nullptr;
    QComboBox *cbExportCel = nullptr;
    QLabel *Label9 = nullptr;
    QLabel *stSelPrinter = nullptr;
    QToolButton *sbNyomtato = nullptr;
    QLabel *Label1 = nullptr;
    QComboBox *cbMent = nullptr;
    QPushButton *BitBtn6 = nullptr; // "Munkára!"
    QPushButton *btnOK = nullptr;   // "&Ablak bezárása"
    QFrame *Panel1 = nullptr;
    QFrame *Panel2 = nullptr;   // the target
    QFrame *Panel3 = nullptr;   // the options
    QLabel *stStatus = nullptr; // where a save is told when no main window is open

protected:
    // Writes the data to `target`. False, with `error` set, when it failed; an empty error
    // means the writer has already told the user (or the user cancelled).
    virtual bool runTarget(ExportTarget target, QString *error) = 0;

    // The spreadsheet and word-processor targets. A dialog that writes them returns true from
    // suppliesOffice for the target and fills the new workbook or document (from its start to
    // its footer); the file is then written and handled as the after-transfer choice says.
    // For a dialog that does not, runTarget gets these targets as the others.
    virtual bool suppliesOffice(ExportTarget /*target*/) const { return false; }
    virtual bool fillSpreadsheet(SpreadsheetDocument &excel, QString *error);
    virtual bool fillDocument(WordDocument &word, QString *error);
    // The stamped file name's prefix and the document's title entry.
    virtual QString officeFilePrefix() const { return objectName(); }
    virtual QString officeTitle() const { return windowTitle(); }
    // The name in the stamped file name (the signed-in user's unless the dialog says another).
    virtual QString officeFileName() const;
    // Tells where a document was saved: in the main window's status bar, or in the dialog's
    // own status line when no main window is open.
    void reportStatus(const QString &text);

    // Adds `control` to the options panel, enabled for `targets` only.
    void addOption(QWidget *control, TargetSet targets);
    // A drop-down option with its items, the design-time choice selected.
    QComboBox *addChoice(const QString &name, const QStringList &items, int chosen,
                         TargetSet targets);
    // The grades and name-list dialogs keep the printer line enabled for every target.
    void setPrinterLineAlwaysEnabled(bool always) { m_printerAlwaysEnabled = always; }
    // Called at the end of UpdateTargetOptions, for options with rules of their own.
    virtual void targetOptionsUpdated() {}
    // The after-transfer row is replaced by the dialog's own controls.
    void hideAfterTransfer();
    // The sixth target, the calendar file, at the end of the combo.
    void addCalendarTarget();

    ServiceContext &ctx() const { return m_ctx; }
    PrinterSeam &printers() const { return m_printers; }

    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void applyColours();
    bool runOfficeTarget(ExportTarget target, QString *error);

    ServiceContext &m_ctx;
    PrinterSeam &m_printers;
    QVBoxLayout *m_options = nullptr;
    QList<QPair<QWidget *, TargetSet>> m_optionTargets;
    std::function<void()> m_onClose;
    bool m_printerAlwaysEnabled = false;
    bool m_running = false;
    DocumentOpener *m_opener;
};
