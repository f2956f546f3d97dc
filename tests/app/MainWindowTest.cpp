/*
 * Checks the state MainWindow builds on a MainFixture context. This covers the full menu tree with
 * captions, shortcuts, separators and hidden role menus, the title and version labels, the size
 * limits, and which menus the role switch changes. It also covers what the first activation does
 * with command-line arguments and an old data file, how closing saves settings before the close
 * steps run, and the message boxes from commands without work or missing manuals. The resize test
 * checks that the user panel and its fields keep fixed 15-pixel margins. menuTree and dumpMenu
 * flatten the menu bar into indented lines, so a whole layout compares as one string.
 */
#include "MainFixture.h"

#include "app/AppContext.h"
#include "app/gui/MainWindow.h"
#include "support/MessageRecorder.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Appends one line per action, adding two spaces of indent per submenu level. Separators become
// "---"; other actions become the caption plus " [shortcut]" in PortableText form, then " hidden"
// and " disabled" flags. For example: "  Kréta megnyitás [Alt+K] disabled".
void dumpMenu(const QMenu *menu, const QString &indent, QStringList &out) {
    for (QAction *a : menu->actions()) {
        if (a->isSeparator()) {
            out << indent + QStringLiteral("---");
            continue;
        }
        QString line = indent + a->text();
        if (!a->shortcut().isEmpty())
            line += QStringLiteral(" [") + a->shortcut().toString(QKeySequence::PortableText) +
                    QLatin1Char(']');
        if (!a->isVisible())
            line += QStringLiteral(" hidden");
        if (!a->isEnabled())
            line += QStringLiteral(" disabled");
        out << line;
        // Submenus are listed right under their own item, so the output reads as a tree.
        if (a->menu())
            dumpMenu(a->menu(), indent + QStringLiteral("  "), out);
    }
}

// Top-level menus are written without indent, with only one flag each; their items follow through
// dumpMenu.
QStringList menuTree(MainWindow &w) {
    QStringList out;
    for (QAction *a : w.menuBar()->actions()) {
        // A hidden action always reports itself disabled; only say "disabled" of visible ones.
        out << a->text() + (!a->isVisible()  ? QStringLiteral(" hidden")
                            : a->isEnabled() ? QString()
                                             : QStringLiteral(" disabled"));
        if (a->menu())
            dumpMenu(a->menu(), QStringLiteral("  "), out);
    }
    return out;
}

} // namespace

TEST(MainWindow, MenuTreeCaptionsShortcutsSeparatorsAndHiddenRoleMenus) {
    MainFixture f;
    MainWindow w(f.ctx, {});
    const QStringList expected = {
        QStringLiteral("&File"),
        QStringLiteral("  &Bejelentkezés [Alt+L]"),
        QStringLiteral("  Kréta megnyitás [Alt+K] disabled"),
        QStringLiteral("  ---"),
        QStringLiteral("  Számítógép infó... [Alt+I]"),
        QStringLiteral("  &Nyomtató beállítása... [Ctrl+Alt+P]"),
        QStringLiteral("  ---"),
        QStringLiteral("  Beállítások [Alt+B]"),
        QStringLiteral("  ---"),
        QStringLiteral("  &Kilépés [Alt+F4]"),
        QStringLiteral("Admin hidden"),
        QStringLiteral("Tanár infók hidden"),
        QStringLiteral("  Beirandó órák"),
        QStringLiteral("  Jegyek, osztályzatok"),
        QStringLiteral("    Bukásra állók"),
        QStringLiteral("    Csoport jegyei"),
        QStringLiteral("    Statisztika"),
        QStringLiteral("  Haladási naplók"),
        QStringLiteral("  Órarend"),
        QStringLiteral("  Névsorok"),
        QStringLiteral("Osztályfőnöki infók hidden"),
        QStringLiteral("  Tanulók adatai"),
        QStringLiteral("    Alapadatok (egyszerű)"),
        QStringLiteral("    Adatok"),
        QStringLiteral("  Jegyek"),
        QStringLiteral("    Diákonként"),
        QStringLiteral("    Osztály"),
        QStringLiteral("Iskolai infók hidden"),
        QStringLiteral("  Listák"),
        QStringLiteral("    Osztályok"),
        QStringLiteral("    Tanárok"),
        QStringLiteral("    Termek"),
        QStringLiteral("  Órarend"),
        QStringLiteral("    Osztályok"),
        QStringLiteral("    Tanárok"),
        QStringLiteral("    Termek"),
        QStringLiteral("  Tömeges órarend"),
        QStringLiteral("    Osztályok"),
        QStringLiteral("    Tanárok"),
        QStringLiteral("    Termek"),
        QStringLiteral("&Diák infók hidden"),
        QStringLiteral("  Jegyek"),
        QStringLiteral("  Házi feladatok"),
        QStringLiteral("  Hiányzás"),
        QStringLiteral("  Órarend"),
        QStringLiteral("  Számonkérések"),
        QStringLiteral("Gondviselői infók hidden"),
        QStringLiteral("  Jegyek"),
        QStringLiteral("  Házi feladatok"),
        QStringLiteral("  Hiányzás"),
        QStringLiteral("  Órarend"),
        QStringLiteral("  Számonkérések"),
        QStringLiteral("&Súgó"),
        QStringLiteral("  &Kézikönyv [F1]"),
        QStringLiteral("  Tippek [Shift+F1]"),
        QStringLiteral("  ---"),
        QStringLiteral("  &Frissítési szerver [Alt+U]"),
        QStringLiteral("  F&rissítési információk [Alt+D]"),
        QStringLiteral("  ---"),
        QStringLiteral("  &Névjegy [Alt+N]"),
    };
    // Both trees are joined with newlines, so a failure prints them as whole texts side by side.
    EXPECT_EQ(menuTree(w).join(QLatin1Char('\n')).toStdString(),
              expected.join(QLatin1Char('\n')).toStdString());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Zenobit"));
    EXPECT_EQ(w.versionCaption()->text(), QStringLiteral("Verzió:"));
    EXPECT_EQ(w.versionLabel()->text(), QStringLiteral(" 1.21.08.22"));
    // Size limits and geometry are read only after show and processEvents, once layout has run.
    w.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(w.minimumSize(), QSize(480, 276));
    EXPECT_EQ(w.maximumSize(), QSize(800, 500));
    EXPECT_EQ(w.centralWidget()->width(), 590);
    EXPECT_EQ(w.centralWidget()->height() + w.statusBar()->height(), 292);
}

TEST(MainWindow, RoleMenusSwitchTouchesOnlyVisibleRoleMenusAndAlwaysSetup) {
    MainFixture f;
    MainWindow w(f.ctx, {});
    // Role menus start hidden, as the menu tree test shows, so three are made visible first; the
    // switch is expected to touch only visible ones.
    w.roleMenu(RoleMenu::Teacher)->menuAction()->setVisible(true);
    w.roleMenu(RoleMenu::ClassTeacher)->menuAction()->setVisible(true);
    w.roleMenu(RoleMenu::Admin)->menuAction()->setVisible(true);
    w.setRoleMenusEnabled(false);
    EXPECT_FALSE(w.roleMenu(RoleMenu::Teacher)->menuAction()->isEnabled());
    EXPECT_FALSE(w.roleMenu(RoleMenu::ClassTeacher)->menuAction()->isEnabled());
    EXPECT_TRUE(
        w.roleMenu(RoleMenu::Admin)->menuAction()->isEnabled()); // never part of the role switch
    // mnSetup follows the switch even though it is not a role menu.
    EXPECT_FALSE(w.action(QStringLiteral("mnSetup"))->isEnabled());
    // Hidden role menus were left alone: shown later, they are enabled.
    w.roleMenu(RoleMenu::School)->menuAction()->setVisible(true);
    EXPECT_TRUE(w.roleMenu(RoleMenu::School)->menuAction()->isEnabled());
    // Hidden again, so re-enabling is checked only on the menus the switch disabled.
    w.roleMenu(RoleMenu::School)->menuAction()->setVisible(false);
    w.setRoleMenusEnabled(true);
    EXPECT_TRUE(w.roleMenu(RoleMenu::Teacher)->menuAction()->isEnabled());
    EXPECT_TRUE(w.roleMenu(RoleMenu::ClassTeacher)->menuAction()->isEnabled());
    EXPECT_TRUE(w.action(QStringLiteral("mnSetup"))->isEnabled());
}

TEST(MainWindow, FirstActivationReadsCommandLineShowsHelpAndStartsSignIn) {
    MainFixture f;
    QDir().mkpath(f.ctx.folders.tempFolder);
    // An empty old zenobit_data.dat in the temp folder; the first activation is expected to delete
    // it.
    QFile old(f.ctx.folders.tempFolder + QStringLiteral("zenobit_data.dat"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.close();
    // "/?" asks for the command-line help box, and "/U:kovacs.anna" is expected to set the login
    // name, even though the help text writes the switch as "/u:".
    MainWindow w(f.ctx, {QStringLiteral("/?"), QStringLiteral("/U:kovacs.anna")});
    int signIns = 0;
    w.setCommand(MenuCommand::SignIn, [&] { ++signIns; });
    QSignalSpy done(&w, &MainWindow::firstActivationDone);
    w.show();
    ASSERT_TRUE(done.wait(5000));
    EXPECT_EQ(w.commandLine().loginName, QStringLiteral("kovacs.anna"));
    ASSERT_EQ(f.rec.boxes.size(), 1);
    EXPECT_EQ(f.rec.boxes[0].caption, QStringLiteral("Zenobit (v1.21.08.22) parancssor"));
    EXPECT_TRUE(f.rec.boxes[0].text.startsWith(
        QStringLiteral("Használat: zenobit[.exe]  [/u:benév]  [/p:bejelszó]  [/?]\r\r")));
    EXPECT_EQ(signIns, 1);
    EXPECT_FALSE(QFile::exists(old.fileName()));
    // A later activation does nothing again.
    w.hide();
    w.show();
    QTest::qWait(300);
    EXPECT_EQ(signIns, 1);
    EXPECT_EQ(done.count(), 1);
}

TEST(MainWindow, StartLoginOffStaysUnsignedAndCloseSavesSettings) {
    MainFixture f;
    f.ctx.settings.StartLogin = false;
    // The site file's update host, as the update check and the system window use it.
    f.ctx.site.updateHost = QStringLiteral("http://frissites.example");
    MainWindow w(f.ctx, {});
    int signIns = 0;
    w.setCommand(MenuCommand::SignIn, [&] { ++signIns; });
    int closeSteps = 0;
    // Counts the close step's runs; it also checks, when called, that the ini file has already
    // been written.
    w.addCloseStep([&] {
        // Settings are already saved when the close steps run.
        EXPECT_TRUE(QFile::exists(f.ctx.folders.dataFolder + QStringLiteral("zenobit.ini")));
        ++closeSteps;
    });
    QSignalSpy done(&w, &MainWindow::firstActivationDone);
    w.show();
    ASSERT_TRUE(done.wait(5000));
    EXPECT_EQ(signIns, 0);
    EXPECT_TRUE(f.rec.boxes.isEmpty());
    // Without a sign-in, mnOpenKreta stays disabled.
    EXPECT_FALSE(w.action(QStringLiteral("mnOpenKreta"))->isEnabled());
    w.close();
    EXPECT_EQ(closeSteps, 1);
    QFile ini(f.ctx.folders.dataFolder + QStringLiteral("zenobit.ini"));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    const QByteArray text = ini.readAll();
    EXPECT_TRUE(text.contains("StartLogin=0\r\n"));
    EXPECT_TRUE(text.contains("Honlap=http://frissites.example/update/zenobit/\r\n"))
        << text.data();
}

TEST(MainWindow, CommandsWithoutWorkSayNotReadyAndMissingManualsSayWhich) {
    MainFixture f;
    MainWindow w(f.ctx, {});
    // With no setCommand, this item has no work and is expected to show the not-ready box.
    w.action(QStringLiteral("mnTanarOrarend"))->trigger();
    // The two help items look for their PDF manuals, which the fixture's folders do not have; they
    // are expected to show error boxes coded Sy01003 and Sy01004.
    w.action(QStringLiteral("mnSugoKezikonyv"))->trigger();
    w.action(QStringLiteral("mnSugoTippek"))->trigger();
    // The boxes are expected in trigger order.
    ASSERT_EQ(f.rec.boxes.size(), 3);
    EXPECT_EQ(f.rec.boxes[0].text,
              QStringLiteral("Ez a rész még fejlesztés alatt van.\rMost még nem használható."));
    EXPECT_EQ(f.rec.boxes[1].caption, QStringLiteral("Hibakód: Sy01003"));
    EXPECT_EQ(f.rec.boxes[1].text,
              QStringLiteral("Nem találom a Zenobit.pdf file!\rTöltse le a frissítő szerverről."));
    EXPECT_EQ(f.rec.boxes[2].caption, QStringLiteral("Hibakód: Sy01004"));
    EXPECT_EQ(f.rec.boxes[2].text, QStringLiteral("Nem találom a ZenobitTipp.pdf file!\rTöltse "
                                                  "le a frissítő szerverről."));
}

TEST(MainWindow, ResizeKeepsValueFieldsFifteenPixelsInsideThePanel) {
    MainFixture f;
    MainWindow w(f.ctx, {});
    w.show();
    // Widths below the minimum and above the maximum are tried; the window is expected to stay
    // within 480 to 800.
    for (int width : {480, 700, 800, 1000}) {
        w.resize(width, 350);
        QCoreApplication::processEvents();
        const int client = w.centralWidget()->width();
        EXPECT_LE(w.width(), 800);
        EXPECT_GE(w.width(), 480);
        // The user panel's right edge stays 15 pixels inside the central widget at every width.
        EXPECT_EQ(w.userPanel()->x() + w.userPanel()->width(), client - 15);
        const int inner = w.userPanel()->contentsRect().width();
        // Each value field's right edge stays 15 pixels inside the panel's contents rect.
        for (QLabel *field : {w.instituteField(), w.cityField(), w.urlField(), w.nameField()})
            EXPECT_EQ(field->x() + field->width(), inner - 15) << width;
    }
}
