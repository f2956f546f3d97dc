#include "export/gui/ExportDialog.h"

#include "base/gui/WidgetColours.h"
#include "export/gui/PrinterSeam.h"
#include "export/office/DocumentOpener.h"
#include "export/office/OfficeDocuments.h"
#include "export/office/SpreadsheetDocument.h"
#include "export/office/WordDocument.h"
#include "platform/Platform.h"
#include "service/gui/RunWhenIdle.h"
#include "service/loaders/ServiceContext.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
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
    font.setPixelSize(qstrlen(look.mark) > 1 ? 7 : 12);
    painter.setFont(font);
    painter.drawText(QRect(0, 0, 20, 20), Qt::AlignCenter, QString::fromLatin1(look.mark));
    painter.end();
    return QIcon(pixmap);
}

SystemDocumentOpener &SystemOpener() {
    static SystemDocumentOpener opener;
    return opener;
}

QFrame *WhitePanel(QWidget *parent) {
    auto *panel = new QFrame(parent);
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    SetWidgetColours(panel, Qt::white);
    return panel;
}

} // namespace

ExportDialog::ExportDialog(ServiceContext &ctx, PrinterSeam &printers, const QString &objectName,
                           const QString &caption, QWidget *parent)
    : QDialog(parent), m_ctx(ctx), m_printers(printers), m_opener(&SystemOpener()) {
    setObjectName(objectName);
    setWindowTitle(caption);
    setModal(true);

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(6, 6, 6, 6);
    Panel1 = new QFrame(this);
    Panel1->setFrameShape(QFrame::StyledPanel);
    outer->addWidget(Panel1);
    auto *column = new QVBoxLayout(Panel1);

    Panel2 = WhitePanel(Panel1);
    auto *targetBox = new QVBoxLayout(Panel2);
    Label12 = new QLabel(QStringLiteral("Exportálási cél kiválasztása:"), Panel2);
    cbExportCel = new QComboBox(Panel2);
    cbExportCel->setObjectName(QStringLiteral("cbExportCel"));
    for (int i = 0; i < ExportTargetCount; ++i) {
        const ExportTarget each = static_cast<ExportTarget>(i);
        cbExportCel->addItem(TargetGlyph(each), exporttarget::ItemText(each));
    }
    cbExportCel->setCurrentIndex(static_cast<int>(ExportTarget::Printer));
    targetBox->addWidget(Label12);
    targetBox->addWidget(cbExportCel);

    auto *printerRow = new QHBoxLayout;
    Label9 = new QLabel(QStringLiteral("Kiválasztott nyomtató: "), Panel2);
    stSelPrinter = new QLabel(Panel2);
    stSelPrinter->setObjectName(QStringLiteral("stSelPrinter"));
    stSelPrinter->setFrameShape(QFrame::Panel);
    stSelPrinter->setFrameShadow(QFrame::Sunken);
    stSelPrinter->setMinimumWidth(300);
    sbNyomtato = new QToolButton(Panel2);
    sbNyomtato->setObjectName(QStringLiteral("sbNyomtato"));
    sbNyomtato->setText(QStringLiteral("..."));
    sbNyomtato->setToolTip(QStringLiteral("Nyomtató beállítása"));
    printerRow->addWidget(Label9);
    printerRow->addWidget(stSelPrinter, 1);
    printerRow->addWidget(sbNyomtato);
    targetBox->addLayout(printerRow);

    auto *afterRow = new QHBoxLayout;
    Label1 = new QLabel(QStringLiteral("Átvitel után "), Panel2);
    cbMent = new QComboBox(Panel2);
    cbMent->setObjectName(QStringLiteral("cbMent"));
    for (int i = 0; i < 3; ++i)
        cbMent->addItem(
            exporttarget::AfterTransferText(static_cast<exporttarget::AfterTransfer>(i)));
    cbMent->setCurrentIndex(static_cast<int>(exporttarget::AfterTransfer::Save));
    afterRow->addWidget(Label1);
    afterRow->addWidget(cbMent, 1);
    targetBox->addLayout(afterRow);
    column->addWidget(Panel2);

    Panel3 = WhitePanel(Panel1);
    m_options = new QVBoxLayout(Panel3);
    column->addWidget(Panel3);

    auto *buttons = new QHBoxLayout;
    BitBtn6 = new QPushButton(QStringLiteral("Munkára!"), Panel1);
    BitBtn6->setObjectName(QStringLiteral("BitBtn6"));
    btnOK = new QPushButton(QStringLiteral("&Ablak bezárása"), Panel1);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    buttons->addWidget(BitBtn6, 1);
    buttons->addWidget(btnOK);
    column->addLayout(buttons);
    stStatus = new QLabel(Panel1);
    stStatus->setObjectName(QStringLiteral("stStatus"));
    stStatus->setWordWrap(true);
    stStatus->hide();
    column->addWidget(stStatus);

    connect(cbExportCel, &QComboBox::currentIndexChanged, this, [this] { UpdateTargetOptions(); });
    connect(sbNyomtato, &QToolButton::clicked, this, [this] { ChoosePrinter(); });
    // A click handled while the keep-alive's request runs would find the runner refusing the
    // export's own requests (the weeks, the groups) and export what happens to be shown.
    connect(BitBtn6, &QPushButton::clicked, this,
            [this] { RunWhenIdle(this, m_ctx.runner, [this] { RunExport(); }); });
    connect(btnOK, &QPushButton::clicked, this, &QDialog::close);

    applyColours();
    UpdateTargetOptions();
}

ExportDialog::~ExportDialog() = default;

ExportTarget ExportDialog::target() const {
    const int index = cbExportCel->currentIndex();
    if (index == static_cast<int>(ExportTarget::Calendar) && cbExportCel->count() > index)
        return ExportTarget::Calendar;
    return exporttarget::FromIndex(index);
}

void ExportDialog::addCalendarTarget() {
    cbExportCel->addItem(TargetGlyph(ExportTarget::Calendar),
                         exporttarget::ItemText(ExportTarget::Calendar));
}

void ExportDialog::setTarget(ExportTarget target) {
    cbExportCel->setCurrentIndex(static_cast<int>(target));
    UpdateTargetOptions();
}

exporttarget::AfterTransfer ExportDialog::afterTransfer() const {
    return static_cast<exporttarget::AfterTransfer>(std::clamp(cbMent->currentIndex(), 0, 2));
}

void ExportDialog::UpdateTargetOptions() {
    const ExportTarget chosen = target();
    for (const auto &[control, targets] : m_optionTargets)
        control->setEnabled(Contains(targets, chosen));
    const bool printer = m_printerAlwaysEnabled || chosen == ExportTarget::Printer;
    Label9->setEnabled(printer);
    sbNyomtato->setEnabled(printer);
    const bool document =
        chosen == ExportTarget::Spreadsheet || chosen == ExportTarget::WordProcessor;
    Label1->setEnabled(document);
    cbMent->setEnabled(document);
    BitBtn6->setText(exporttarget::RunCaption(chosen));
    BitBtn6->setIcon(TargetGlyph(chosen));
    targetOptionsUpdated();
}

void ExportDialog::RunExport() {
    if (m_running)
        return;
    m_running = true;
    BitBtn6->setEnabled(false);
    const ExportTarget chosen = target();
    QString error;
    m_ctx.runner.ShowBusy(QString(), exporttarget::BusyMessage(chosen));
    const bool office =
        (chosen == ExportTarget::Spreadsheet || chosen == ExportTarget::WordProcessor) &&
        suppliesOffice(chosen);
    const bool done = office ? runOfficeTarget(chosen, &error) : runTarget(chosen, &error);
    m_ctx.runner.HideBusy();
    BitBtn6->setEnabled(true);
    m_running = false;
    if (!done && !error.isEmpty())
        m_ctx.messages.ShowError(QString(), error);
}

bool ExportDialog::fillSpreadsheet(SpreadsheetDocument & /*excel*/, QString * /*error*/) {
    return false;
}

bool ExportDialog::fillDocument(WordDocument & /*word*/, QString * /*error*/) {
    return false;
}

QString ExportDialog::officeFileName() const {
    return m_ctx.session.userFullName;
}

bool ExportDialog::runOfficeTarget(ExportTarget target, QString *error) {
    const OfficeDestination destination =
        DestinationFor(afterTransfer(), m_ctx.folders, target, officeFilePrefix(), officeFileName(),
                       QDateTime::currentDateTime());
    if (target == ExportTarget::Spreadsheet) {
        SpreadsheetDocument excel;
        if (!fillSpreadsheet(excel, error) ||
            !FinishSpreadsheet(excel, destination.file, m_ctx.folders.tempFolder, error))
            return false;
    } else {
        WordDocument word;
        if (!fillDocument(word, error) ||
            !FinishWordProcessor(word, destination.file, officeTitle(), error))
            return false;
    }
    if (destination.privateFile)
        platform::restrictToUser(destination.file);
    if (destination.tellWhere)
        reportStatus(SavedWhereText(destination.file));
    if (destination.open && !m_opener->open(destination.file)) {
        *error = CannotOpenText(destination.file);
        return false;
    }
    return true;
}

void ExportDialog::reportStatus(const QString &text) {
    for (QWidget *window : QApplication::topLevelWidgets()) {
        auto *main = qobject_cast<QMainWindow *>(window);
        if (!main || !main->isVisible())
            continue;
        // The main window's note field, between the version and the remaining time.
        if (auto *note = main->statusBar()->findChild<QLabel *>(QStringLiteral("statusNote")))
            note->setText(text);
        else
            main->statusBar()->showMessage(text);
        return;
    }
    stStatus->setText(text);
    stStatus->show();
}

void ExportDialog::ChoosePrinter() {
    if (m_printers.runSetup(this))
        stSelPrinter->setText(PrinterDescription(m_printers));
}

void ExportDialog::addOption(QWidget *control, TargetSet targets) {
    control->setParent(Panel3);
    m_options->addWidget(control);
    m_optionTargets.append({control, targets});
    control->setEnabled(Contains(targets, target()));
}

QComboBox *ExportDialog::addChoice(const QString &name, const QStringList &items, int chosen,
                                   TargetSet targets) {
    auto *choice = new QComboBox(Panel3);
    choice->setObjectName(name);
    choice->addItems(items);
    choice->setCurrentIndex(chosen);
    addOption(choice, targets);
    return choice;
}

void ExportDialog::hideAfterTransfer() {
    Label1->hide();
    cbMent->hide();
}

void ExportDialog::applyColours() {
    SetWidgetColours(this, WinColor(m_ctx.settings.Color1));
    SetWidgetColours(Panel1, WinColor(m_ctx.settings.Color2));
}

void ExportDialog::showEvent(QShowEvent *event) {
    applyColours();
    stSelPrinter->setText(PrinterDescription(m_printers));
    UpdateTargetOptions();
    // A dialog without options of its own shows no empty options panel.
    Panel3->setVisible(!m_optionTargets.isEmpty());
    QDialog::showEvent(event);
}

void ExportDialog::closeEvent(QCloseEvent *event) {
    if (m_running) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
    if (m_onClose)
        m_onClose();
}
