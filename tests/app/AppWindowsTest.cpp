/*
 * Exercises the settings, about and system information windows through an AppContext that Fixture
 * builds over a temporary folder. ScriptedDialogs stands in for modal display: showModal shows the
 * dialog, runs the test's script against its widgets, and rejects it if the script left it open,
 * so execute() reports whether the script accepted. RecordingEnvironment logs every page opened
 * and every download, and answers downloads with fixed text that the memo checks then look for.
 * Tests either call dialog methods directly or trigger the main window's menu actions after
 * InstallAppWindows, and then compare the AppContext settings and the recorded pages, downloads
 * and message boxes.
 */
#include "app/gui/AppWindows.h"
#include "app/AppContext.h"
#include "app/gui/AboutDialog.h"
#include "app/gui/MainWindow.h"
#include "app/gui/SettingsDialog.h"
#include "app/gui/SystemInfoDialog.h"
#include "base/gui/DialogSeam.h"
#include "base/gui/QtDialogs.h"
#include "support/MessageRecorder.h"
#include "support/Utf8Text.h"
#include "update/UpdateCheck.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Shows a dialog, lets the test work on it as a person would, and closes it as the script says.
struct ScriptedDialogs : DialogSeam {
    // Runs while the dialog is shown, and is the only chance a test has to act on it; an empty
    // script leaves the dialog to be rejected.
    std::function<void(QDialog &)> script;
    // Returned unchanged from every chooseColor call; left unset, the colour chooser gives no
    // colour.
    std::optional<QColor> colour;
    // The custom list passed to the latest chooseColor call, kept so tests can count and index it.
    QList<QColor> offeredCustom;
    std::optional<QFont> chooseFont(const QFont &, QWidget *) override { return std::nullopt; }
    std::optional<QColor> chooseColor(const QColor &, const QList<QColor> &custom,
                                      QWidget *) override {
        offeredCustom = custom;
        return colour;
    }
    // A script that neither accepts nor rejects ends as Cancel, because a dialog still visible
    // afterwards is rejected.
    void showModal(QDialog &dialog) override {
        dialog.show();
        if (script)
            script(dialog);
        if (dialog.isVisible())
            dialog.reject();
    }
};

// Never reports Shift as held, and starts no program.
struct RecordingEnvironment : UpdateEnvironment {
    QStringList pages;
    QStringList downloads;
    bool shiftDown() override { return false; }
    void openPage(const QString &url) override { pages << url; }
    std::optional<QString> download(const QString &url) override {
        downloads << url;
        if (url.endsWith(L("szamlalo.txt")))
            return L("1234");
        return L("1.21.08.22\r\n");
    }
    void startProgram(const QString &, const QString &) override {}
};

// Each folder ends in a slash under its own temporary directory, and message boxes go to rec so
// tests can count them.
struct Fixture {
    QTemporaryDir dir;
    MessageRecorder rec;
    AppContext ctx;
    RecordingEnvironment env;
    ScriptedDialogs dialogs;
    Fixture() {
        ctx.messages.setBackend(&rec);
        ctx.folders.exeFolder = dir.path() + L("/exe/");
        ctx.folders.tempFolder = dir.path() + L("/tmp/");
        ctx.folders.dataFolder = dir.path() + L("/data/");
        ctx.site.updateHost = L("http://frissites.example");
        ctx.updates = &env;
        // Runs only after all three folders are set, since it creates them from those paths.
        CreateDataFolders(ctx.folders);
    }
};

// The window background as the palette holds it, compared against WinColor of the stored settings
// value.
QColor background(QWidget *w) {
    return w->palette().color(QPalette::Window);
}

} // namespace

TEST(SettingsDialog, ShowsTheSettingsAndTakesThemOverOnlyOnOk) {
    Fixture f;
    f.ctx.settings.namesList = {L("Kovács Katalin <kovacs.katalin>"), L("szabo.bence")};
    f.ctx.settings.EmExit = 90;
    f.ctx.settings.Update = true;
    f.ctx.settings.UpdateView = false;
    MainWindow main(f.ctx, {});
    SettingsDialog setup(f.ctx, f.dialogs, &main);

    // The first run edits switches, time, colours and the grid, then cancels, so none of it may
    // reach the settings.
    f.dialogs.script = [&](QDialog &) {
        EXPECT_EQ(setup.windowTitle(), L("Beállítások"));
        EXPECT_EQ(setup.pages()->count(), 4);
        EXPECT_EQ(setup.pages()->tabText(2), L("OM <-> Név"));
        EXPECT_EQ(setup.pages()->currentIndex(), 0);
        EXPECT_EQ(setup.dataFolderField()->text(), f.ctx.folders.dataFolder);
        EXPECT_EQ(setup.programFolderField()->text(), f.ctx.folders.exeFolder);
        EXPECT_EQ(setup.emergencySeconds()->value(), 90);
        EXPECT_EQ(setup.emergencySeconds()->minimum(), 30);
        EXPECT_EQ(setup.emergencySeconds()->maximum(), 180);
        EXPECT_TRUE(setup.updateAtCloseCheck()->isChecked());
        EXPECT_FALSE(setup.showUpdateSiteCheck()->isChecked());
        ASSERT_EQ(setup.namesGrid()->rowCount(), 2);
        EXPECT_EQ(setup.namesGrid()->horizontalHeaderItem(1)->text(), L("Azonosító (OM)"));
        EXPECT_EQ(setup.namesGrid()->item(0, 0)->text(), L("Kovács Katalin"));
        EXPECT_EQ(setup.namesGrid()->item(0, 1)->text(), L("kovacs.katalin"));
        EXPECT_EQ(setup.namesGrid()->item(1, 0)->text(), QString());
        EXPECT_EQ(setup.namesGrid()->item(1, 1)->text(), L("szabo.bence"));
        // Edits, then Cancel.
        setup.updateAtCloseCheck()->setChecked(false);
        setup.emergencySeconds()->setValue(150);
        setup.restoreDefaultColours();
        setup.addNameRow();
        setup.reject();
    };
    f.ctx.settings.Color1 = 0x00112233;
    f.ctx.settings.Color2 = 0x00445566;
    EXPECT_FALSE(setup.execute());
    EXPECT_TRUE(f.ctx.settings.Update);
    EXPECT_EQ(f.ctx.settings.EmExit, 90);
    EXPECT_EQ(f.ctx.settings.Color1, 0x00112233u);
    EXPECT_EQ(f.ctx.settings.Color2, 0x00445566u);
    EXPECT_EQ(f.ctx.settings.namesList.size(), 2);

    // Untouched and saved: the colours and the names stay as they were.
    f.dialogs.script = [&](QDialog &) {
        // The grid is filled again from the list: the row added last time is gone.
        EXPECT_EQ(setup.namesGrid()->rowCount(), 2);
        EXPECT_EQ(background(&setup), WinColor(0x00112233));
        EXPECT_EQ(background(setup.panel()), WinColor(0x00445566));
        setup.accept();
    };
    EXPECT_TRUE(setup.execute());
    EXPECT_EQ(f.ctx.settings.Color1, 0x00112233u);
    EXPECT_EQ(f.ctx.settings.Color2, 0x00445566u);
    // Rows are saved as name followed by the identifier in angle brackets; the row with an empty
    // name becomes " <szabo.bence>" and is stored ahead of the Kovács entry.
    EXPECT_EQ(f.ctx.settings.namesList,
              QStringList({L(" <szabo.bence>"), L("Kovács Katalin <kovacs.katalin>")}));

    // Edits saved: switches, time, colours and names; an empty row adds nothing.
    f.dialogs.colour = QColor(0x10, 0x20, 0x30);
    f.dialogs.script = [&](QDialog &) {
        setup.updateAtCloseCheck()->setChecked(false);
        setup.showUpdateSiteCheck()->setChecked(true);
        setup.startLoginCheck()->setChecked(false);
        setup.emergencySeconds()->setValue(150);
        // The chosen background is overwritten by restoreDefaultColours, so Color1 ends at its
        // default 0x00225B1E while the panel keeps the chosen colour.
        setup.chooseBackground();
        setup.restoreDefaultColours();
        setup.choosePanelColour();
        setup.addNameRow();
        setup.addNameRow();
        // After two added rows the grid has four; only row 3 is filled, and the empty row 2 adds
        // nothing to the list.
        setup.namesGrid()->setItem(3, 0, new QTableWidgetItem(L("Nagy Péter")));
        setup.namesGrid()->setItem(3, 1, new QTableWidgetItem(L("nagy.peter")));
        // Row 0 is " <szabo.bence>" here, because the grid was refilled in the saved order, so
        // deleting it leaves Kovács and Nagy.
        setup.namesGrid()->setCurrentCell(0, 1);
        setup.deleteNameRow();
        setup.accept();
    };
    EXPECT_TRUE(setup.execute());
    EXPECT_FALSE(f.ctx.settings.Update);
    EXPECT_TRUE(f.ctx.settings.UpdateView);
    EXPECT_FALSE(f.ctx.settings.StartLogin);
    EXPECT_EQ(f.ctx.settings.EmExit, 150);
    EXPECT_EQ(f.ctx.settings.Color1, 0x00225B1Eu);
    EXPECT_EQ(f.ctx.settings.Color2, 0x00302010u);
    // chooseColor is offered all 20 of the dialog's custom colours; index 17 is checked by value.
    EXPECT_EQ(f.dialogs.offeredCustom.size(), 20);
    EXPECT_EQ(f.dialogs.offeredCustom.at(17), WinColor(0xF0CAA6));
    EXPECT_EQ(f.ctx.settings.namesList,
              QStringList({L("Kovács Katalin <kovacs.katalin>"), L("Nagy Péter <nagy.peter>")}));
}

// Qt's colour dialog holds 16 custom colours; every one of the settings' colours must still be
// on its face, in its standard grid or in a custom slot.
TEST(SettingsDialog, ColourDialogOffersEveryCustomColour) {
    Fixture f;
    SettingsDialog setup(f.ctx, f.dialogs, nullptr);
    f.dialogs.script = [&](QDialog &) { setup.chooseBackground(); };
    setup.execute();
    ASSERT_EQ(f.dialogs.offeredCustom.size(), SettingsDialog::customColours.size());
    // Loads the offered list into Qt's own custom slots, so the real QColorDialog's state can be
    // checked below.
    QtDialogs::offerCustomColours(f.dialogs.offeredCustom);
    QList<QColor> onFace;
    // Qt's colour dialog has a fixed grid of 48 standard colours.
    for (int i = 0; i < 48; ++i)
        onFace.append(QColorDialog::standardColor(i));
    QList<QColor> inSlots;
    for (int i = 0; i < QColorDialog::customCount(); ++i)
        inSlots.append(QColorDialog::customColor(i));
    QList<QColor> notStandard;
    for (const quint32 value : SettingsDialog::customColours) {
        const QColor colour = WinColor(value);
        EXPECT_TRUE(onFace.contains(colour) || inSlots.contains(colour))
            << colour.name().toStdString();
        if (!onFace.contains(colour))
            notStandard.append(colour);
    }
    // Those the grid lacks fill the slots in the settings' order.
    EXPECT_EQ(inSlots.mid(0, notStandard.size()), notStandard);
}

// The emergency stop's explanation keeps its two lines: each fits the label's width in the
// label's font, so none wraps a word onto a line of its own.
TEST(SettingsDialog, EmergencyStopTextKeepsItsTwoLines) {
    Fixture f;
    SettingsDialog setup(f.ctx, f.dialogs, nullptr);
    QLabel *text = nullptr;
    for (QLabel *label : setup.findChildren<QLabel *>())
        if (label->text().startsWith(L("Ennyi másodperc után")))
            text = label;
    ASSERT_NE(text, nullptr);
    const QStringList lines = text->text().split(QLatin1Char('\n'));
    // The line break in the label text is part of the text itself, and each half is measured on
    // its own below.
    ASSERT_EQ(lines, QStringList({L("Ennyi másodperc után, ha nincs komunikáció, akkor "),
                                  L("leállítja a várakozást hibával. Érték: 30 ... 180 mp")}));
    const QFontMetrics metrics(text->font());
    for (const QString &line : lines)
        EXPECT_LE(metrics.horizontalAdvance(line.trimmed()), text->contentsRect().width())
            << line.toStdString();
    // Room for at least two lines, so the second line is not cut off.
    EXPECT_GE(text->height(), 2 * metrics.lineSpacing());
    // Beside the spin box, inside its group.
    const QWidget *group = text->parentWidget();
    EXPECT_TRUE(group->rect().contains(text->geometry()));
    EXPECT_FALSE(text->geometry().intersects(setup.emergencySeconds()->geometry()));
    EXPECT_GE(setup.emergencySeconds()->width(), setup.emergencySeconds()->sizeHint().width());
}

TEST(SettingsDialog, MenuCommandRecolorsTheMainWindowAtOnce) {
    Fixture f;
    MainWindow main(f.ctx, {});
    // Wires the menu actions to dialogs shown through f.dialogs, so the script below receives the
    // real SettingsDialog.
    InstallAppWindows(f.ctx, main, f.dialogs);
    f.dialogs.colour = QColor(0xAA, 0xBB, 0xCC);
    f.dialogs.script = [](QDialog &dialog) {
        auto &setup = static_cast<SettingsDialog &>(dialog);
        setup.chooseBackground();
        setup.accept();
    };
    main.action(L("mnSetup"))->trigger();
    // 0xAA, 0xBB, 0xCC is stored as 0x00CCBBAA, and the central widget must show it without a
    // restart.
    EXPECT_EQ(f.ctx.settings.Color1, 0x00CCBBAAu);
    EXPECT_EQ(background(main.centralWidget()), QColor(0xAA, 0xBB, 0xCC));
}

TEST(AboutWindow, VersionLabelOpensTheUpdatePage) {
    Fixture f;
    MainWindow main(f.ctx, {});
    InstallAppWindows(f.ctx, main, f.dialogs);
    f.dialogs.script = [&](QDialog &dialog) {
        auto &about = static_cast<AboutDialog &>(dialog);
        EXPECT_EQ(about.windowTitle(), L("Névjegy"));
        EXPECT_EQ(about.size(), QSize(520, 402));
        EXPECT_EQ(about.title()->text(), L("Zenobit"));
        EXPECT_EQ(about.versionLink()->text(), L("v1.21.08.22"));
        EXPECT_EQ(about.versionLink()->toolTip(), L("Kattintson ide!"));
        EXPECT_FALSE(about.logo()->pixmap().isNull());
        EXPECT_TRUE(about.information()->toPlainText().contains(
            L("A Zenobit program az E-Kréta rendszer nem hivatalos kiegészítő programja.")));
        EXPECT_TRUE(about.information()->toPlainText().contains(L("változtatást nem végez!")));
        EXPECT_EQ(background(&about), WinColor(f.ctx.settings.Color1));
        // Clicking the version opens the update page with the version as the v parameter, recorded
        // in f.env.pages.
        QTest::mouseClick(about.versionLink(), Qt::LeftButton);
        about.accept();
    };
    main.action(L("mnSugoNevjegy"))->trigger();
    EXPECT_EQ(f.env.pages,
              QStringList{L("http://frissites.example/update/zenobit/index.php?v=1.21.08.22")});

    // The update server command opens one more page, and the update information command shows one
    // message box.
    main.action(L("mnSugoFrissitesSzerver"))->trigger();
    EXPECT_EQ(f.env.pages.size(), 2);
    main.action(L("mnSugoFrissitesInfo"))->trigger();
    ASSERT_EQ(f.rec.boxes.size(), 1);
    EXPECT_EQ(f.rec.boxes[0].caption, L("Frissítési információ"));
}

TEST(SystemInformationWindow, FieldsMemoAndTheDiagnosticBlock) {
    Fixture f;
    f.ctx.session.loginName = L("kovacs.katalin");
    f.ctx.session.loginPassword = L("Titkos\"Jelszó");
    MainWindow main(f.ctx, {});
    SystemInfoDialog window(f.ctx, &main);
    platform::SystemInfo info;
    info.family = L("Linux");
    info.name = L("Debian GNU/Linux 12 (bookworm)");
    info.version = L("12");
    info.release = L("bookworm");
    info.build = L("6.1.0-18-amd64");
    info.cpu = L("Intel(R) Xeon(R)");
    info.cpuIdentifier = L("x86_64 Family 6 Model 85 Stepping 7");
    info.memory = L("7976Mb , 25% használatban");
    info.systemFolder = L("/usr/");
    bool keys = false;
    // The key check is captured by reference, so changing keys before the next fill() switches the
    // diagnostic block on or off.
    window.setSources([info] { return info; }, [&keys] { return keys; });

    window.fill();
    EXPECT_EQ(window.windowTitle(), L("Operációs rendszer adatai"));
    EXPECT_EQ(window.familyField()->text(), L("Linux"));
    EXPECT_EQ(window.nameField()->text(), L("Debian GNU/Linux 12 (bookworm)"));
    EXPECT_EQ(window.buildField()->text(), L("6.1.0-18-amd64"));
    EXPECT_EQ(window.cpuIdentifierField()->text(), L("x86_64 Family 6 Model 85 Stepping 7"));
    EXPECT_EQ(window.memoryField()->text(), L("7976Mb , 25% használatban"));
    EXPECT_EQ(window.tempField()->text(), f.ctx.folders.tempFolder);
    const QStringList plain = window.notes()->toPlainText().split(L("\n"));
    ASSERT_EQ(plain.size(), 4);
    EXPECT_EQ(plain[2], L("\thttp://frissites.example/update/zenobit/"));
    // Without the keys the memo lists only the update address and downloads nothing.
    EXPECT_TRUE(f.env.downloads.isEmpty());

    keys = true;
    window.fill();
    const QString memo = window.notes()->toPlainText();
    // The password is shown only as asterisks; even its quote mark must not leak through.
    EXPECT_TRUE(memo.contains(L("\nBelépési adatok: kovacs.katalin / ********\n")));
    EXPECT_FALSE(memo.contains(L("Titkos")));
    EXPECT_TRUE(memo.contains(L("\nUpdate látogatók: 1234\n")));
    EXPECT_TRUE(memo.contains(L("\nAktuális verzió: 1.21.08.22\n")));
    // With the keys, fill() downloads the visitor counter and the published version, in that
    // order.
    EXPECT_EQ(f.env.downloads,
              QStringList({L("http://frissites.example/update/zenobit/szamlalo.txt"),
                           L("http://frissites.example/update/zenobit_update/freshet1.txt")}));
}

// Every line of the memo is seen without scrolling, the diagnostic block's too: the memo and
// the window grow to the text, and shrink again without the block.
TEST(SystemInformationWindow, MemoShowsEveryLine) {
    Fixture f;
    f.ctx.session.loginName = L("kovacs.katalin");
    SystemInfoDialog window(f.ctx, nullptr);
    bool keys = true;
    window.setSources([] { return platform::SystemInfo{}; }, [&keys] { return keys; });
    // Shows the window, checks that nothing scrolls and that the layout holds, then hides it and
    // returns its height so the two states can be compared.
    auto check = [&](const char *what) -> int {
        window.show();
        QApplication::processEvents();
        QPlainTextEdit *memo = window.notes();
        EXPECT_EQ(memo->verticalScrollBar()->maximum(), 0) << what;
        EXPECT_EQ(memo->horizontalScrollBar()->maximum(), 0) << what;
        EXPECT_GE(memo->viewport()->height(),
                  memo->document()->lineCount() * memo->fontMetrics().lineSpacing())
            << what;
        // The memo stays in its panel, above the close button, all in the window.
        const QWidget *panel = memo->parentWidget();
        EXPECT_TRUE(panel->rect().contains(memo->geometry())) << what;
        const QPushButton *close = window.findChild<QPushButton *>();
        if (!close) {
            ADD_FAILURE() << "no close button";
            return 0;
        }
        EXPECT_GT(close->y(), panel->geometry().bottom()) << what;
        EXPECT_TRUE(window.rect().contains(close->geometry())) << what;
        window.hide();
        return window.height();
    };
    const int withBlock = check("with the diagnostic block");
    // With the block the memo has more than 12 lines, so fitting it really needs the window to
    // grow.
    ASSERT_GT(window.notes()->document()->blockCount(), 12);
    keys = false;
    const int without = check("without it");
    EXPECT_LT(without, withBlock);
}

// Reads the machine the tests run on, and expects it to be Linux.
TEST(SystemInformationWindow, ReadsThisSystem) {
    const platform::SystemInfo info = platform::ReadSystemInfo();
    EXPECT_EQ(info.family, L("Linux"));
    EXPECT_FALSE(info.build.isEmpty());
    EXPECT_FALSE(info.name.isEmpty());
    EXPECT_TRUE(info.memory.endsWith(L("% használatban"))) << info.memory.toStdString();
}
