#pragma once

#include "export/ExportKind.h"
#include "export/ExportTarget.h"

#include <QDialog>
#include <QHash>
#include <QList>

#include <functional>

class DialogSeam;
class DocumentOpener;
class PrinterSeam;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QToolButton;
class QVBoxLayout;
struct ServiceContext;
class SpreadsheetDocument;
class WordDocument;

// The export dialog: the target combo with its glyphs, the printer line with its set-up
// button, the after-transfer choice, "Munkára!" and "&Ablak bezárása", and the options panel
// whose controls each apply to some targets only. What it shows and writes comes from its
// export kind; the timetable's dialog builds on it with options and targets of its own.
class ExportDialog : public QDialog {
    Q_OBJECT
public:
    ExportDialog(ServiceContext &ctx, PrinterSeam &printers, ExportKind kind,
                 QWidget *parent = nullptr);
    ~ExportDialog() override;

    // Takes a new description of the same export (a window's data as it is now); the target
    // and the options keep their choices.
    void setKind(ExportKind kind);
    const ExportKind &kind() const { return m_kind; }

    ExportTarget target() const;
    void setTarget(ExportTarget target);
    // What the office targets do with the finished document (a kind may ask it otherwise).
    exporttarget::AfterTransfer afterTransfer() const;

    // Enables each option for its targets, the printer line for the printer, the
    // after-transfer choice for the spreadsheet and word processor, and sets the run button's
    // caption and glyph.
    void updateTargetOptions();
    // The busy window with the target's message, the writer for the target, one error box
    // when it failed. A press while a run goes on does nothing.
    void runExport();
    bool isRunning() const { return m_running; }
    // The printer set-up; the printer line follows a confirmed choice.
    void choosePrinter();

    // Called when the dialog closes (the main window enables its role menus again).
    void setOnClose(std::function<void()> onClose) { m_onClose = std::move(onClose); }
    // What opens a finished spreadsheet or document (the user's default application unless
    // replaced).
    void setDocumentOpener(DocumentOpener &opener) { m_opener = &opener; }
    // What asks the user where a file goes (the Qt dialogs unless replaced).
    void setDialogs(DialogSeam &dialogs) { m_dialogs = &dialogs; }

    // The kind's options by their objectName (null for another shape or an unknown name).
    QComboBox *choice(const QString &name) const;
    QCheckBox *check(const QString &name) const;
    // The note of the options panel (the list export's warning), or null.
    QLabel *note() const;
    // The options as they are chosen now, by name.
    ExportRun currentRun() const;

    QLabel *targetLabel() const { return m_targetLabel; }
    QComboBox *targetChooser() const { return m_targetChooser; }
    QLabel *printerLabel() const { return m_printerLabel; }
    QLabel *selectedPrinterLabel() const { return m_selectedPrinter; }
    QToolButton *printerSetupButton() const { return m_printerSetupButton; }
    QLabel *afterTransferLabel() const { return m_afterTransferLabel; }
    QComboBox *afterTransferChooser() const { return m_afterTransferChooser; }
    QPushButton *runButton() const { return m_runButton; }     // "Munkára!"
    QPushButton *closeButton() const { return m_closeButton; } // "&Ablak bezárása"
    QFrame *framePanel() const { return m_framePanel; }
    QFrame *targetPanel() const { return m_targetPanel; }
    QFrame *optionsPanel() const { return m_optionsPanel; }
    // Where a save is told when no main window is open.
    QLabel *statusLabel() const { return m_statusLabel; }

protected:
    // Writes the data to `target`. False, with `error` set, when it failed; an empty error
    // means the writer has already told the user (or the user cancelled).
    virtual bool runTarget(ExportTarget target, QString *error);

    // The spreadsheet and word-processor targets: the new workbook or document filled from
    // its start to its footer; the file is then written and handled as the after-transfer
    // choice says. Without them runTarget gets these targets as the others.
    virtual bool suppliesOffice(ExportTarget target) const;
    virtual bool fillSpreadsheet(SpreadsheetDocument &excel, QString *error);
    virtual bool fillDocument(WordDocument &word, QString *error);
    // The stamped file name's prefix and the document's title entry.
    virtual QString officeFilePrefix() const;
    virtual QString officeTitle() const;
    // The name in the stamped file name (the signed-in user's unless the dialog says another).
    virtual QString officeFileName() const;
    // Tells where a file was saved ("Mentve: <path>"), with links that open it and its folder:
    // in the main window's status bar, or in the dialog's own status line when no main window
    // is open.
    void reportSaved(const QString &file);
    // Where a print run goes: true with `file` empty for a printer that prints on paper; for a
    // printer that prints into a PDF, the file the user chose (the stamped name of `prefix` and
    // `name` under pdf/ offered); false when the user cancelled the question.
    bool choosePrintFile(const QString &prefix, const QString &name, QString *file);

    // Adds `control` to the options panel, enabled for `targets` only.
    void addOption(QWidget *control, TargetSet targets);
    // Called at the end of updateTargetOptions, for options with rules of their own.
    virtual void targetOptionsUpdated() {}

    ServiceContext &ctx() const { return m_ctx; }
    PrinterSeam &printers() const { return m_printers; }

    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void applyColours();
    void addKindOption(const ExportOption &option);
    bool runOfficeTarget(ExportTarget target, QString *error);
    bool writeText(ExportRun &run, QString *error);
    bool writePdf(ExportRun &run, QString *error);
    bool print(ExportRun &run, QString *error);

    ServiceContext &m_ctx;
    PrinterSeam &m_printers;
    ExportKind m_kind;
    QLabel *m_targetLabel = nullptr;
    QComboBox *m_targetChooser = nullptr;
    QLabel *m_printerLabel = nullptr;
    QLabel *m_selectedPrinter = nullptr;
    QToolButton *m_printerSetupButton = nullptr;
    QLabel *m_afterTransferLabel = nullptr;
    QComboBox *m_afterTransferChooser = nullptr;
    QPushButton *m_runButton = nullptr;
    QPushButton *m_closeButton = nullptr;
    QFrame *m_framePanel = nullptr;
    QFrame *m_targetPanel = nullptr;
    QFrame *m_optionsPanel = nullptr;
    QLabel *m_statusLabel = nullptr;
    QVBoxLayout *m_options = nullptr;
    QList<QPair<QWidget *, TargetSet>> m_optionTargets;
    QHash<QString, QWidget *> m_kindOptions;
    QLabel *m_note = nullptr;
    std::function<void()> m_onClose;
    bool m_running = false;
    DocumentOpener *m_opener;
    DialogSeam *m_dialogs;
};
