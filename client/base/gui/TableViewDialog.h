#pragma once

#include "base/gui/PopupCommands.h"
#include "base/gui/StringGrid.h"

#include <QDialog>
#include <QList>
#include <QStringList>

class DialogSeam;
class QBoxLayout;
class QMenu;
class QTableWidget;

// A window's table shown on its own: a read-only grid (row 0 the headers), a close button,
// and the popup's font commands. The first column takes a few width units, the others share
// the rest.
class TableViewDialog : public QDialog {
    Q_OBJECT
public:
    // `gridName` is the grid's object name; `closeCaption` names the close button (none when
    // it is empty).
    TableViewDialog(DialogSeam &dialogs, const QString &gridName, const QString &closeCaption,
                    QWidget *parent = nullptr);

    // The table: row 0 the headers, then the data rows.
    void fill(const QList<QStringList> &rows);
    // What fill was given last.
    const QList<QStringList> &table() const { return m_rows; }

    // The font commands of the popup.
    void increaseFont();
    void decreaseFont();
    void chooseFont();

    int rowCount() const;
    int columnCount() const;
    QString cellText(int column, int row) const;
    // One width unit of the column layout.
    int widthUnit() const;

    QTableWidget *grid() const { return m_grid; }
    QMenu *popup() const { return m_popup; }

protected:
    // How fill draws the cells.
    void setGridLook(const GridLook &look) { m_look = look; }
    // The width is shared in `units` equal parts after `margin` pixels; the first column
    // takes `firstColumnUnits` of them, each other column `columnUnits`.
    void setColumnShares(int margin, int units, int firstColumnUnits, int columnUnits = 1);
    // Puts `panel` at the grid's left.
    void addSidePanel(QWidget *panel);
    // The popup's font commands, for a view that adds its own commands around them.
    const FontCommands &fontCommands() const { return m_fontCommands; }
    // The rows' height for `font`; the default fits one line.
    virtual int rowHeight(const QFont &font) const;
    // Sets the rows to rowHeight's height.
    void updateRowHeights();
    // Holds fonts chosen in the font dialog to the screen font sizes.
    void setClampChosenFont(bool clamp) { m_clampChosenFont = clamp; }
    // A font command changed the grid's font; a view that keeps its font stores it here.
    virtual void fontChanged(const QFont &font);
    void setGridFont(const QFont &font);

    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void changeFont(const QFont &font);
    void resizeColumns();

    DialogSeam &m_dialogs;
    QTableWidget *m_grid = nullptr;
    QBoxLayout *m_body = nullptr;
    QMenu *m_popup = nullptr;
    FontCommands m_fontCommands;
    QList<QStringList> m_rows;
    GridLook m_look;
    bool m_clampChosenFont = false;
    int m_margin = 24;
    int m_units = 17;
    int m_firstColumnUnits = 3;
    int m_columnUnits = 1;
    bool m_placed = false;
};
