#include "school/gui/SchoolWindow.h"

#include "base/gui/DialogSeam.h"
#include "base/gui/FontSteps.h"
#include "base/gui/WidgetColours.h"
#include "school/gui/SchoolHost.h"
#include "service/loaders/ServiceContext.h"

#include <QAction>
#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLayout>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QTimer>
#include <algorithm>

SchoolWindow::SchoolWindow(SchoolHost &host, const QString &objectName, const QString &caption)
    : QWidget(nullptr, Qt::Window), m_host(host) {
    setObjectName(objectName);
    setWindowTitle(caption);
    // The main window's close ends the program even while this one is open.
    setAttribute(Qt::WA_QuitOnClose, false);
    m_font = SettingTextToFont(ctx().settings.Display);
}

SchoolWindow::~SchoolWindow() = default;

ServiceContext &SchoolWindow::ctx() const {
    return m_host.context();
}

QFrame *SchoolWindow::panel(const QString &name) {
    auto *frame = new QFrame(this);
    frame->setObjectName(name);
    frame->setFrameShape(QFrame::StyledPanel);
    m_panels.append(frame);
    return frame;
}

QPushButton *SchoolWindow::button(const QString &text, const QString &name) {
    auto *b = new QPushButton(text, this);
    b->setObjectName(name);
    b->setMinimumWidth(120);
    return b;
}

QHBoxLayout *SchoolWindow::buttonRow(QPushButton *exportButton, QPushButton *closeButton) {
    auto *row = new QHBoxLayout();
    row->addStretch(1);
    if (exportButton) {
        row->addWidget(exportButton);
        row->addStretch(1);
        connect(exportButton, &QPushButton::clicked, this, &SchoolWindow::openExport);
    }
    closeButton->setDefault(true);
    row->addWidget(closeButton);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    return row;
}

void SchoolWindow::addFontCommands(const QList<QWidget *> &targets) {
    m_popup = new QMenu(this);
    auto add = [this](const QString &caption, const QKeySequence &keys) {
        auto *action = new QAction(caption, this);
        action->setShortcut(keys);
        addAction(action); // the shortcuts work anywhere in the window
        m_popup->addAction(action);
        return action;
    };
    connect(add(QStringLiteral("Betűméret növelése"), QKeySequence(Qt::Key_F4)),
            &QAction::triggered, this, &SchoolWindow::increaseFont);
    connect(add(QStringLiteral("Betűméret csökkentése"), QKeySequence(Qt::Key_F2)),
            &QAction::triggered, this, &SchoolWindow::decreaseFont);
    connect(add(QStringLiteral("Font beállítása"), QKeySequence(Qt::Key_F3)), &QAction::triggered,
            this, &SchoolWindow::chooseFont);
    for (QWidget *target : targets) {
        target->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(target, &QWidget::customContextMenuRequested, this,
                [this, target](const QPoint &at) { m_popup->popup(target->mapToGlobal(at)); });
    }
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
    if (disableMenus)
        m_host.setRoleMenus(false);
    show();
    raise();
    activateWindow();
}

int SchoolWindow::layoutWidth() const {
    const QMargins margins = layout() ? layout()->contentsMargins() : QMargins();
    return width() - margins.left() - margins.right();
}

void SchoolWindow::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    if (!m_placed) {
        m_placed = true; // later openings keep the place the user moved the window to
        if (const QScreen *screen = QGuiApplication::primaryScreen())
            move(screen->availableGeometry().center() - rect().center());
    }
    ApplyWindowColours(this, {m_panels.begin(), m_panels.end()}, ctx().settings);
    setShownFont(SettingTextToFont(ctx().settings.Display));
}

void SchoolWindow::closeEvent(QCloseEvent *event) {
    m_host.setRoleMenus(true);
    event->accept(); // hidden, not destroyed: the window keeps its state for the next opening
}

namespace schoolgrid {

QTableWidget *Create(QWidget *parent, const QString &name, const QStringList &titles) {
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
    for (int c = 0; c < grid->columnCount() && c < row.size(); ++c)
        grid->setItem(r, c, new QTableWidgetItem(row.at(c)));
}

void Fill(QTableWidget *grid, const QList<QStringList> &rows) {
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
            row.append(item ? item->text() : QString());
        }
        rows.append(row);
    }
    return rows;
}

} // namespace schoolgrid
