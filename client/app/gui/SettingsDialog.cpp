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
constexpr quint32 DefaultBackground = 0x00225B1E;
constexpr quint32 DefaultPanel = 0x00BFE9BC;

QLabel *folderField(QWidget *parent, int y) {
    auto *field = new QLabel(parent);
    field->setGeometry(16, y, 390, 22);
    field->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    field->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return field;
}
} // namespace

const QList<quint32> SettingsDialog::customColours = {
    0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000,
    0x808080, 0xC0C0C0, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF,
    0xFFFF00, 0xFFFFFF, 0xC0DCC0, 0xF0CAA6, 0xF0FBFF, 0xA4A0A0};

SettingsDialog::SettingsDialog(AppContext &ctx, DialogSeam &dialogs, QWidget *mainWindow)
    : QDialog(mainWindow), m_ctx(ctx), m_dialogs(dialogs), m_main(mainWindow) {
    setObjectName(QStringLiteral("frmSetup"));
    setWindowTitle(QStringLiteral("Beállítások"));
    setFixedSize(446, 371);

    Panel1 = new QFrame(this);
    Panel1->setGeometry(6, 6, 434, 320);
    PageControl1 = new QTabWidget(Panel1);
    PageControl1->setGeometry(6, 6, 422, 308);

    // "Indítás / leállítás"
    auto *start = new QWidget;
    auto *startGroup = new QGroupBox(QStringLiteral(" Program indítás "), start);
    startGroup->setGeometry(8, 8, 400, 56);
    cbStartLogin = new QCheckBox(
        QStringLiteral("Bejelentkező ablak (login) negjelenítése indításkor"), startGroup);
    cbStartLogin->setGeometry(12, 24, 380, 22);
    auto *stopGroup = new QGroupBox(QStringLiteral(" Program leállítás "), start);
    stopGroup->setGeometry(8, 72, 400, 148);
    cbSaveSetup =
        new QCheckBox(QStringLiteral("Beállítások mentése kilépéskor (INI file)"), stopGroup);
    cbSaveSetup->setGeometry(12, 24, 380, 22);
    cbSaveSetupMessage = new QCheckBox(
        QStringLiteral("Hibás mentés esetén üzenetet küld (nem szükséges)"), stopGroup);
    cbSaveSetupMessage->setGeometry(32, 50, 360, 22);
    cbUpda = new QCheckBox(QStringLiteral("Kilépéskor frissítés indítása"), stopGroup);
    cbUpda->setGeometry(12, 84, 380, 22);
    cbUpdaView = new QCheckBox(
        QStringLiteral("Kilépéskor a frissítő szerver megjelenítése böngészőben"), stopGroup);
    cbUpdaView->setGeometry(12, 112, 380, 22);
    PageControl1->addTab(start, QStringLiteral("Indítás / leállítás"));

    // "Általános"
    auto *general = new QWidget;
    auto *folders = new QGroupBox(QStringLiteral(" Könyvtárak "), general);
    folders->setGeometry(8, 8, 400, 130);
    (new QLabel(QStringLiteral("Program könyvtára"), folders))->setGeometry(16, 20, 300, 20);
    StaticText2 = folderField(folders, 42);
    StaticText2->resize(372, 22);
    (new QLabel(QStringLiteral("Adatkönyvtár"), folders))->setGeometry(16, 72, 300, 20);
    StaticText1 = folderField(folders, 94);
    StaticText1->resize(372, 22);
    auto *emergency = new QGroupBox(QStringLiteral(" Vészleállító időtartama "), general);
    emergency->setGeometry(8, 146, 400, 80);
    SpinEdit1 = new QSpinBox(emergency);
    SpinEdit1->setRange(30, 180);
    SpinEdit1->setValue(60);
    SpinEdit1->setGeometry(12, 30, 64, 26);
    auto *emergencyText = new QLabel(
        QStringLiteral("Ennyi másodperc után, ha nincs komunikáció, akkor \r\nleállítja a "
                       "várakozást hibával. Érték: 30 ... 180 mp")
            .replace(QStringLiteral("\r\n"), QStringLiteral("\n")),
        emergency);
    emergencyText->setWordWrap(true);
    emergencyText->setGeometry(86, 16, 306, 56);
    PageControl1->addTab(general, QStringLiteral("Általános"));

    // "OM <-> Név"
    auto *names = new QWidget;
    StringGrid1 = new QTableWidget(0, 2, names);
    StringGrid1->setGeometry(6, 6, 404, 266);
    StringGrid1->setHorizontalHeaderLabels(
        {QStringLiteral("Név"), QStringLiteral("Azonosító (OM)")});
    StringGrid1->setColumnWidth(0, 230);
    StringGrid1->setColumnWidth(1, 150);
    StringGrid1->verticalHeader()->hide();
    StringGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    StringGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    StringGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    PopupMenu1 = new QMenu(this);
    PopupMenu1->addAction(QStringLiteral("Új sor hozzáadása"), this,
                          &SettingsDialog::MenuItem1Click);
    PopupMenu1->addAction(QStringLiteral("Sor törlése"), this, &SettingsDialog::MenuItem2Click);
    connect(StringGrid1, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
        PopupMenu1->popup(StringGrid1->viewport()->mapToGlobal(at));
    });
    PageControl1->addTab(names, QStringLiteral("OM <-> Név"));

    // "Színek"
    auto *colours = new QWidget;
    auto button = [&](const QString &caption, int x, int y, void (SettingsDialog::*slot)()) {
        auto *b = new QPushButton(caption, colours);
        b->setGeometry(x, y, 180, 30);
        connect(b, &QPushButton::clicked, this, slot);
        return b;
    };
    button(QStringLiteral("Háttér"), 12, 16, &SettingsDialog::BitBtn1Click);
    button(QStringLiteral("Előtér"), 12, 56, &SettingsDialog::BitBtn3Click);
    button(QStringLiteral("Mostani színek vissza"), 12, 122, &SettingsDialog::BitBtn6Click);
    button(QStringLiteral("Alapértelmezett vissza"), 12, 202, &SettingsDialog::BitBtn5Click);
    currentSample = makeSample(colours, 220, 107);
    defaultSample = makeSample(colours, 220, 187);
    PageControl1->addTab(colours, QStringLiteral("Színek"));

    btnSave = new QPushButton(QStringLiteral("Változások mentése"), this);
    btnSave->setGeometry(120, 334, 170, 30);
    btnSave->setDefault(true);
    connect(btnSave, &QPushButton::clicked, this, &QDialog::accept);
    btnCancel = new QPushButton(QStringLiteral("Mégsem"), this);
    btnCancel->setGeometry(300, 334, 130, 30);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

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

void SettingsDialog::applyColours() {
    SetWidgetColours(this, WinColor(m_background));
    SetWidgetColours(Panel1, WinColor(m_panel));
}

bool SettingsDialog::execute() {
    const Settings &s = m_ctx.settings;
    cbSaveSetup->setChecked(s.SaveSetup);
    cbStartLogin->setChecked(s.StartLogin);
    cbUpdaView->setChecked(s.UpdateView);
    cbUpda->setChecked(s.Update);
    cbSaveSetupMessage->setChecked(s.SaveSetupMessage);
    StaticText1->setText(m_ctx.folders.dataFolder);
    StaticText2->setText(m_ctx.folders.exeFolder);
    SpinEdit1->setValue(s.EmExit);
    m_background = s.Color1;
    m_panel = s.Color2;
    applyColours();

    m_dialogs.showModal(*this);
    if (result() != QDialog::Accepted)
        return false;

    Settings &out = m_ctx.settings;
    out.SaveSetup = cbSaveSetup->isChecked();
    out.StartLogin = cbStartLogin->isChecked();
    out.UpdateView = cbUpdaView->isChecked();
    out.Update = cbUpda->isChecked();
    out.SaveSetupMessage = cbSaveSetupMessage->isChecked();
    out.EmExit = SpinEdit1->value();
    out.Color1 = m_background;
    out.Color2 = m_panel;
    out.namesList = NamesFromRows(nameRows());
    return true;
}

void SettingsDialog::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    FormActivate();
}

void SettingsDialog::FormActivate() {
    if (m_main)
        PlaceNearMain(this, m_main);
    PageControl1->setCurrentIndex(0);
    const QStringList &names = m_ctx.settings.namesList;
    StringGrid1->setRowCount(int(names.size()));
    for (int i = 0; i < names.size(); ++i) {
        const NameRow row = NameRowFromEntry(names[i]);
        StringGrid1->setItem(i, 0, new QTableWidgetItem(row.name));
        StringGrid1->setItem(i, 1, new QTableWidgetItem(row.identifier));
    }
    paintSample(defaultSample, DefaultBackground, DefaultPanel);
    paintSample(currentSample, m_ctx.settings.Color1, m_ctx.settings.Color2);
}

QList<NameRow> SettingsDialog::nameRows() const {
    QList<NameRow> rows;
    auto cell = [this](int row, int column) {
        const QTableWidgetItem *item = StringGrid1->item(row, column);
        return item ? item->text() : QString();
    };
    for (int r = 0; r < StringGrid1->rowCount(); ++r)
        rows.append({cell(r, 0), cell(r, 1)});
    return rows;
}

namespace {
// Windows colour value <-> QColor for the colour dialog.
quint32 toWinColor(const QColor &c) {
    return quint32(c.red()) | (quint32(c.green()) << 8) | (quint32(c.blue()) << 16);
}
} // namespace

void SettingsDialog::chooseColour(quint32 &colour) {
    QList<QColor> custom;
    for (const quint32 c : customColours)
        custom.append(WinColor(c));
    if (const auto chosen = m_dialogs.chooseColor(WinColor(colour), custom, this)) {
        colour = toWinColor(*chosen);
        applyColours();
    }
}

void SettingsDialog::BitBtn1Click() {
    chooseColour(m_background);
}

void SettingsDialog::BitBtn3Click() {
    chooseColour(m_panel);
}

void SettingsDialog::BitBtn5Click() {
    m_background = DefaultBackground;
    m_panel = DefaultPanel;
    applyColours();
}

void SettingsDialog::BitBtn6Click() {
    m_background = m_ctx.settings.Color1;
    m_panel = m_ctx.settings.Color2;
    applyColours();
}

void SettingsDialog::MenuItem1Click() {
    StringGrid1->insertRow(StringGrid1->rowCount());
}

void SettingsDialog::MenuItem2Click() {
    const int row = StringGrid1->currentRow();
    if (row >= 0 && row < StringGrid1->rowCount())
        StringGrid1->removeRow(row);
}
