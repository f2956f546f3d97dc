#pragma once

#include <QDialog>
#include <QList>
#include <QStringList>

class DialogSeam;
class QMenu;
class QTableWidget;

// A window's table shown on its own: a read-only grid (row 0 the headers), a close button,
// and the popup's font commands. The first column is a few times as wide as the others,
// which share the width.
class TableViewDialog : public QDialog {
    Q_OBJECT
public:
    // `gridName` is the grid's object name; `closeCaption` names the close button.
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

    QTableWidget *grid() const { return m_grid; }
    QMenu *popup() const { return m_popup; }

protected:
    // Draws column 0 of the data rows in bold.
    void setBoldFirstColumn(bool bold) { m_boldFirstColumn = bold; }
    // The width is shared in `units` equal parts after `margin` pixels; the first column
    // takes `firstColumnUnits` of them.
    void setColumnShares(int margin, int units, int firstColumnUnits);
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
    QMenu *m_popup = nullptr;
    QList<QStringList> m_rows;
    bool m_boldFirstColumn = false;
    bool m_clampChosenFont = false;
    int m_margin = 24;
    int m_units = 17;
    int m_firstColumnUnits = 3;
    bool m_placed = false;
};
