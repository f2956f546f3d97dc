#pragma once

#include <QAction>
#include <QFont>
#include <QKeySequence>
#include <QMenu>
#include <QString>
#include <QStringList>

class QFrame;
class QHBoxLayout;
class QTableWidget;
class QToolButton;
class QWidget;
struct Settings;

// Pieces the grade windows share: colours, commands, font steps and string grids.
class QComboBox;

namespace gradegui {

constexpr int MinFontSize = 7;
constexpr int MaxFontSize = 20;

// The window takes the background colour (Color1), its panels the panel colour (Color2).
void ApplyColours(QWidget *window, const Settings &settings);
QFrame *Panel(QWidget *parent, const QString &name);
QToolButton *ArrowButton(QWidget *parent, bool next, const QString &name, const QString &hint);
// A command of the window's popup menu whose shortcut works anywhere in the window.
QAction *AddCommand(QWidget *owner, QMenu *menu, const QString &caption,
                    const QKeySequence &keys = QKeySequence());
// Opens `menu` on a right click on each of `targets`.
void PopupOn(QMenu *menu, const QList<QWidget *> &targets);

// The popup's font commands of every grade window: F4 one point larger, F2 one point smaller,
// F3 the font dialog.
template <class Window> void AddFontCommands(Window *owner, QMenu *menu) {
    QObject::connect(
        AddCommand(owner, menu, QStringLiteral("Betűméret növelése"), QKeySequence(Qt::Key_F4)),
        &QAction::triggered, owner, &Window::IncreaseFont);
    QObject::connect(
        AddCommand(owner, menu, QStringLiteral("Betűméret csökkentése"), QKeySequence(Qt::Key_F2)),
        &QAction::triggered, owner, &Window::DecreaseFont);
    QObject::connect(
        AddCommand(owner, menu, QStringLiteral("Font beállítása"), QKeySequence(Qt::Key_F3)),
        &QAction::triggered, owner, &Window::ChooseFont);
}

// A chooser row: a caption, the previous arrow, the combo box and the next arrow, added to
// `row`.
struct Chooser {
    QToolButton *previous = nullptr;
    QComboBox *combo = nullptr;
    QToolButton *next = nullptr;
};
Chooser AddChooser(QWidget *panel, QHBoxLayout *row, const QString &caption, int visibleItems,
                   int minimumWidth);

// One point larger or smaller, within 7 .. 20.
QFont StepFont(QFont font, int step);
QFont ClampFont(QFont font);

// A read-only string grid whose row 0 holds the headers, as the grade windows show them.
QTableWidget *MakeGrid(QWidget *parent, const QString &name);
// Replaces the grid's content with `rows` (row 0 the headers, drawn as fixed cells);
// `boldFirstColumn` draws column 0 of the data rows in bold.
void FillGrid(QTableWidget *grid, const QList<QStringList> &rows, bool boldFirstColumn = false);
void SetGridFont(QTableWidget *grid, const QFont &font);
QString CellText(const QTableWidget *grid, int column, int row);
// Fills a sheet chooser with the sheet titles of `workbook` the first time (nothing chosen yet)
// and chooses the first sheet; later openings keep the user's choice.
void FillSheetsOnce(QComboBox *chooser, const QString &workbook);
// Centres a window on the screen the first time it is shown.
void CentreOnce(QWidget *window, bool &placed);

} // namespace gradegui
