#include "base/gui/TableViewDialog.h"
#include "base/Settings.h"
#include "base/gui/DialogSeam.h"

#include <QAction>
#include <QPushButton>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace {

struct ScriptedDialogs : DialogSeam {
    std::optional<QFont> font;
    std::optional<QFont> chooseFont(const QFont &, QWidget *) override { return font; }
    void showModal(QDialog &) override {}
};

// A view that keeps its font, as the grade windows' views may.
class KeepingView : public TableViewDialog {
public:
    KeepingView(DialogSeam &dialogs, bool clamp)
        : TableViewDialog(dialogs, QStringLiteral("sgView"), QStringLiteral("&Elolvastam")) {
        setGridLook({.boldFirstColumn = true});
        setClampChosenFont(clamp);
        setGridFont(QFont(QStringLiteral("Liberation Sans"), Settings::MaxScreenFontSize - 1));
    }
    QList<int> kept;

protected:
    void fontChanged(const QFont &font) override { kept.append(font.pointSize()); }
};

const QList<QStringList> Table{{QStringLiteral("Tantárgy"), QStringLiteral("Szept.")},
                               {QStringLiteral("Matematika"), QStringLiteral("5 4")},
                               {QStringLiteral("Fizika")}};

// A font command redraws the same table in the new font, keeps the bold column bold and
// tells the view; the steps stop at the screen font sizes.
TEST(TableViewDialog, FontCommandsRedrawTheTable) {
    ScriptedDialogs dialogs;
    KeepingView view(dialogs, true);
    view.fill(Table);
    view.increaseFont();
    view.increaseFont();
    EXPECT_EQ(view.kept, (QList<int>{Settings::MaxScreenFontSize, Settings::MaxScreenFontSize}));
    EXPECT_EQ(view.table(), Table);
    EXPECT_EQ(view.rowCount(), 3);
    EXPECT_EQ(view.columnCount(), 2);
    EXPECT_EQ(view.cellText(0, 1), QStringLiteral("Matematika"));
    EXPECT_EQ(view.cellText(1, 2), QString()); // a short row leaves its cells empty
    EXPECT_EQ(view.cellText(5, 5), QString());
    EXPECT_TRUE(view.grid()->item(1, 0)->font().bold());
    EXPECT_FALSE(view.grid()->item(1, 1)->font().bold());
    EXPECT_EQ(view.grid()->item(1, 0)->font().pointSize(), Settings::MaxScreenFontSize);
    EXPECT_EQ(view.grid()->item(0, 1)->flags() & Qt::ItemIsSelectable, Qt::ItemFlags());

    dialogs.font = QFont(QStringLiteral("Liberation Serif"), 3);
    view.chooseFont();
    EXPECT_EQ(view.grid()->font().pointSize(), Settings::MinScreenFontSize);
    dialogs.font.reset(); // cancelled
    view.chooseFont();
    EXPECT_EQ(view.kept.size(), 3);
}

TEST(TableViewDialog, UnclampedViewTakesTheChosenFontAsItIs) {
    ScriptedDialogs dialogs;
    KeepingView view(dialogs, false);
    view.fill(Table);
    dialogs.font = QFont(QStringLiteral("Liberation Mono"), 28);
    view.chooseFont();
    EXPECT_EQ(view.grid()->font().pointSize(), 28);
    EXPECT_EQ(view.grid()->item(1, 0)->font().family(), QStringLiteral("Liberation Mono"));
    // The popup's commands reach the same font steps.
    ASSERT_FALSE(view.actions().isEmpty());
    view.actions().at(1)->trigger(); // one point smaller
    EXPECT_EQ(view.grid()->font().pointSize(), Settings::MaxScreenFontSize);
}

// A view with a side panel and no close button, whose columns take several width units and
// whose rows are as high as it says (the timetable's lesson grid).
class PanelView : public TableViewDialog {
public:
    explicit PanelView(DialogSeam &dialogs)
        : TableViewDialog(dialogs, QStringLiteral("sgPanel"), QString()) {
        panel = new QWidget(this);
        panel->setFixedWidth(40);
        addSidePanel(panel);
        setGridLook({.fixedFirstColumn = true, .alignment = Qt::AlignCenter});
        setColumnShares(60, 11, 1, 2);
    }
    QWidget *panel = nullptr;

protected:
    int rowHeight(const QFont &) const override { return 33; }
};

TEST(TableViewDialog, SidePanelColumnUnitsAndRowHeightsAreTheViewsOwn) {
    ScriptedDialogs dialogs;
    PanelView view(dialogs);
    EXPECT_TRUE(view.findChildren<QPushButton *>().isEmpty());
    view.resize(720, 400);
    view.show();
    view.fill(Table);
    EXPECT_LT(view.panel->geometry().right(), view.grid()->geometry().left());
    EXPECT_EQ(view.widthUnit(), (720 - 60) / 11);
    EXPECT_EQ(view.grid()->columnWidth(0), view.widthUnit());
    EXPECT_EQ(view.grid()->columnWidth(1), 2 * view.widthUnit());
    const QColor fixed = view.grid()->palette().color(QPalette::Button);
    EXPECT_EQ(view.grid()->item(1, 0)->background().color(), fixed);
    EXPECT_NE(view.grid()->item(1, 1)->background().color(), fixed);
    EXPECT_EQ(view.grid()->item(1, 1)->textAlignment(), int(Qt::AlignCenter));
    view.increaseFont();
    for (int row = 0; row < view.rowCount(); ++row)
        EXPECT_EQ(view.grid()->rowHeight(row), 33);
    view.hide();
}

} // namespace
