/*
 * Helpers the grade windows build on. Panels carry a "gradePanel" mark that ApplyColours looks for
 * later, and commands are added both to the window and to its popup, so their shortcuts work
 * without opening the menu. String grids keep their headers as row 0 cells: MakeGrid creates such
 * a grid and FillGrid replaces its content whole. The font helpers keep point sizes within 7 to
 * 20, and SetGridFont sizes the rows after each refill. FillSheetsOnce and CentreOnce act only on
 * their first effective call.
 */
#include "grades/gui/GradeWidgets.h"

#include "base/Settings.h"
#include "grades/SheetCells.h"
#include "service/xlsx/MibReadXlsx.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QTableWidget>
#include <QToolButton>
#include <algorithm>

namespace gradegui {

namespace {
// Without auto-fill a child widget does not paint its Window palette colour, so the colour would
// not show.
void setBackground(QWidget *widget, const QColor &colour) {
    widget->setAutoFillBackground(true);
    QPalette pal = widget->palette();
    pal.setColor(QPalette::Window, colour);
    widget->setPalette(pal);
}
} // namespace

void ApplyColours(QWidget *window, const Settings &settings) {
    setBackground(window, WinColor(settings.Color1));
    // findChildren also returns labels and grids, which are QFrames too, so only the frames marked
    // by Panel take the panel colour.
    for (QFrame *panel : window->findChildren<QFrame *>())
        if (panel->property("gradePanel").toBool())
            setBackground(panel, WinColor(settings.Color2));
}

QFrame *Panel(QWidget *parent, const QString &name) {
    auto *panel = new QFrame(parent);
    panel->setObjectName(name);
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setProperty("gradePanel", true);
    return panel;
}

QToolButton *ArrowButton(QWidget *parent, bool next, const QString &name, const QString &hint) {
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setArrowType(next ? Qt::RightArrow : Qt::LeftArrow);
    button->setToolTip(hint);
    button->setFixedSize(28, 26);
    return button;
}

QAction *AddCommand(QWidget *owner, QMenu *menu, const QString &caption, const QKeySequence &keys) {
    auto *action = new QAction(caption, owner);
    // An empty key sequence leaves the action without a shortcut.
    if (!keys.isEmpty())
        action->setShortcut(keys);
    // Adding the action to the owner as well makes its shortcut work while the owner window is
    // active, without opening the menu.
    owner->addAction(action);
    menu->addAction(action);
    return action;
}

void PopupOn(QMenu *menu, const QList<QWidget *> &targets) {
    for (QWidget *target : targets) {
        // The custom policy makes the widget emit a point in its own coordinates, which is mapped
        // to the screen for the popup. The menu is the connection's context, so the connections
        // end when the menu is destroyed.
        target->setContextMenuPolicy(Qt::CustomContextMenu);
        QObject::connect(
            target, &QWidget::customContextMenuRequested, menu,
            [menu, target](const QPoint &at) { menu->popup(target->mapToGlobal(at)); });
    }
}

Chooser AddChooser(QWidget *panel, QHBoxLayout *row, const QString &caption, int visibleItems,
                   int minimumWidth) {
    Chooser chooser;
    row->addWidget(new QLabel(caption, panel));
    chooser.previous = ArrowButton(panel, false, QStringLiteral("Arrow1"), QStringLiteral("Előző"));
    chooser.combo = new QComboBox(panel);
    chooser.combo->setObjectName(QStringLiteral("ComboBox1"));
    chooser.combo->setMaxVisibleItems(visibleItems);
    // A width of zero or less keeps the combo box's default minimum.
    if (minimumWidth > 0)
        chooser.combo->setMinimumWidth(minimumWidth);
    chooser.next = ArrowButton(panel, true, QStringLiteral("Arrow2"), QStringLiteral("Következő"));
    row->addWidget(chooser.previous);
    row->addWidget(chooser.combo, 1);
    row->addWidget(chooser.next);
    return chooser;
}

QFont StepFont(QFont font, int step) {
    // For example, 20 with step 1 stays 20, and 8 with step -1 becomes 7.
    font.setPointSize(std::clamp(font.pointSize() + step, MinFontSize, MaxFontSize));
    return font;
}

QFont ClampFont(QFont font) {
    font.setPointSize(std::clamp(font.pointSize(), MinFontSize, MaxFontSize));
    return font;
}

QTableWidget *MakeGrid(QWidget *parent, const QString &name) {
    auto *grid = new QTableWidget(parent);
    grid->setObjectName(name);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    // Both headers are hidden because FillGrid puts the headers in row 0 as cells. The minimum
    // section size of 8 allows columns as narrow as 20 pixels.
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    grid->horizontalHeader()->setMinimumSectionSize(8);
    grid->setWordWrap(false);
    grid->setTextElideMode(Qt::ElideNone); // narrow columns clip their text, as a grid does
    return grid;
}

void FillGrid(QTableWidget *grid, const QList<QStringList> &rows, bool boldFirstColumn) {
    const QColor fixed = grid->palette().color(QPalette::Button);
    QFont bold = grid->font();
    bold.setBold(true);
    int columns = 0;
    // The column count is that of the longest row; cells past the end of a shorter row get no
    // item.
    for (const QStringList &row : rows)
        columns = std::max(columns, int(row.size()));
    // Updates are off while the items are replaced, so the grid repaints once.
    grid->setUpdatesEnabled(false);
    grid->clearContents();
    grid->setRowCount(int(rows.size()));
    grid->setColumnCount(columns);
    for (int r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < rows[r].size(); ++c) {
            auto *item = new QTableWidgetItem(rows[r][c]);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            // Header cells get the button colour and lose the selectable flag. Data cells can be
            // selected, but they cannot be edited: they have no editable flag and MakeGrid turns
            // editing off.
            if (r == 0) {
                item->setBackground(fixed);
                item->setFlags(Qt::ItemIsEnabled);
            } else if (c == 0 && boldFirstColumn) {
                item->setFont(bold);
            }
            grid->setItem(r, c, item);
        }
    }
    grid->setUpdatesEnabled(true);
}

void SetGridFont(QTableWidget *grid, const QFont &font) {
    grid->setFont(font);
    QFont bold = font;
    bold.setBold(true);
    for (int r = 0; r < grid->rowCount(); ++r)
        for (int c = 0; c < grid->columnCount(); ++c)
            if (QTableWidgetItem *item = grid->item(r, c))
                item->setFont(item->font().bold() ? bold : font);
    // The rows take the height that fits the font.
    const int height = QFontMetrics(font).height() + 6;
    // The default section size also covers rows added later.
    grid->verticalHeader()->setDefaultSectionSize(height);
    for (int r = 0; r < grid->rowCount(); ++r)
        grid->setRowHeight(r, height);
}

QString CellText(const QTableWidget *grid, int column, int row) {
    // The grid is indexed row first, unlike this function's arguments; a cell without an item
    // gives an empty string.
    const QTableWidgetItem *item = grid->item(row, column);
    return item ? item->text() : QString();
}

void CentreOnce(QWidget *window, bool &placed) {
    if (placed)
        return;
    // The flag is set before the screen check, so the centring is not retried on later showings
    // when there is no primary screen.
    placed = true;
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        window->move(screen->availableGeometry().center() - window->rect().center());
}

void FillSheetsOnce(QComboBox *chooser, const QString &workbook) {
    // A chosen entry means an earlier fill, so nothing is read again. A workbook with no sheets
    // leaves the index at -1 and is read again next time.
    if (chooser->currentIndex() >= 0)
        return;
    const TMibReadXlsx reader(workbook);
    // No currentIndexChanged reaches listeners while the list is rebuilt, so the caller has to
    // show the first sheet itself.
    const QSignalBlocker quiet(chooser);
    chooser->clear();
    chooser->addItems(SheetTitles(reader));
    chooser->setCurrentIndex(chooser->count() > 0 ? 0 : -1);
}

} // namespace gradegui
