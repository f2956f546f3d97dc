/*
 * Exercises the generic export dialog with a sample kind: two choice options, each enabled for a
 * different set of targets, and a writeTarget callback that records what it was asked for. The
 * fixture wires a message recorder and a fake printer into a context and builds the dialog in
 * SetUp. It then hands the sample a pointer to the dialog, so the callback can inspect and
 * re-press it mid-run. The tests cover which controls and captions each target enables, that a run
 * cannot start twice and reports a failure in a single box, and that the printer label changes
 * only after a confirmed setup.
 */
#include "export/gui/ExportDialog.h"
#include "app/AppContext.h"
#include "support/FakePrinter.h"
#include "support/MessageRecorder.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Two options and a run that only records what it was asked for.
struct SampleExport {
    // Set only after the dialog is constructed, since the kind, and with it the callback, must
    // exist first.
    ExportDialog *dialog = nullptr;
    QList<ExportTarget> runs;
    bool busyDuringRun = false;
    QString failWith;
};

ExportKind SampleKind(SampleExport &sample) {
    ExportKind kind;
    kind.objectName = QStringLiteral("frmSample");
    kind.caption = QStringLiteral("Minta exportálása");
    // cbFekvo is enabled only for the printer; cbSorszam is enabled for every target except the
    // spreadsheet.
    kind.options = {
        ExportOption::choice(QStringLiteral("cbFekvo"),
                             {QStringLiteral("Fekvő"), QStringLiteral("Álló")}, 0,
                             TargetBit(ExportTarget::Printer)),
        ExportOption::choice(QStringLiteral("cbSorszam"),
                             {QStringLiteral("Sorszám"), QStringLiteral("Nélküle")}, 0,
                             AllTargets & ~TargetBit(ExportTarget::Spreadsheet)),
    };
    // Captures the sample by reference. The fixture declares the sample before the dialog, so the
    // dialog is destroyed first and the reference outlives it.
    kind.writeTarget = [&sample](const ExportRun &run, QString *error) {
        sample.runs.append(run.target);
        // Records, while inside the run, whether the dialog reports running and has disabled its
        // run button.
        sample.busyDuringRun =
            sample.dialog->isRunning() && !sample.dialog->runButton()->isEnabled();
        sample.dialog->runExport(); // a second press while running does nothing
        // A non-empty failWith makes the run fail with that text as its error.
        if (!sample.failWith.isEmpty()) {
            *error = sample.failWith;
            return false;
        }
        return true;
    };
    return kind;
}

struct DialogFixture : ::testing::Test {
    AppContext ctx;
    MessageRecorder recorder;
    QTemporaryDir dir;
    // Built from dir, which is declared above it and so is constructed first.
    FakePrinter printer{dir.path() + QStringLiteral("/print.pdf")};
    SampleExport sample;
    std::unique_ptr<ExportDialog> dialog;
    void SetUp() override {
        ctx.messages.setBackend(&recorder);
        dialog = std::make_unique<ExportDialog>(ctx, printer, SampleKind(sample));
        sample.dialog = dialog.get();
    }
};

} // namespace

TEST_F(DialogFixture, TargetsEnableExactlyTheirControlsAndCaptions) {
    EXPECT_EQ(dialog->target(), ExportTarget::Printer); // the design-time choice
    struct Case {
        ExportTarget target;
        bool fekvo, sorszam, printerLine, afterTransfer;
        const char *caption;
    } cases[] = {
        {ExportTarget::Spreadsheet, false, false, false, true,
         "Munkára! Adatok átvitele MS Excel-be!"},
        {ExportTarget::WordProcessor, false, true, false, true,
         "Munkára! Adatok átvitele MS Word-be!"},
        {ExportTarget::Printer, true, true, true, false, "Munkára! Adatok átvitele nyomtatóra!"},
        {ExportTarget::TextFile, false, true, false, false,
         "Munkára! Adatok átvitele TXT file-ba!"},
        {ExportTarget::PdfFile, false, true, false, false, "Munkára! Adatok átvitele PDF file-ba!"},
    };
    for (const Case &c : cases) {
        // The chooser's item order follows the ExportTarget order, so the enum value doubles as
        // the index.
        dialog->targetChooser()->setCurrentIndex(static_cast<int>(c.target));
        EXPECT_EQ(dialog->choice(QStringLiteral("cbFekvo"))->isEnabled(), c.fekvo) << c.caption;
        EXPECT_EQ(dialog->choice(QStringLiteral("cbSorszam"))->isEnabled(), c.sorszam) << c.caption;
        EXPECT_EQ(dialog->printerSetupButton()->isEnabled(), c.printerLine) << c.caption;
        EXPECT_EQ(dialog->printerLabel()->isEnabled(), c.printerLine) << c.caption;
        EXPECT_EQ(dialog->afterTransferChooser()->isEnabled(), c.afterTransfer) << c.caption;
        EXPECT_EQ(dialog->runButton()->text(), QString::fromUtf8(c.caption));
        EXPECT_FALSE(dialog->runButton()->icon().isNull());
    }
    EXPECT_EQ(dialog->targetChooser()->itemText(4), QStringLiteral("Exportálás Adobe PDF file-ba"));
    EXPECT_EQ(dialog->afterTransfer(), exporttarget::AfterTransfer::Save);
}

TEST_F(DialogFixture, RunsOnceAtATimeAndReportsAFailureInOneBox) {
    dialog->setTarget(ExportTarget::TextFile);
    dialog->runExport();
    // One recorded run despite the callback's second press.
    EXPECT_EQ(sample.runs, QList<ExportTarget>{ExportTarget::TextFile});
    EXPECT_TRUE(sample.busyDuringRun);
    // The button is enabled again once the run ends.
    EXPECT_TRUE(dialog->runButton()->isEnabled());
    EXPECT_TRUE(recorder.boxes.isEmpty());

    sample.failWith = QStringLiteral("A szövegfájl nem hozható létre: /x/y.txt");
    dialog->runExport();
    // A failed run shows exactly one error box, holding the callback's error text, and leaves the
    // dialog not running.
    ASSERT_EQ(recorder.boxes.size(), 1);
    EXPECT_EQ(recorder.boxes[0].icon, MessageBackend::Icon::Error);
    EXPECT_EQ(recorder.boxes[0].text, sample.failWith);
    EXPECT_FALSE(dialog->isRunning());
}

TEST_F(DialogFixture, PrinterLineFollowsAConfirmedSetUpOnly) {
    dialog->show();
    const QString before = dialog->selectedPrinterLabel()->text();
    EXPECT_TRUE(before.contains(QStringLiteral("(álló lap, A4=210mm X 297mm)")))
        << before.toStdString();
    // A cancelled setup leaves the label as it was.
    printer.confirm = false;
    dialog->choosePrinter();
    EXPECT_EQ(dialog->selectedPrinterLabel()->text(), before);
    printer.confirm = true;
    dialog->choosePrinter();
    EXPECT_TRUE(dialog->selectedPrinterLabel()->text().contains(
        QStringLiteral("(fekvő lap, A4=297mm X 210mm)")))
        << dialog->selectedPrinterLabel()->text().toStdString();
    // Both attempts opened the setup, confirmed or not.
    EXPECT_EQ(printer.setups, 2);
    bool closed = false;
    // close() must run the callback registered with setOnClose.
    dialog->setOnClose([&] { closed = true; });
    dialog->close();
    EXPECT_TRUE(closed);
}
