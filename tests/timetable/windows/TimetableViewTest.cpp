/*
 * Drives TimetableTableDialog, the table view of a loaded week, with a settings panel of part
 * checkboxes, per-line maximum lengths and per-character cut controls. Each test builds a fresh
 * dialog over SmallWeek and scripted dialogs, then changes controls or triggers commands. It then
 * reads back the grid, the control values or the cut rule string. The controls, CutRule and its
 * comma-separated string are expected to stay in step in both directions. Every control change
 * must re-render the grid without a further call.
 */
#include "WindowTestSupport.h"

#include "base/Settings.h"
#include "timetable/TimetableData.h"
#include "timetable/gui/TimetableTableDialog.h"

#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QHeaderView>
#include <QListWidget>
#include <QSpinBox>
#include <QTableWidget>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A week with lessons on Monday (1st) and Wednesday (3rd), shown from lesson 1 to 6.
TimetableData SmallWeek() {
    // The Wednesday cell's first field "x" never appears in the grid, which shows the view builds
    // cell text from the category and information fields.
    TimetableData data;
    data.grid.cell(1, 1) = {QStringLiteral("Matematika\n9.a\n101"), QStringLiteral("Matematika"),
                            QStringLiteral("Matematika"), QStringLiteral("9.a"),
                            QStringLiteral("101")};
    data.grid.cell(3, 3) = {QStringLiteral("x"), QStringLiteral("Idegen nyelv"),
                            QStringLiteral("Angol nyelv_haladó csoport"),
                            QStringLiteral("10.b-ang1"), QStringLiteral("Nyelvi labor")};
    data.grid.FirstShownLesson = 1;
    data.grid.LastShownLesson = 6;
    return data;
}

// Members are initialized in declaration order, so data and dialogs exist before view is
// constructed over them.
struct ViewFixture {
    TimetableData data = SmallWeek();
    ScriptedDialogs dialogs;
    TimetableTableDialog view{data, dialogs};
};

// Every control of the settings panel, as the rule it shows.
void ExpectControlsShow(const TimetableTableDialog &view, const CutRule &rule) {
    // Part list item 0 is the category and items 1 to 3 are the three information lines; each line
    // has one maximum length and five cuts.
    EXPECT_EQ(view.partList()->item(0)->checkState() == Qt::Checked, rule.showCategory);
    for (size_t n = 0; n < 3; ++n) {
        SCOPED_TRACE(n + 1);
        EXPECT_EQ(view.partList()->item(int(n) + 1)->checkState() == Qt::Checked, rule.showInfo[n]);
        EXPECT_EQ(view.maxLengthSpin(n)->value(), rule.info[n].maxLength);
        for (size_t c = 0; c < 5; ++c) {
            EXPECT_EQ(view.cutCheck(n, c)->isChecked(), rule.info[n].cuts[c].enabled) << c;
            EXPECT_EQ(view.cutStartSpin(n, c)->value(), rule.info[n].cuts[c].start) << c;
        }
    }
}

TEST(TimetableView, StartsWithTheDesignValuesAndTheControlNames) {
    ViewFixture f;
    ExpectControlsShow(f.view, CutRule());
    // The panel starts collapsed, a width the panel test below gives as 16.
    EXPECT_EQ(f.view.settingsPanel()->width(), TimetableTableDialog::CollapsedPanelWidth);
    EXPECT_EQ(f.view.grid()->font().family(), QStringLiteral("Arial"));
    EXPECT_EQ(f.view.grid()->font().pointSize(), 10);
    EXPECT_EQ(f.view.findChild<QCheckBox *>(QStringLiteral("cbAkt305")), f.view.cutCheck(2, 4));
    EXPECT_EQ(f.view.findChild<QSpinBox *>(QStringLiteral("seKezd203")), f.view.cutStartSpin(1, 2));
    EXPECT_EQ(f.view.findChild<QSpinBox *>(QStringLiteral("seMaxHossz3")), f.view.maxLengthSpin(2));
    // Cut starts are 1-based positions limited to 1..99.
    EXPECT_EQ(f.view.cutStartSpin(0, 0)->minimum(), 1);
    EXPECT_EQ(f.view.cutStartSpin(0, 0)->maximum(), 99);
}

TEST(TimetableView, CutRuleStringsRoundTripThroughTheControls) {
    // Layout: "St", the category flag and three info-line flags, then for each line "R" with its
    // number, the maximum length and 16 enabled/start pairs, then a closing "Vg". The controls use
    // only the first five pairs of each line.
    const QString custom = QStringLiteral(
        "St,1,0,1,1,R1,7,0,3,1,4,0,5,1,6,0,7,0,10,0,10,0,10,0,10,0,10,0,10,0,10,0,10,0,10,0,10,"
        "0,10,R2,99,1,1,0,2,1,3,0,4,1,5,0,10,0,10,0,10,0,10,0,10,0,10,0,10,0,10,0,10,0,10,0,10,"
        "R3,1,1,99,1,98,1,97,1,96,1,95,0,10,0,10,0,10,0,10,0,10,0,10,0,10,0,10,0,10,0,10,0,10,Vg");
    for (const QString &text :
         {CutRuleTeacher, CutRuleRoom, CutRuleStudent, CutRuleClass, custom}) {
        SCOPED_TRACE(text.toStdString());
        ViewFixture f;
        f.view.applyCutRuleString(text);
        ExpectControlsShow(f.view, ApplyCutRuleString(text));
        // The text must come back field for field, the pairs beyond the five controls included.
        EXPECT_EQ(f.view.cutRuleString(), text);
    }

    // Controls set one by one come back unchanged through a string on a fresh view.
    ViewFixture source;
    int value = 2;
    for (size_t n = 0; n < 3; ++n) {
        source.view.maxLengthSpin(n)->setValue(value++);
        for (size_t c = 0; c < 5; ++c) {
            // Alternating checks make a mix-up between the enabled flag and the start in the
            // string visible.
            source.view.cutCheck(n, c)->setChecked((n + c) % 2 == 0);
            source.view.cutStartSpin(n, c)->setValue(value++);
        }
    }
    source.view.partList()->item(0)->setCheckState(Qt::Checked);
    source.view.partList()->item(2)->setCheckState(Qt::Unchecked);
    source.view.partList()->item(3)->setCheckState(Qt::Checked);
    ViewFixture target;
    target.view.applyCutRuleString(source.view.cutRuleString());
    ExpectControlsShow(target.view, source.view.cutRule());
    EXPECT_TRUE(target.view.cutRule().showCategory);
    EXPECT_EQ(target.view.cutStartSpin(2, 4)->value(), 19);
}

TEST(TimetableView, ShortOrBrokenStringsLeaveTheRestAtZero) {
    // This is the expected state after any apply: everything unchecked and every number at
    // CutRule::MinNumber, not the dialog's design values. So applying a string replaces the whole
    // rule, even the parts it does not reach.
    auto zeros = [] {
        CutRule rule;
        rule.showInfo = {false, false, false};
        for (InfoLineRule &line : rule.info) {
            line.maxLength = CutRule::MinNumber;
            for (CharacterCut &cut : line.cuts)
                cut = {false, CutRule::MinNumber};
        }
        return rule;
    };
    struct Case {
        const char *text;
        std::function<void(CutRule &)> set;
    };
    const Case cases[] = {{"", [](CutRule &) {}},
                          {"St", [](CutRule &) {}},
                          {"St,1,1", [](CutRule &r) { r.showCategory = r.showInfo[0] = true; }},
                          {"St,0,x,1,1,R1,50,1",
                           [](CutRule &r) {
                               r.showInfo[1] = r.showInfo[2] = true;
                               r.info[0].maxLength = 50;
                               r.info[0].cuts[0].enabled = true;
                           }},
                          {"St,2,1,0,0,R1,abc,1,12", [](CutRule &r) {
                               r.showInfo[0] = true;
                               r.info[0].cuts[0] = {true, 12};
                           }}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        ViewFixture f;
        f.view.applyCutRuleString(QString::fromLatin1(c.text));
        CutRule expected = zeros();
        c.set(expected);
        ExpectControlsShow(f.view, expected);
    }
}

TEST(TimetableView, AllTypeItemsOffLeaveLessonCellsEmptyAndKeepTheHeaders) {
    ViewFixture f;
    // fillGrid shows the loaded week first, so the later emptiness comes from unchecking the parts
    // and not from an empty grid.
    f.view.fillGrid();
    ASSERT_FALSE(f.view.cellText(1, 1).isEmpty());
    for (int i = 0; i < 4; ++i)
        f.view.partList()->item(i)->setCheckState(Qt::Unchecked);
    // One header row plus lessons 1 to 6, and the lesson column plus five days.
    ASSERT_EQ(f.view.rowCount(), 7);
    ASSERT_EQ(f.view.columnCount(), 6);
    const QStringList days = {QString(),
                              QStringLiteral("Hétfő"),
                              QStringLiteral("Kedd"),
                              QStringLiteral("Szerda"),
                              QStringLiteral("Csütörtök"),
                              QStringLiteral("Péntek")};
    for (int column = 0; column < 6; ++column)
        EXPECT_EQ(f.view.cellText(column, 0), days[column]);
    for (int row = 1; row < 7; ++row) {
        // The lesson column shows the lesson number, equal to the row here because the week starts
        // at lesson 1.
        EXPECT_EQ(f.view.cellText(0, row), QString::number(row));
        for (int day = 1; day <= 5; ++day)
            EXPECT_TRUE(f.view.cellText(day, row).isEmpty()) << day << "/" << row;
    }
}

TEST(TimetableView, EveryControlChangeRendersTheCellsAtOnce) {
    // Wednesday's 3rd lesson under the design rule: line 1 cut at its "_", line 2 whole.
    struct Case {
        const char *change;
        std::function<void(TimetableTableDialog &)> apply;
        const char *cell;
    };
    const Case cases[] = {
        {"none", [](TimetableTableDialog &) {}, "Angol nyelv\n10.b-ang1"},
        {"Tantárgy on",
         [](TimetableTableDialog &v) { v.partList()->item(0)->setCheckState(Qt::Checked); },
         "Idegen nyelv\nAngol nyelv\n10.b-ang1"},
        {"1. információ off",
         [](TimetableTableDialog &v) { v.partList()->item(1)->setCheckState(Qt::Unchecked); },
         "10.b-ang1"},
        {"3. információ on",
         [](TimetableTableDialog &v) { v.partList()->item(3)->setCheckState(Qt::Checked); },
         "Angol nyelv\n10.b-ang1\nNyelvi labor"},
        {"length 1 = 5", [](TimetableTableDialog &v) { v.maxLengthSpin(0)->setValue(5); },
         "Angol\n10.b-ang1"},
        {"\"_\" from 13", [](TimetableTableDialog &v) { v.cutStartSpin(0, 0)->setValue(13); },
         "Angol nyelv_haladó c\n10.b-ang1"},
        {"\"_\" off", [](TimetableTableDialog &v) { v.cutCheck(0, 0)->setChecked(false); },
         "Angol nyelv_haladó c\n10.b-ang1"},
        {"\"-\" of line 2 from 1",
         [](TimetableTableDialog &v) {
             v.cutCheck(1, 1)->setChecked(true);
             v.cutStartSpin(1, 1)->setValue(1);
         },
         "Angol nyelv\n10.b"},
        {"\".\" of line 2 from 10",
         [](TimetableTableDialog &v) { v.cutCheck(1, 3)->setChecked(true); },
         "Angol nyelv\n10.b-ang1"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.change);
        // Each case gets a fresh fixture, so every change is measured against the design rule
        // alone.
        ViewFixture f;
        c.apply(f.view);
        EXPECT_EQ(f.view.cellText(3, 3), QString::fromUtf8(c.cell));
        EXPECT_EQ(f.view.grid()->item(3, 3)->textAlignment(), int(Qt::AlignCenter));
    }
}

TEST(TimetableView, LessonColumnIsBoldAndCellsWrapCentred) {
    ViewFixture f;
    EXPECT_TRUE(f.view.grid()->wordWrap());
    EXPECT_EQ(f.view.grid()->editTriggers(), QAbstractItemView::NoEditTriggers);
    for (int row = 1; row < f.view.rowCount(); ++row) {
        // Row 0 holds the headers, so only lesson rows are checked for the bold lesson number.
        EXPECT_TRUE(f.view.grid()->item(row, 0)->font().bold());
        EXPECT_FALSE(f.view.grid()->item(row, 2)->font().bold());
    }
}

TEST(TimetableView, SettingsPanelOpensAndClosesAndTheColumnsFollow) {
    ViewFixture f;
    f.view.resize(886, 500);
    f.view.show();
    auto expectColumns = [&](int panel) {
        EXPECT_EQ(f.view.settingsPanel()->width(), panel);
        // The width splits into 26 units: one for the lesson column and five per day. At 886 wide,
        // collapsed gives (886 - 16 - 20) / 26 = 32 and open gives (886 - 184 - 20) / 26 = 26;
        // integer division drops the remainder.
        const int unit = (886 - panel - 20) / 26;
        EXPECT_EQ(f.view.widthUnit(), unit);
        EXPECT_EQ(f.view.grid()->columnWidth(0), unit);
        for (int day = 1; day <= 5; ++day)
            EXPECT_EQ(f.view.grid()->columnWidth(day), 5 * unit);
    };
    expectColumns(16);
    f.view.toggleSettingsPanel();
    expectColumns(184);
    f.view.toggleSettingsPanel();
    expectColumns(16);
    f.view.resize(600, 500);
    // A resize alone recomputes the columns: (600 - 16 - 20) / 26 = 21, so each day column is 105
    // wide.
    EXPECT_EQ(f.view.grid()->columnWidth(1), 5 * ((600 - 16 - 20) / 26));
    f.view.hide();
}

TEST(TimetableView, RowHeightCommandsFollowTheGridFont) {
    ViewFixture f;
    struct Case {
        const char *caption;
        QKeySequence keys;
        int lines;
    };
    // The order 1, 3, 2 makes each command change the height from the one before.
    const Case cases[] = {{"Magasság 1 sor", QKeySequence(Qt::CTRL | Qt::Key_1), 1},
                          {"Magasság 3 sor", QKeySequence(Qt::CTRL | Qt::Key_3), 3},
                          {"Magasság 2 sor", QKeySequence(Qt::CTRL | Qt::Key_2), 2}};
    for (const int size : {10, 16}) {
        QFont font = f.view.grid()->font();
        font.setPointSize(size);
        // The size goes through chooseFont with the scripted dialog's answer, so the heights must
        // follow whatever font the grid ends up with.
        f.dialogs.font = font;
        f.view.chooseFont();
        const int h = QFontMetrics(f.view.grid()->font()).height();
        for (const Case &c : cases) {
            SCOPED_TRACE(c.caption);
            QAction *action = Command(f.view, QString::fromUtf8(c.caption));
            ASSERT_NE(action, nullptr);
            EXPECT_EQ(action->shortcut(), c.keys);
            action->trigger();
            const int expected = c.lines == 1 ? 3 + h : c.lines == 2 ? 3 + 2 * h : 9 + 3 * h;
            // Row 0 is included, so the header row takes the same height.
            for (int row = 0; row < f.view.rowCount(); ++row)
                EXPECT_EQ(f.view.grid()->rowHeight(row), expected);
        }
    }
}

TEST(TimetableView, GridFontCommandsStayBetween7And20) {
    ViewFixture f;
    QAction *bigger = Command(f.view, QStringLiteral("Betűméret növelése"));
    QAction *smaller = Command(f.view, QStringLiteral("Betűméret csökkentése"));
    QAction *choose = Command(f.view, QStringLiteral("Font beállítás"));
    ASSERT_TRUE(bigger && smaller && choose);
    EXPECT_EQ(bigger->shortcut(), QKeySequence(Qt::Key_F4));
    EXPECT_EQ(smaller->shortcut(), QKeySequence(Qt::Key_F2));
    EXPECT_EQ(choose->shortcut(), QKeySequence(Qt::Key_F3));
    for (int i = 0; i < 15; ++i)
        bigger->trigger();
    // Fifteen steps up from the starting 10 would pass 20, so stopping at 20 shows the clamp;
    // twenty steps down likewise stop at 7.
    EXPECT_EQ(f.view.grid()->font().pointSize(), 20);
    for (int i = 0; i < 20; ++i)
        smaller->trigger();
    EXPECT_EQ(f.view.grid()->font().pointSize(), 7);
    f.dialogs.font = QFont(QStringLiteral("Courier"), 13);
    choose->trigger();
    EXPECT_EQ(f.view.grid()->font().family(), QStringLiteral("Courier"));
    EXPECT_EQ(f.view.grid()->font().pointSize(), 13);
    // Resetting the optional makes the scripted font dialog answer as cancelled, which must leave
    // the grid font unchanged.
    f.dialogs.font.reset(); // cancelled
    choose->trigger();
    EXPECT_EQ(f.view.grid()->font().pointSize(), 13);
    // Both choices, the cancelled one included, opened the font dialog.
    EXPECT_EQ(f.dialogs.fontsOffered.size(), 2);
}

} // namespace
