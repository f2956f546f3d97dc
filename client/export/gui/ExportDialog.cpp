/*
 * Builds and runs the shared export dialog: a target chooser, a printer line, an after-transfer
 * choice, an options panel and run and close buttons, coloured from the settings. Options come
 * from the ExportKind's descriptions or from subclasses through addOption, and each is enabled
 * only for its own targets. A run waits until the runner is idle. Spreadsheet or document targets
 * the dialog supplies go to the office path; the rest go to text, PDF or print, using the kind's
 * callbacks or else its blocks and layout. Saved files are reported as open-file and open-folder
 * links on the main window's status bar or the dialog's own status label.
 */
#include "export/gui/ExportDialog.h"

#include "base/gui/QtDialogs.h"
#include "base/gui/WidgetColours.h"
#include "export/PrintJob.h"
#include "export/TextExport.h"
#include "export/gui/PrinterSeam.h"
#include "export/office/DocumentOpener.h"
#include "export/office/OfficeDocuments.h"
#include "export/office/SpreadsheetDocument.h"
#include "export/office/WordDocument.h"
#include "platform/Platform.h"
#include "service/gui/RunWhenIdle.h"
#include "service/loaders/ServiceContext.h"
#include "service/runner/TextStamps.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPushButton>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The run button's glyph of a target: a small coloured sheet with the target's mark.
QIcon TargetGlyph(ExportTarget target) {
    struct Look {
        QColor colour;
        const char *mark;
    };
    // There is one look per target in enum order, with the calendar's after the others, because
    // the cast target below is used directly as the index.
    static const Look looks[ExportTargetCount + 1] = {
        {QColor(0x1D, 0x6F, 0x42), "X"},   {QColor(0x2B, 0x57, 0x9A), "W"},
        {QColor(0x50, 0x50, 0x50), "P"},   {QColor(0x70, 0x70, 0x70), "T"},
        {QColor(0xB3, 0x0B, 0x00), "PDF"}, {QColor(0x8A, 0x4B, 0x08), "ICS"},
    };
    const Look &look = looks[static_cast<int>(target)];
    QPixmap pixmap(20, 20);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(look.colour);
    painter.drawRoundedRect(QRectF(1, 1, 18, 18), 3, 3);
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setBold(true);
    // A mark of several letters, such as "PDF" or "ICS", is drawn at 7 px so it fits on the 20 px
    // sheet.
    font.setPixelSize(qstrlen(look.mark) > 1 ? 7 : 12);
    painter.setFont(font);
    painter.drawText(QRect(0, 0, 20, 20), Qt::AlignCenter, QString::fromLatin1(look.mark));
    painter.end();
    return QIcon(pixmap);
}

// One opener and one dialog helper serve the whole process. Each is created on first use and
// becomes every dialog's default.
SystemDocumentOpener &SystemOpener() {
    static SystemDocumentOpener opener;
    return opener;
}

QtDialogs &SystemDialogs() {
    static QtDialogs dialogs;
    return dialogs;
}

// The links of a "Mentve: <path>" note: what they open, through the opener of the dialog that
// saved the file. One per label, replaced by the next note.
class SavedFileLinks : public QObject {
public:
    static constexpr const char *OpenFile = "file";
    static constexpr const char *OpenFolder = "folder";

    static void show(QLabel &label, const QString &file, DocumentOpener &opener) {
        // Only direct children are searched, so each label reuses its one link object and only the
        // file and opener are replaced by a later note.
        auto *links = label.findChild<SavedFileLinks *>(QString(), Qt::FindDirectChildrenOnly);
        if (!links)
            links = new SavedFileLinks(label);
        links->m_file = file;
        links->m_opener = &opener;
        // The path is HTML-escaped because it goes into rich text. The hrefs carry only the two
        // fixed names, which the slot maps back to the stored file.
        const QString path = QDir::toNativeSeparators(file).toHtmlEscaped();
        label.setText(QStringLiteral("Mentve: <a href=\"%1\">%2</a> – <a href=\"%3\">mappa "
                                     "megnyitása</a>")
                          .arg(QLatin1String(OpenFile), path, QLatin1String(OpenFolder)));
    }

private:
    // The object is the label's child, so it and its connection go away with the label.
    explicit SavedFileLinks(QLabel &label) : QObject(&label) {
        connect(&label, &QLabel::linkActivated, this, [this](const QString &link) {
            if (link == QLatin1String(OpenFile))
                m_opener->open(m_file);
            else if (link == QLatin1String(OpenFolder))
                m_opener->open(QFileInfo(m_file).absolutePath());
        });
    }

    QString m_file;
    DocumentOpener *m_opener = nullptr;
};

QFrame *WhitePanel(QWidget *parent) {
    auto *panel = new QFrame(parent);
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    SetWidgetColours(panel, Qt::white);
    return panel;
}

} // namespace

ExportDialog::ExportDialog(ServiceContext &ctx, PrinterSeam &printers, ExportKind kind,
                           QWidget *parent)
    : QDialog(parent), m_ctx(ctx), m_printers(printers), m_kind(std::move(kind)),
      m_opener(&SystemOpener()), m_dialogs(&SystemDialogs()) {
    setObjectName(m_kind.objectName);
    setWindowTitle(m_kind.caption);
    setModal(true);

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(6, 6, 6, 6);
    m_framePanel = new QFrame(this);
    m_framePanel->setFrameShape(QFrame::StyledPanel);
    outer->addWidget(m_framePanel);
    auto *column = new QVBoxLayout(m_framePanel);

    m_targetPanel = WhitePanel(m_framePanel);
    auto *targetBox = new QVBoxLayout(m_targetPanel);
    m_targetLabel = new QLabel(QStringLiteral("Exportálási cél kiválasztása:"), m_targetPanel);
    m_targetChooser = new QComboBox(m_targetPanel);
    m_targetChooser->setObjectName(QStringLiteral("cbExportCel"));
    // Items are added in ExportTarget order, so a chooser index equals the enum value; target(),
    // setTarget and the glyph table depend on this.
    for (int i = 0; i < ExportTargetCount; ++i) {
        const ExportTarget each = static_cast<ExportTarget>(i);
        m_targetChooser->addItem(TargetGlyph(each), exporttarget::ItemText(each));
    }
    // The calendar file comes last, after the five targets every export offers.
    if (m_kind.calendarTarget)
        m_targetChooser->addItem(TargetGlyph(ExportTarget::Calendar),
                                 exporttarget::ItemText(ExportTarget::Calendar));
    // The printer is the starting target.
    m_targetChooser->setCurrentIndex(static_cast<int>(ExportTarget::Printer));
    targetBox->addWidget(m_targetLabel);
    targetBox->addWidget(m_targetChooser);

    auto *printerRow = new QHBoxLayout;
    m_printerLabel = new QLabel(QStringLiteral("Kiválasztott nyomtató: "), m_targetPanel);
    m_selectedPrinter = new QLabel(m_targetPanel);
    m_selectedPrinter->setObjectName(QStringLiteral("stSelPrinter"));
    m_selectedPrinter->setFrameShape(QFrame::Panel);
    m_selectedPrinter->setFrameShadow(QFrame::Sunken);
    m_selectedPrinter->setMinimumWidth(300);
    m_printerSetupButton = new QToolButton(m_targetPanel);
    m_printerSetupButton->setObjectName(QStringLiteral("sbNyomtato"));
    m_printerSetupButton->setText(QStringLiteral("..."));
    m_printerSetupButton->setToolTip(QStringLiteral("Nyomtató beállítása"));
    printerRow->addWidget(m_printerLabel);
    printerRow->addWidget(m_selectedPrinter, 1);
    printerRow->addWidget(m_printerSetupButton);
    targetBox->addLayout(printerRow);

    auto *afterRow = new QHBoxLayout;
    m_afterTransferLabel = new QLabel(QStringLiteral("Átvitel után "), m_targetPanel);
    m_afterTransferChooser = new QComboBox(m_targetPanel);
    m_afterTransferChooser->setObjectName(QStringLiteral("cbMent"));
    // Three items in AfterTransfer order, starting on Save.
    for (int i = 0; i < 3; ++i)
        m_afterTransferChooser->addItem(
            exporttarget::AfterTransferText(static_cast<exporttarget::AfterTransfer>(i)));
    m_afterTransferChooser->setCurrentIndex(static_cast<int>(exporttarget::AfterTransfer::Save));
    afterRow->addWidget(m_afterTransferLabel);
    afterRow->addWidget(m_afterTransferChooser, 1);
    targetBox->addLayout(afterRow);
    column->addWidget(m_targetPanel);
    // The kind's own check boxes take the after-transfer row's place.
    if (m_kind.afterTransfer) {
        m_afterTransferLabel->hide();
        m_afterTransferChooser->hide();
    }

    m_optionsPanel = WhitePanel(m_framePanel);
    m_options = new QVBoxLayout(m_optionsPanel);
    column->addWidget(m_optionsPanel);

    auto *buttons = new QHBoxLayout;
    m_runButton = new QPushButton(QStringLiteral("Munkára!"), m_framePanel);
    m_runButton->setObjectName(QStringLiteral("BitBtn6"));
    m_closeButton = new QPushButton(QStringLiteral("&Ablak bezárása"), m_framePanel);
    m_closeButton->setObjectName(QStringLiteral("btnOK"));
    m_closeButton->setDefault(true);
    buttons->addWidget(m_runButton, 1);
    buttons->addWidget(m_closeButton);
    column->addLayout(buttons);
    m_statusLabel = new QLabel(m_framePanel);
    m_statusLabel->setObjectName(QStringLiteral("stStatus"));
    m_statusLabel->setWordWrap(true);
    m_statusLabel->hide();
    column->addWidget(m_statusLabel);

    connect(m_targetChooser, &QComboBox::currentIndexChanged, this,
            [this] { updateTargetOptions(); });
    connect(m_printerSetupButton, &QToolButton::clicked, this, [this] { choosePrinter(); });
    // A click handled while the keep-alive's request runs would find the runner refusing the
    // export's own requests (the weeks, the groups) and export what happens to be shown.
    connect(m_runButton, &QPushButton::clicked, this,
            [this] { RunWhenIdle(this, m_ctx.runner, [this] { runExport(); }); });
    connect(m_closeButton, &QPushButton::clicked, this, &QDialog::close);

    // Kind options go into the options panel in the kind's order. applyColours and
    // updateTargetOptions then set their colours, enabled states and the run button.
    for (const ExportOption &option : m_kind.options)
        addKindOption(option);
    applyColours();
    updateTargetOptions();
}

ExportDialog::~ExportDialog() = default;

void ExportDialog::setKind(ExportKind kind) {
    m_kind = std::move(kind);
    setWindowTitle(m_kind.caption);
    // The options' texts and targets may name what the new data holds; their choices stay.
    for (const ExportOption &option : m_kind.options) {
        // Only controls made by addKindOption are found here; setKind never adds or removes
        // controls, so options new to the kind are skipped.
        QWidget *control = m_kindOptions.value(option.name);
        if (!control)
            continue;
        if (auto *combo = qobject_cast<QComboBox *>(control)) {
            // Only as many texts as both the combo and the new list have are replaced; any extra
            // items keep their old text.
            for (int i = 0; i < combo->count() && i < option.items.size(); ++i)
                combo->setItemText(i, option.items[i]);
        }
        // The control's target set is replaced in place, so the next updateTargetOptions enables
        // it for the new kind's targets.
        for (auto &[each, targets] : m_optionTargets) {
            if (each == control)
                targets = option.targets;
        }
    }
    updateTargetOptions();
}

void ExportDialog::addKindOption(const ExportOption &option) {
    QWidget *control = nullptr;
    switch (option.shape) {
    case ExportOption::Shape::Choice: {
        auto *choice = new QComboBox(m_optionsPanel);
        choice->addItems(option.items);
        choice->setCurrentIndex(option.chosen);
        control = choice;
        break;
    }
    case ExportOption::Shape::Check: {
        auto *box = new QCheckBox(option.items.value(0), m_optionsPanel);
        box->setChecked(option.chosen != 0);
        // An option that needs this box follows it.
        connect(box, &QCheckBox::toggled, this, [this] { updateTargetOptions(); });
        control = box;
        break;
    }
    case ExportOption::Shape::Note: {
        // Only the last Note option stays reachable through note().
        m_note = new QLabel(option.items.value(0), m_optionsPanel);
        m_note->setAlignment(Qt::AlignCenter);
        m_note->setWordWrap(true);
        QFont bold = m_note->font();
        bold.setBold(true);
        m_note->setFont(bold);
        control = m_note;
        break;
    }
    }
    // Unnamed options are still shown and limited by target, but choice(), check(), needsChecked
    // and currentRun cannot see them.
    if (!option.name.isEmpty()) {
        control->setObjectName(option.name);
        m_kindOptions.insert(option.name, control);
    }
    addOption(control, option.targets);
}

QComboBox *ExportDialog::choice(const QString &name) const {
    return qobject_cast<QComboBox *>(m_kindOptions.value(name));
}

QCheckBox *ExportDialog::check(const QString &name) const {
    return qobject_cast<QCheckBox *>(m_kindOptions.value(name));
}

QLabel *ExportDialog::note() const {
    return m_note;
}

ExportRun ExportDialog::currentRun() const {
    // A combo records its current index and a check box records 1 or 0; notes give nothing. For
    // example, a checked box named "cbX" gives choices["cbX"] == 1.
    ExportRun run{m_ctx, target(), {}, m_running};
    for (auto it = m_kindOptions.cbegin(); it != m_kindOptions.cend(); ++it) {
        if (auto *combo = qobject_cast<QComboBox *>(it.value()))
            run.choices.insert(it.key(), combo->currentIndex());
        else if (auto *box = qobject_cast<QCheckBox *>(it.value()))
            run.choices.insert(it.key(), box->isChecked() ? 1 : 0);
    }
    return run;
}

ExportTarget ExportDialog::target() const {
    const int index = m_targetChooser->currentIndex();
    // The calendar's index counts only when that item was added for a calendar kind; otherwise
    // FromIndex maps the index.
    if (index == static_cast<int>(ExportTarget::Calendar) && m_targetChooser->count() > index)
        return ExportTarget::Calendar;
    return exporttarget::FromIndex(index);
}

void ExportDialog::setTarget(ExportTarget target) {
    m_targetChooser->setCurrentIndex(static_cast<int>(target));
    updateTargetOptions();
}

exporttarget::AfterTransfer ExportDialog::afterTransfer() const {
    // A kind with its own after-transfer rule reads it from the current choices. Otherwise the
    // combo index is clamped into the three AfterTransfer values.
    if (m_kind.afterTransfer)
        return m_kind.afterTransfer(currentRun());
    return static_cast<exporttarget::AfterTransfer>(
        std::clamp(m_afterTransferChooser->currentIndex(), 0, 2));
}

void ExportDialog::updateTargetOptions() {
    const ExportTarget chosen = target();
    // Every option first takes its target rule. An option that needs a check box is then also
    // disabled while that box is unchecked or disabled, so this order matters.
    for (const auto &[control, targets] : m_optionTargets)
        control->setEnabled(Contains(targets, chosen));
    for (const ExportOption &option : m_kind.options) {
        if (option.needsChecked.isEmpty())
            continue;
        const QCheckBox *needed = check(option.needsChecked);
        QWidget *control = m_kindOptions.value(option.name);
        if (control && needed)
            control->setEnabled(control->isEnabled() && needed->isEnabled() && needed->isChecked());
    }
    // The printer line is enabled for the printer target, or on every target for a kind that asks
    // for it always.
    const bool printer = m_kind.printerLineAlwaysEnabled || chosen == ExportTarget::Printer;
    m_printerLabel->setEnabled(printer);
    m_printerSetupButton->setEnabled(printer);
    const bool document =
        chosen == ExportTarget::Spreadsheet || chosen == ExportTarget::WordProcessor;
    m_afterTransferLabel->setEnabled(document);
    m_afterTransferChooser->setEnabled(document);
    m_runButton->setText(exporttarget::RunCaption(chosen));
    m_runButton->setIcon(TargetGlyph(chosen));
    // The subclass hook runs last, so its changes to enabled states are not overwritten above.
    targetOptionsUpdated();
}

void ExportDialog::runExport() {
    // A click that arrives while a run is under way does nothing; closeEvent likewise refuses to
    // close while m_running is set.
    if (m_running)
        return;
    m_running = true;
    m_runButton->setEnabled(false);
    const ExportTarget chosen = target();
    QString error;
    m_ctx.runner.ShowBusy(QString(), exporttarget::BusyMessage(chosen));
    // The office path needs a spreadsheet or document target and the dialog's own filler for it.
    // Otherwise runTarget handles the run, and for those two targets it ends at the not-ready
    // message.
    const bool office =
        (chosen == ExportTarget::Spreadsheet || chosen == ExportTarget::WordProcessor) &&
        suppliesOffice(chosen);
    const bool done = office ? runOfficeTarget(chosen, &error) : runTarget(chosen, &error);
    m_ctx.runner.HideBusy();
    m_runButton->setEnabled(true);
    m_running = false;
    // A failure with an empty error, such as a cancelled print file or a target that is not ready,
    // shows no error box.
    if (!done && !error.isEmpty())
        m_ctx.messages.ShowError(QString(), error);
}

bool ExportDialog::runTarget(ExportTarget target, QString *error) {
    ExportRun run = currentRun();
    // A kind that writes its targets itself takes every target, without prepare or the switch
    // below.
    if (m_kind.writeTarget)
        return m_kind.writeTarget(run, error);
    // prepare runs only for the text, PDF and printer targets, and a kind without one counts as
    // prepared.
    const auto prepared = [&] { return !m_kind.prepare || m_kind.prepare(run, error); };
    switch (target) {
    case ExportTarget::TextFile:
        return prepared() && writeText(run, error);
    case ExportTarget::PdfFile:
        return prepared() && writePdf(run, error);
    case ExportTarget::Printer:
        return prepared() && print(run, error);
    case ExportTarget::Spreadsheet:
    case ExportTarget::WordProcessor:
    case ExportTarget::Calendar: // offered by the timetable dialog only
        break;
    }
    m_ctx.messages.ShowNotReady();
    return false;
}

bool ExportDialog::writeText(ExportRun &run, QString *error) {
    const QString name = exporttarget::ExportFileName(m_ctx.folders, ExportTarget::TextFile,
                                                      officeFilePrefix(), run.userFullName());
    TextExport text;
    if (!text.Open(name, error))
        return false;
    const QString footer = textstamps::MakeFooterLine();
    if (m_kind.writeText)
        m_kind.writeText(text, run, footer);
    else
        WriteTextBlocks(text, m_kind.blocks(run), m_kind.layout(run), footer);
    if (!text.Close(error))
        return false;
    // The file is reported only after Close succeeds, so a failed write is never offered as saved.
    reportSaved(name);
    return true;
}

bool ExportDialog::writePdf(ExportRun &run, QString *error) {
    const QString name = exporttarget::ExportFileName(m_ctx.folders, ExportTarget::PdfFile,
                                                      officeFilePrefix(), run.userFullName());
    PdfExport pdf;
    if (!pdf.Start(officeTitle(), error))
        return false;
    const QString footer = textstamps::MakeFooterLine();
    if (m_kind.writePdf)
        m_kind.writePdf(pdf, run, footer);
    else
        WritePdfBlocks(pdf, m_kind.blocks(run), m_kind.layout(run), footer);
    if (!pdf.Save(name, error))
        return false;
    // As with the text file, only a PDF that was saved is reported.
    reportSaved(name);
    return true;
}

bool ExportDialog::print(ExportRun &run, QString *error) {
    if (!m_printers.hasPrinter()) {
        *error = NoPrintingReason(m_printers);
        return false;
    }
    // Orientation is set before the file choice and the job. A kind whose rule returns nothing
    // leaves the printer's current orientation.
    if (m_kind.printOrientation) {
        if (const auto orientation = m_kind.printOrientation(run))
            m_printers.printer().setPageOrientation(*orientation);
    }
    QString file;
    // A cancelled file choice fails the run with no error text, before any job begins.
    if (!choosePrintFile(officeFilePrefix(), run.userFullName(), &file))
        return false;
    PrintJob job(m_printers.printer());
    if (!job.Begin(error))
        return false;
    const QString footer = textstamps::MakeFooterLine();
    if (m_kind.print)
        m_kind.print(job, run, footer);
    else
        PrintBlocks(job, m_kind.blocks(run), m_kind.layout(run), footer);
    if (!job.End(error))
        return false;
    // Only a print-to-file run has a file to report.
    if (!file.isEmpty())
        reportSaved(file);
    return true;
}

bool ExportDialog::choosePrintFile(const QString &prefix, const QString &name, QString *file) {
    file->clear();
    // A real printer needs no file: the run goes on with an empty file name.
    if (!m_printers.printsToFile())
        return true;
    const QString suggested =
        exporttarget::ExportFileName(m_ctx.folders, ExportTarget::Printer, prefix, name);
    // The suggested file's folder is created before the save dialog opens.
    QDir().mkpath(QFileInfo(suggested).absolutePath());
    // The question is the user's to answer, not hidden behind the busy window.
    m_ctx.runner.HideBusy();
    const std::optional<QString> chosen =
        m_dialogs->chooseSaveFile(QStringLiteral("Nyomtatás PDF fájlba"), suggested,
                                  QStringLiteral("PDF fájl (*.pdf)"), this);
    // The busy window comes back before the result is checked, so it is shown again after a cancel
    // too.
    m_ctx.runner.ShowBusy(QString(), exporttarget::BusyMessage(ExportTarget::Printer));
    if (!chosen || chosen->isEmpty())
        return false;
    *file = *chosen;
    m_printers.setOutputFile(*file);
    return true;
}

bool ExportDialog::suppliesOffice(ExportTarget target) const {
    // Any target other than the spreadsheet is answered by whether the kind has a document filler.
    return target == ExportTarget::Spreadsheet ? bool(m_kind.fillSpreadsheet)
                                               : bool(m_kind.fillDocument);
}

bool ExportDialog::fillSpreadsheet(SpreadsheetDocument &excel, QString *error) {
    ExportRun run = currentRun();
    return m_kind.fillSpreadsheet && m_kind.fillSpreadsheet(excel, run, error);
}

bool ExportDialog::fillDocument(WordDocument &word, QString *error) {
    ExportRun run = currentRun();
    return m_kind.fillDocument && m_kind.fillDocument(word, run, error);
}

QString ExportDialog::officeFilePrefix() const {
    // Without a prefix in the kind, the dialog's object name is used.
    return m_kind.filePrefix.isEmpty() ? objectName() : m_kind.filePrefix;
}

QString ExportDialog::officeTitle() const {
    return m_kind.title.isEmpty() ? windowTitle() : m_kind.title;
}

QString ExportDialog::officeFileName() const {
    return m_ctx.session.userFullName;
}

bool ExportDialog::runOfficeTarget(ExportTarget target, QString *error) {
    // DestinationFor picks the file and whether it is private, reported and opened from the
    // after-transfer choice, the folders, the target and the current time.
    const OfficeDestination destination =
        DestinationFor(afterTransfer(), m_ctx.folders, target, officeFilePrefix(), officeFileName(),
                       QDateTime::currentDateTime());
    if (target == ExportTarget::Spreadsheet) {
        SpreadsheetDocument excel;
        // Both filling and finishing must succeed. Either failure returns before the file is
        // restricted, reported or opened.
        if (!fillSpreadsheet(excel, error) ||
            !FinishSpreadsheet(excel, destination.file, m_ctx.folders.tempFolder, error))
            return false;
    } else {
        WordDocument word;
        if (!fillDocument(word, error) ||
            !FinishWordProcessor(word, destination.file, officeTitle(), error))
            return false;
    }
    // The file is restricted to the user before it is reported or opened.
    if (destination.privateFile)
        platform::restrictToUser(destination.file);
    if (destination.tellWhere)
        reportSaved(destination.file);
    // A file that cannot be opened fails the run even though it was saved.
    if (destination.open && !m_opener->open(destination.file)) {
        *error = CannotOpenText(destination.file);
        return false;
    }
    return true;
}

void ExportDialog::reportSaved(const QString &file) {
    // The first visible main window gets the note and the loop ends there. The dialog's own label
    // is used only when no main window is visible.
    for (QWidget *window : QApplication::topLevelWidgets()) {
        auto *main = qobject_cast<QMainWindow *>(window);
        if (!main || !main->isVisible())
            continue;
        // The main window's note field, between the version and the remaining time.
        if (auto *note = main->statusBar()->findChild<QLabel *>(QStringLiteral("statusNote")))
            SavedFileLinks::show(*note, file, *m_opener);
        else
            main->statusBar()->showMessage(SavedWhereText(file));
        return;
    }
    // Without a visible main window, the dialog's status label, hidden until now, shows the links.
    SavedFileLinks::show(*m_statusLabel, file, *m_opener);
    m_statusLabel->show();
}

void ExportDialog::choosePrinter() {
    // The printer text changes only when the setup dialog reports a change.
    if (m_printers.runSetup(this))
        m_selectedPrinter->setText(PrinterDescription(m_printers));
}

// The control is reparented into the options panel and enabled by the current target at once, so
// an option added after construction starts in the right state.
void ExportDialog::addOption(QWidget *control, TargetSet targets) {
    control->setParent(m_optionsPanel);
    m_options->addWidget(control);
    m_optionTargets.append({control, targets});
    control->setEnabled(Contains(targets, target()));
}

void ExportDialog::applyColours() {
    SetWidgetColours(this, WinColor(m_ctx.settings.Color1));
    SetWidgetColours(m_framePanel, WinColor(m_ctx.settings.Color2));
}

// Colours, printer name and option states are refreshed on every show, not only at construction.
void ExportDialog::showEvent(QShowEvent *event) {
    applyColours();
    m_selectedPrinter->setText(PrinterDescription(m_printers));
    updateTargetOptions();
    // A dialog without options of its own shows no empty options panel.
    m_optionsPanel->setVisible(!m_optionTargets.isEmpty());
    QDialog::showEvent(event);
}

void ExportDialog::closeEvent(QCloseEvent *event) {
    // Closing is ignored while a run is under way.
    if (m_running) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
    // m_onClose runs only after a close that was let through.
    if (m_onClose)
        m_onClose();
}
