#include "MainFixture.h"

#include "app/gui/MainMenu.h"
#include "app/gui/MainWindow.h"
#include "app/gui/ProgramCommands.h"
#include "base/gui/QtDialogs.h"
#include "support/FakePrinter.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <gtest/gtest.h>
#include <map>

namespace {

// The leaves (items without a submenu) the user can reach, by object name.
void collectLeaves(const QList<QAction *> &actions, QList<QAction *> &leaves) {
    for (QAction *act : actions) {
        if (act->isSeparator() || !act->isVisible())
            continue;
        if (act->menu())
            collectLeaves(act->menu()->actions(), leaves);
        else
            leaves << act;
    }
}

} // namespace

// The program as start-up assembles it: for each kind of user, every item they can reach in
// the main menu does something, none says that the part is not ready.
TEST(ProgramCommands, EveryReachableLeafOfEveryRoleHasWork) {
    std::map<QString, MenuCommand> commandByName;
    for (const MainMenuEntry &entry : MainMenuEntries())
        if (entry.kind == MainMenuEntry::Command)
            commandByName[QString::fromLatin1(entry.objectName)] = entry.command;

    struct Case {
        const char *who;
        int role;
        bool classTeacher;
        const char *ownLeaf; // an item only this kind of user reaches
    };
    const Case cases[] = {
        {"teacher", 0, false, "MenuItem5"},     {"class teacher", 0, true, "MenuItem3"},
        {"student", 1, false, "mnDiakOrarend"}, {"guardian", 2, false, "mnSzuloHianyzas"},
        {"admin", 3, false, "mnSugoNevjegy"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.who);
        MainFixture f;
        FakePrinter printer(f.dir.path() + QStringLiteral("/print.pdf"));
        QtDialogs dialogs;
        MainWindow main(f.ctx, {});
        InstallProgramCommands(f.ctx, main, printer, dialogs);
        main.showRoleMenus(c.role, c.classTeacher);

        QList<QAction *> leaves;
        collectLeaves(main.menuBar()->actions(), leaves);
        QStringList names;
        for (QAction *leaf : leaves) {
            const QString name = leaf->objectName();
            names << name;
            const auto found = commandByName.find(name);
            ASSERT_NE(found, commandByName.end()) << name.toStdString();
            EXPECT_EQ(main.action(found->second), leaf) << name.toStdString();
            EXPECT_TRUE(main.hasWork(found->second)) << name.toStdString();
        }
        EXPECT_TRUE(names.contains(QLatin1String(c.ownLeaf))) << names.join(' ').toStdString();
        EXPECT_EQ(names.contains(QLatin1String("MenuItem3")), c.classTeacher);
        EXPECT_TRUE(f.rec.boxes.isEmpty());
    }
}
