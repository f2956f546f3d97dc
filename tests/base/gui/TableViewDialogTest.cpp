#include "base/gui/TableViewDialog.h"
#include "base/Settings.h"
#include "base/gui/DialogSeam.h"

#include <QAction>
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
        setBoldFirstColumn(true);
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

} // namespace
