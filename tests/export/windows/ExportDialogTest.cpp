#include "export/gui/ExportDialog.h"
#include "app/AppContext.h"
#include "export/windows/FakePrinter.h"
#include "support/MessageRecorder.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

class SampleDialog : public ExportDialog {
public:
    SampleDialog(ServiceContext &ctx, PrinterSeam &printers)
        : ExportDialog(ctx, printers, QStringLiteral("frmSample"),
                       QStringLiteral("Minta exportálása")) {
        cbFekvo =
            addChoice(QStringLiteral("cbFekvo"), {QStringLiteral("Fekvő"), QStringLiteral("Álló")},
                      0, TargetBit(ExportTarget::Printer));
        cbSorszam = addChoice(QStringLiteral("cbSorszam"),
                              {QStringLiteral("Sorszám"), QStringLiteral("Nélküle")}, 0,
                              AllTargets & ~TargetBit(ExportTarget::Spreadsheet));
    }
    QComboBox *cbFekvo;
    QComboBox *cbSorszam;
    QList<ExportTarget> runs;
    bool busyDuringRun = false;
    QString failWith;

protected:
    bool runTarget(ExportTarget target, QString *error) override {
        runs.append(target);
        busyDuringRun = isRunning() && !BitBtn6->isEnabled();
        RunExport(); // a second press while running does nothing
        if (!failWith.isEmpty()) {
            *error = failWith;
            return false;
        }
        return true;
    }
};

struct DialogFixture : ::testing::Test {
    AppContext ctx;
    MessageRecorder recorder;
    QTemporaryDir dir;
    FakePrinter printer{dir.path() + QStringLiteral("/print.pdf")};
    std::unique_ptr<SampleDialog> dialog;
    void SetUp() override {
        ctx.messages.setBackend(&recorder);
        dialog = std::make_unique<SampleDialog>(ctx, printer);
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
        dialog->cbExportCel->setCurrentIndex(static_cast<int>(c.target));
        EXPECT_EQ(dialog->cbFekvo->isEnabled(), c.fekvo) << c.caption;
        EXPECT_EQ(dialog->cbSorszam->isEnabled(), c.sorszam) << c.caption;
        EXPECT_EQ(dialog->sbNyomtato->isEnabled(), c.printerLine) << c.caption;
        EXPECT_EQ(dialog->Label9->isEnabled(), c.printerLine) << c.caption;
        EXPECT_EQ(dialog->cbMent->isEnabled(), c.afterTransfer) << c.caption;
        EXPECT_EQ(dialog->BitBtn6->text(), QString::fromUtf8(c.caption));
        EXPECT_FALSE(dialog->BitBtn6->icon().isNull());
    }
    EXPECT_EQ(dialog->cbExportCel->itemText(4), QStringLiteral("Exportálás Adobe PDF file-ba"));
    EXPECT_EQ(dialog->afterTransfer(), exporttarget::AfterTransfer::Save);
}

TEST_F(DialogFixture, RunsOnceAtATimeAndReportsAFailureInOneBox) {
    dialog->setTarget(ExportTarget::TextFile);
    dialog->RunExport();
    EXPECT_EQ(dialog->runs, QList<ExportTarget>{ExportTarget::TextFile});
    EXPECT_TRUE(dialog->busyDuringRun);
    EXPECT_TRUE(dialog->BitBtn6->isEnabled());
    EXPECT_TRUE(recorder.boxes.isEmpty());

    dialog->failWith = QStringLiteral("A szövegfájl nem hozható létre: /x/y.txt");
    dialog->RunExport();
    ASSERT_EQ(recorder.boxes.size(), 1);
    EXPECT_EQ(recorder.boxes[0].icon, MessageBackend::Icon::Error);
    EXPECT_EQ(recorder.boxes[0].text, dialog->failWith);
    EXPECT_FALSE(dialog->isRunning());
}

TEST_F(DialogFixture, PrinterLineFollowsAConfirmedSetUpOnly) {
    dialog->show();
    const QString before = dialog->stSelPrinter->text();
    EXPECT_TRUE(before.contains(QStringLiteral("(álló lap, A4=210mm X 297mm)")))
        << before.toStdString();
    printer.confirm = false;
    dialog->ChoosePrinter();
    EXPECT_EQ(dialog->stSelPrinter->text(), before);
    printer.confirm = true;
    dialog->ChoosePrinter();
    EXPECT_TRUE(
        dialog->stSelPrinter->text().contains(QStringLiteral("(fekvő lap, A4=297mm X 210mm)")))
        << dialog->stSelPrinter->text().toStdString();
    EXPECT_EQ(printer.setups, 2);
    bool closed = false;
    dialog->setOnClose([&] { closed = true; });
    dialog->close();
    EXPECT_TRUE(closed);
}
