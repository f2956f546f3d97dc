#pragma once

#include <QFont>
#include <QList>
#include <QStringList>
#include <QWidget>
#include <functional>

class QFrame;
class QHBoxLayout;
class QMenu;
class QPushButton;
class QTableWidget;
class SchoolExportSink;
class SchoolHost;
struct ServiceContext;

// What every school window shares: one instance kept between openings (hidden, not destroyed,
// when closed, which gives the main window's role menus back), the colour and font settings
// applied on every showing, and the popup menu with the three font commands.
class SchoolWindow : public QWidget {
    Q_OBJECT
public:
    ~SchoolWindow() override;

    // Shows the window and gives it the focus; `disableMenus` first disables the role menus.
    void present(bool disableMenus = true);
    // "Exportálás": the window's export dialog, or the "not ready" message.
    void openExport();
    // Hands what the window shows to the sink's call of its kind; a window without an export
    // says that the part is not ready.
    virtual void handExportTo(SchoolExportSink &sink);

    // The font commands; the font is kept in the "Display" setting.
    void increaseFont();
    void decreaseFont();
    void chooseFont();
    QFont shownFont() const { return m_font; }

protected:
    SchoolWindow(SchoolHost &host, const QString &objectName, const QString &caption);

    ServiceContext &ctx() const;
    SchoolHost &host() const { return m_host; }
    // The popup opens on these widgets.
    void addFontCommands(const QList<QWidget *> &targets);
    // Puts the font on the window's lists or grid.
    virtual void applyFont(const QFont &font) = 0;
    // A framed panel whose background takes the panel colour.
    QFrame *panel(const QString &name);
    // A button in the window's usual look.
    QPushButton *button(const QString &text, const QString &name);
    // The row of buttons at the bottom: "Exportálás" (when given) in the middle, the default
    // close button at the right.
    QHBoxLayout *buttonRow(QPushButton *exportButton, QPushButton *closeButton);

    // The width a grid that fills the window's layout gets (a grid's own width is not yet
    // set while the window's resize event runs).
    int layoutWidth() const;

    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void setShownFont(const QFont &font);

    SchoolHost &m_host;
    QMenu *m_popup = nullptr;
    QFont m_font;
    bool m_placed = false;
};

// Grids whose row 0 is the title row: the titles are the header, data row r is table row r - 1.
namespace schoolgrid {
QTableWidget *Create(QWidget *parent, const QString &name, const QStringList &titles);
// Empties the grid down to its title row.
void Reset(QTableWidget *grid);
void Fill(QTableWidget *grid, const QList<QStringList> &rows);
void AppendRow(QTableWidget *grid, const QStringList &row);
// What the grid shows, row by row (for the export and the tests).
QList<QStringList> Rows(const QTableWidget *grid);
} // namespace schoolgrid
