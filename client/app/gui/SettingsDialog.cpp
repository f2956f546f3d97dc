/*
 * Builds the fixed-size settings dialog, with four pages of absolutely placed controls, and moves
 * settings in and out of it. execute loads the check boxes, the emergency time and the two working
 * colours from the settings, then shows the dialog modally. It writes everything back, names list
 * included, only when Save accepted the dialog. While the dialog is shown, the show event places
 * it near the main window, refills the names grid from the settings and repaints the two colour
 * samples. The colour buttons change only the working colours, which are previewed live on the
 * dialog and its panel.
 */
#include "app/gui/SettingsDialog.h"

#include "app/AppContext.h"
#include "app/gui/MainWindow.h"
#include "base/gui/DialogSeam.h"
#include "base/gui/WidgetColours.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>

namespace {
// These colour values are used by the default restore button and the default sample.
constexpr quint32 DefaultBackground = 0x00225B1E;
constexpr quint32 DefaultPanel = 0x00BFE9BC;

// Makes a sunken, read-only path field whose text can still be selected and copied; callers narrow
// it to 372.
QLabel *folderField(QWidget *parent, int y) {
    auto *field = new QLabel(parent);
    field->setGeometry(16, y, 390, 22);
    field->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    field->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return field;
}
} // namespace

// These are offered as custom colours in the colour chooser, each converted with WinColor on every
// opening.
const QList<quint32> SettingsDialog::customColours = {
    0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000,
    0x808080, 0xC0C0C0, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF,
    0xFFFF00, 0xFFFFFF, 0xC0DCC0, 0xF0CAA6, 0xF0FBFF, 0xA4A0A0};

SettingsDialog::SettingsDialog(AppContext &ctx, DialogSeam &dialogs, QWidget *mainWindow)
    : QDialog(mainWindow), m_ctx(ctx), m_dialogs(dialogs), m_main(mainWindow) {
    setObjectName(QStringLiteral("frmSetup"));
    setWindowTitle(QStringLiteral("Beállítások"));
    setFixedSize(446, 371);

    m_panel = new QFrame(this);
    m_panel->setGeometry(6, 6, 434, 320);
    m_pages = new QTabWidget(m_panel);
    m_pages->setGeometry(6, 6, 422, 308);

    // "Indítás / leállítás"
    auto *start = new QWidget;
    auto *startGroup = new QGroupBox(QStringLiteral(" Program indítás "), start);
    startGroup->setGeometry(8, 8, 400, 56);
    m_startLoginCheck = new QCheckBox(
        QStringLiteral("Bejelentkező ablak (login) negjelenítése indításkor"), startGroup);
    m_startLoginCheck->setGeometry(12, 24, 380, 22);
    auto *stopGroup = new QGroupBox(QStringLiteral(" Program leállítás "), start);
    stopGroup->setGeometry(8, 72, 400, 148);
    m_saveSettingsCheck =
        new QCheckBox(QStringLiteral("Beállítások mentése kilépéskor (INI file)"), stopGroup);
    m_saveSettingsCheck->setGeometry(12, 24, 380, 22);
    m_saveErrorMessageCheck = new QCheckBox(
        QStringLiteral("Hibás mentés esetén üzenetet küld (nem szükséges)"), stopGroup);
    m_saveErrorMessageCheck->setGeometry(32, 50, 360, 22);
    // A failed save is always told now; the key stays in the file for older versions.
    m_saveErrorMessageCheck->setEnabled(false);
    m_saveErrorMessageCheck->setToolTip(
        QStringLiteral("A sikertelen mentést a program mindig jelzi."));
    m_updateAtCloseCheck =
        new QCheckBox(QStringLiteral("Kilépéskor frissítés indítása"), stopGroup);
    m_updateAtCloseCheck->setGeometry(12, 84, 380, 22);
    m_showUpdateSiteCheck = new QCheckBox(
        QStringLiteral("Kilépéskor a frissítő szerver megjelenítése böngészőben"), stopGroup);
    m_showUpdateSiteCheck->setGeometry(12, 112, 380, 22);
    m_pages->addTab(start, QStringLiteral("Indítás / leállítás"));

    // "Általános"
    auto *general = new QWidget;
    auto *folders = new QGroupBox(QStringLiteral(" Könyvtárak "), general);
    folders->setGeometry(8, 8, 400, 130);
    (new QLabel(QStringLiteral("Program könyvtára"), folders))->setGeometry(16, 20, 300, 20);
    m_programFolderField = folderField(folders, 42);
    m_programFolderField->resize(372, 22);
    (new QLabel(QStringLiteral("Adatkönyvtár"), folders))->setGeometry(16, 72, 300, 20);
    m_dataFolderField = folderField(folders, 94);
    m_dataFolderField->resize(372, 22);
    auto *emergency = new QGroupBox(QStringLiteral(" Vészleállító időtartama "), general);
    emergency->setGeometry(8, 146, 400, 80);
    m_emergencySeconds = new QSpinBox(emergency);
    // The range matches the 30 ... 180 stated beside it. A stored value outside it is clamped, so
    // an EmExit of 500 shows as 180 and is saved as 180 on accept.
    m_emergencySeconds->setRange(30, 180);
    m_emergencySeconds->setValue(60);
    // Narrow enough for the text beside it to keep its two lines: three digits need no more.
    m_emergencySeconds->setGeometry(10, 30, 54, 26);
    auto *emergencyText = new QLabel(
        QStringLiteral("Ennyi másodperc után, ha nincs komunikáció, akkor \r\nleállítja a "
                       "várakozást hibával. Érték: 30 ... 180 mp")
            .replace(QStringLiteral("\r\n"), QStringLiteral("\n")),
        emergency);
    emergencyText->setWordWrap(true);
    emergencyText->setGeometry(70, 16, 324, 56);
    m_pages->addTab(general, QStringLiteral("Általános"));

    // "OM <-> Név"
    auto *names = new QWidget;
    // The grid has two columns and no rows yet; fillOnShow sets the rows each time the dialog is
    // shown.
    m_namesGrid = new QTableWidget(0, 2, names);
    m_namesGrid->setGeometry(6, 6, 404, 266);
    m_namesGrid->setHorizontalHeaderLabels(
        {QStringLiteral("Név"), QStringLiteral("Azonosító (OM)")});
    m_namesGrid->setColumnWidth(0, 230);
    m_namesGrid->setColumnWidth(1, 150);
    m_namesGrid->verticalHeader()->hide();
    m_namesGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_namesGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_namesGrid->setContextMenuPolicy(Qt::CustomContextMenu);
    m_namesMenu = new QMenu(this);
    m_namesMenu->addAction(QStringLiteral("Új sor hozzáadása"), this, &SettingsDialog::addNameRow);
    m_namesMenu->addAction(QStringLiteral("Sor törlése"), this, &SettingsDialog::deleteNameRow);
    connect(m_namesGrid, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
        // Scroll areas report the position in viewport coordinates, so it is mapped from the
        // viewport, not the grid, to place the menu under the pointer.
        m_namesMenu->popup(m_namesGrid->viewport()->mapToGlobal(at));
    });
    m_pages->addTab(names, QStringLiteral("OM <-> Név"));

    // "Színek"
    auto *colours = new QWidget;
    auto button = [&](const QString &caption, int x, int y, void (SettingsDialog::*slot)()) {
        auto *b = new QPushButton(caption, colours);
        b->setGeometry(x, y, 180, 30);
        connect(b, &QPushButton::clicked, this, slot);
        return b;
    };
    button(QStringLiteral("Háttér"), 12, 16, &SettingsDialog::chooseBackground);
    button(QStringLiteral("Előtér"), 12, 56, &SettingsDialog::choosePanelColour);
    button(QStringLiteral("Mostani színek vissza"), 12, 122,
           &SettingsDialog::restoreCurrentColours);
    button(QStringLiteral("Alapértelmezett vissza"), 12, 202,
           &SettingsDialog::restoreDefaultColours);
    // Each sample is 60 high beside a 30-high restore button: 107 + 30 = 137 = 122 + 15, so their
    // middles line up. The same holds for 187 and 202.
    m_currentSample = makeSample(colours, 220, 107);
    m_defaultSample = makeSample(colours, 220, 187);
    m_pages->addTab(colours, QStringLiteral("Színek"));

    m_saveButton = new QPushButton(QStringLiteral("Változások mentése"), this);
    m_saveButton->setGeometry(120, 334, 170, 30);
    m_saveButton->setDefault(true);
    connect(m_saveButton, &QPushButton::clicked, this, &QDialog::accept);
    m_cancelButton = new QPushButton(QStringLiteral("Mégsem"), this);
    m_cancelButton->setGeometry(300, 334, 130, 30);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

// The outer frame carries a white right-aligned caption, and the inner sunken frame carries black
// centred text. paintSample finds the inner frame by its object name, so that name must stay.
QFrame *SettingsDialog::makeSample(QWidget *parent, int x, int y) {
    auto *outer = new QFrame(parent);
    outer->setFrameStyle(QFrame::Panel | QFrame::Raised);
    outer->setGeometry(x, y, 170, 60);
    auto *info = new QLabel(QStringLiteral("Infó       "), outer);
    info->setGeometry(0, 0, 166, 58);
    info->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    info->setStyleSheet(QStringLiteral("color: white;"));
    auto *inner = new QFrame(outer);
    inner->setObjectName(QStringLiteral("inner"));
    inner->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    inner->setGeometry(10, 15, 100, 30);
    auto *text = new QLabel(QStringLiteral("Információ..."), inner);
    text->setGeometry(0, 0, 100, 30);
    text->setAlignment(Qt::AlignCenter);
    text->setStyleSheet(QStringLiteral("color: black;"));
    return outer;
}

void SettingsDialog::paintSample(QFrame *sample, quint32 outer, quint32 inner) {
    SetWidgetColours(sample, WinColor(outer));
    SetWidgetColours(sample->findChild<QFrame *>(QStringLiteral("inner")), WinColor(inner));
}

// Previews the working colours on the dialog and its panel; nothing reaches the settings until
// execute writes them back.
void SettingsDialog::applyColours() {
    SetWidgetColours(this, WinColor(m_backgroundColour));
    SetWidgetColours(m_panel, WinColor(m_panelColour));
}

bool SettingsDialog::execute() {
    // The controls are loaded before the modal showing, so they are already set when fillOnShow
    // runs from the show event.
    const Settings &s = m_ctx.settings;
    m_saveSettingsCheck->setChecked(s.SaveSetup);
    m_startLoginCheck->setChecked(s.StartLogin);
    m_showUpdateSiteCheck->setChecked(s.UpdateView);
    m_updateAtCloseCheck->setChecked(s.Update);
    m_saveErrorMessageCheck->setChecked(s.SaveSetupMessage);
    m_dataFolderField->setText(m_ctx.folders.dataFolder);
    m_programFolderField->setText(m_ctx.folders.exeFolder);
    m_emergencySeconds->setValue(s.EmExit);
    m_backgroundColour = s.Color1;
    m_panelColour = s.Color2;
    applyColours();

    m_dialogs.showModal(*this);
    // Cancel, or closing the window, leaves the settings untouched, including names-grid edits and
    // chosen colours.
    if (result() != QDialog::Accepted)
        return false;

    Settings &out = m_ctx.settings;
    out.SaveSetup = m_saveSettingsCheck->isChecked();
    out.StartLogin = m_startLoginCheck->isChecked();
    out.UpdateView = m_showUpdateSiteCheck->isChecked();
    out.Update = m_updateAtCloseCheck->isChecked();
    out.SaveSetupMessage = m_saveErrorMessageCheck->isChecked();
    out.EmExit = m_emergencySeconds->value();
    out.Color1 = m_backgroundColour;
    out.Color2 = m_panelColour;
    // Every grid row goes through NamesFromRows, including rows whose cells were never filled and
    // read as empty strings.
    out.namesList = NamesFromRows(nameRows());
    return true;
}

void SettingsDialog::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    // Because this runs on every showing, the names grid is rebuilt from the settings each time,
    // and rows edited during a cancelled showing are gone.
    fillOnShow();
}

void SettingsDialog::fillOnShow() {
    // With no main window, the dialog keeps the place Qt gives it.
    if (m_main)
        PlaceNearMain(this, m_main);
    m_pages->setCurrentIndex(0);
    const QStringList &names = m_ctx.settings.namesList;
    // The row count is set first because setItem needs the row to exist. With an empty names list,
    // the grid has no rows.
    m_namesGrid->setRowCount(int(names.size()));
    for (int i = 0; i < names.size(); ++i) {
        const NameRow row = NameRowFromEntry(names[i]);
        m_namesGrid->setItem(i, 0, new QTableWidgetItem(row.name));
        m_namesGrid->setItem(i, 1, new QTableWidgetItem(row.identifier));
    }
    paintSample(m_defaultSample, DefaultBackground, DefaultPanel);
    // The current sample shows the saved pair, not the working colours, so it stays the target of
    // the restore-current button.
    paintSample(m_currentSample, m_ctx.settings.Color1, m_ctx.settings.Color2);
}

QList<NameRow> SettingsDialog::nameRows() const {
    QList<NameRow> rows;
    auto cell = [this](int row, int column) {
        // A row added from the context menu has no items, so a missing item reads as an empty
        // string.
        const QTableWidgetItem *item = m_namesGrid->item(row, column);
        return item ? item->text() : QString();
    };
    for (int r = 0; r < m_namesGrid->rowCount(); ++r)
        rows.append({cell(r, 0), cell(r, 1)});
    return rows;
}

namespace {
// Windows colour value <-> QColor for the colour dialog.
quint32 toWinColor(const QColor &c) {
    // Red goes to the low byte, green to the next and blue to the third, and alpha is dropped: red
    // 0x12, green 0x34 and blue 0x56 give 0x563412.
    return quint32(c.red()) | (quint32(c.green()) << 8) | (quint32(c.blue()) << 16);
}
} // namespace

// Works on either working colour by reference. A chooser that returns nothing, as on cancel,
// leaves the colour and the preview as they were.
void SettingsDialog::chooseColour(quint32 &colour) {
    QList<QColor> custom;
    for (const quint32 c : customColours)
        custom.append(WinColor(c));
    if (const auto chosen = m_dialogs.chooseColor(WinColor(colour), custom, this)) {
        colour = toWinColor(*chosen);
        applyColours();
    }
}

void SettingsDialog::chooseBackground() {
    chooseColour(m_backgroundColour);
}

void SettingsDialog::choosePanelColour() {
    chooseColour(m_panelColour);
}

// Only the working colours change; Cancel still keeps the stored ones.
void SettingsDialog::restoreDefaultColours() {
    m_backgroundColour = DefaultBackground;
    m_panelColour = DefaultPanel;
    applyColours();
}

void SettingsDialog::restoreCurrentColours() {
    m_backgroundColour = m_ctx.settings.Color1;
    m_panelColour = m_ctx.settings.Color2;
    applyColours();
}

void SettingsDialog::addNameRow() {
    // The new row has no cell items until the user types into it.
    m_namesGrid->insertRow(m_namesGrid->rowCount());
}

void SettingsDialog::deleteNameRow() {
    // currentRow is -1 when there is no current row, and then nothing is removed.
    const int row = m_namesGrid->currentRow();
    if (row >= 0 && row < m_namesGrid->rowCount())
        m_namesGrid->removeRow(row);
}
