/*
 * Gives every school window its shared frame: a parentless top-level widget that does not end the
 * program when closed, the standard buttons and button row, and a popup with three font commands.
 * The font and colours are read from the settings on each showing. Each font command applies the
 * new font through the subclass's applyFont and writes it back to the Display setting, so the next
 * window shown takes it up. Export goes to the host's sink when one is installed. The schoolgrid
 * functions create, fill and read the read-only grids the windows use.
 */
#include "school/gui/SchoolWindow.h"

#include "base/gui/DialogSeam.h"
#include "base/gui/FontSteps.h"
#include "base/gui/PopupCommands.h"
#include "base/gui/WidgetColours.h"
#include "base/gui/WindowPlacement.h"
#include "school/gui/SchoolHost.h"
#include "service/loaders/ServiceContext.h"

#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLayout>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <algorithm>

SchoolWindow::SchoolWindow(SchoolHost &host, const QString &objectName, const QString &caption)
    : QWidget(nullptr, Qt::Window), m_host(host) {
    setObjectName(objectName);
    setWindowTitle(caption);
    // The main window's close ends the program even while this one is open.
    setAttribute(Qt::WA_QuitOnClose, false);
    // Only a starting value: showEvent reads the setting again on every showing.
    m_font = SettingTextToFont(ctx().settings.Display);
}

SchoolWindow::~SchoolWindow() = default;

ServiceContext &SchoolWindow::ctx() const {
    return m_host.context();
}

QFrame *SchoolWindow::panel(const QString &name) {
    return MakePanel(this, name);
}

QPushButton *SchoolWindow::button(const QString &text, const QString &name) {
    auto *b = new QPushButton(text, this);
    b->setObjectName(name);
    b->setMinimumWidth(120);
    return b;
}

QHBoxLayout *SchoolWindow::buttonRow(QPushButton *exportButton, QPushButton *closeButton) {
    auto *row = new QHBoxLayout();
    // The stretches on both sides put the export button midway between the left edge and the close
    // button.
    row->addStretch(1);
    if (exportButton) {
        row->addWidget(exportButton);
        row->addStretch(1);
        connect(exportButton, &QPushButton::clicked, this, &SchoolWindow::openExport);
    }
    closeButton->setDefault(true);
    row->addWidget(closeButton);
    // Closing goes through closeEvent, which gives the role menus back.
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    return row;
}

void SchoolWindow::addFontCommands(const QList<QWidget *> &targets) {
    m_popup = new QMenu(this);
    AddFontCommands(this, m_popup, &SchoolWindow::increaseFont, &SchoolWindow::decreaseFont,
                    &SchoolWindow::chooseFont);
    PopupOn(m_popup, targets);
}

void SchoolWindow::setShownFont(const QFont &font) {
    m_font = font;
    applyFont(font);
}

void SchoolWindow::increaseFont() {
    const QFont font = StepFont(m_font, 1);
    setShownFont(font);
    ctx().settings.Display = FontToSettingText(font);
}

void SchoolWindow::decreaseFont() {
    const QFont font = StepFont(m_font, -1);
    setShownFont(font);
    ctx().settings.Display = FontToSettingText(font);
}

void SchoolWindow::chooseFont() {
    std::optional<QFont> font = m_host.dialogs().chooseFont(m_font, this);
    // A cancelled dialog changes neither the shown font nor the setting; a chosen font is clamped
    // before it is shown or stored.
    if (!font)
        return;
    *font = ClampFont(*font);
    setShownFont(*font);
    ctx().settings.Display = FontToSettingText(*font);
}

void SchoolWindow::openExport() {
    if (SchoolExportSink *sink = m_host.exportSink())
        handExportTo(*sink);
    else
        ctx().messages.ShowNotReady();
}

void SchoolWindow::handExportTo(SchoolExportSink &) {
    ctx().messages.ShowNotReady();
}

void SchoolWindow::present(bool disableMenus) {
    // present(false) leaves the role menus as they are; closeEvent enables them again either way.
    if (disableMenus)
        m_host.setRoleMenus(false);
    show();
    raise();
    activateWindow();
}

int SchoolWindow::layoutWidth() const {
    // Without a layout no margins are subtracted.
    const QMargins margins = layout() ? layout()->contentsMargins() : QMargins();
    return width() - margins.left() - margins.right();
}

void SchoolWindow::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    CentreOnce(this, m_placed);
    ApplyWindowColours(this, ctx().settings);
    // Re-read on each showing, so a font set through another window's commands is used here too.
    setShownFont(SettingTextToFont(ctx().settings.Display));
}

void SchoolWindow::closeEvent(QCloseEvent *event) {
    m_host.setRoleMenus(true);
    event->accept(); // hidden, not destroyed: the window keeps its state for the next opening
}

namespace schoolgrid {

QTableWidget *Create(QWidget *parent, const QString &name, const QStringList &titles) {
    // Starts with no rows and one column per title; the titles go into the horizontal header, not
    // into a row.
    auto *grid = new QTableWidget(0, int(titles.size()), parent);
    grid->setObjectName(name);
    grid->setHorizontalHeaderLabels(titles);
    grid->verticalHeader()->hide();
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return grid;
}

void Reset(QTableWidget *grid) {
    grid->clearContents();
    grid->setRowCount(0);
}

void AppendRow(QTableWidget *grid, const QStringList &row) {
    const int r = grid->rowCount();
    grid->insertRow(r);
    // Values past the column count are dropped, and a shorter row leaves its last cells without
    // items.
    for (int c = 0; c < grid->columnCount() && c < row.size(); ++c)
        grid->setItem(r, c, new QTableWidgetItem(row.at(c)));
}

void Fill(QTableWidget *grid, const QList<QStringList> &rows) {
    // Updates are off while every cell is replaced, and Reset runs first so that no item of the
    // old rows survives.
    grid->setUpdatesEnabled(false);
    Reset(grid);
    grid->setRowCount(int(rows.size()));
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < grid->columnCount() && c < rows.at(r).size(); ++c)
            grid->setItem(r, c, new QTableWidgetItem(rows.at(r).at(c)));
    grid->setUpdatesEnabled(true);
}

QList<QStringList> Rows(const QTableWidget *grid) {
    QList<QStringList> rows;
    for (int r = 0; r < grid->rowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < grid->columnCount(); ++c) {
            const QTableWidgetItem *item = grid->item(r, c);
            // A cell without an item reads as an empty string, so each returned row has exactly
            // columnCount entries.
            row.append(item ? item->text() : QString());
        }
        rows.append(row);
    }
    return rows;
}

} // namespace schoolgrid
