#include "school/gui/CheckListWindow.h"

#include "school/SchoolLoaders.h"
#include "school/gui/SchoolHost.h"
#include "service/loaders/ServiceContext.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

namespace {
constexpr int FilterHeight = 24;
constexpr int ListTop = 44;

QToolButton *flatButton(QWidget *parent, const QString &name, const QString &text,
                        const QString &hint) {
    auto *b = new QToolButton(parent);
    b->setObjectName(name);
    b->setText(text);
    b->setToolTip(hint);
    b->setAutoRaise(true);
    return b;
}

QListWidgetItem *checkItem(const QString &text, bool checked) {
    auto *item = new QListWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
    item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    return item;
}
} // namespace

CheckListWindow::CheckListWindow(SchoolHost &host, CheckListKind kind, const QString &objectName)
    : SchoolWindow(host, objectName, VariantOf(kind).caption), m_variant(VariantOf(kind)) {
    setMinimumSize(m_variant.minimumSize);
    resize(m_variant.minimumSize.width() + 40, 460);

    m_panel = panel(QStringLiteral("Panel1"));
    clbLista = new QListWidget(m_panel);
    clbLista->setObjectName(QStringLiteral("clbLista"));
    clbSelect = new QListWidget(m_panel);
    clbSelect->setObjectName(QStringLiteral("clbSelect"));
    Edit1 = new QLineEdit(m_panel);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setPlaceholderText(QStringLiteral("Szűrés"));
    Label4 = new QLabel(QStringLiteral("0"), m_panel);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label3 = new QLabel(m_panel);
    Label3->setObjectName(QStringLiteral("Label3"));
    SpeedButton1 = flatButton(m_panel, QStringLiteral("SpeedButton1"), QStringLiteral("✔"),
                              QStringLiteral("Mindet kijelöli"));
    SpeedButton3 = flatButton(m_panel, QStringLiteral("SpeedButton3"), QStringLiteral("⇄"),
                              QStringLiteral("Kijelölés megfordítása"));
    SpeedButton2 = flatButton(m_panel, QStringLiteral("SpeedButton2"), QStringLiteral("✘"),
                              QStringLiteral("Kijelölések törlése"));
    m_divider = new QFrame(m_panel);
    m_divider->setFrameShape(QFrame::VLine);
    m_divider->setFrameShadow(QFrame::Sunken);

    BitBtn2 = button(QStringLiteral("Exportálás"), QStringLiteral("BitBtn2"));
    BitBtn1 = button(QStringLiteral("&Ablak bezárása"), QStringLiteral("BitBtn1"));
    BitBtn1->setDefault(true);
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(24, 24));
    Image1->setToolTip(QStringLiteral("Használja a jobb egérgombot is!"));

    connect(Edit1, &QLineEdit::textChanged, this, &CheckListWindow::SetFilter);
    connect(clbLista, &QListWidget::itemChanged, this, &CheckListWindow::fullListChanged);
    connect(clbSelect, &QListWidget::itemChanged, this, &CheckListWindow::shownListChanged);
    connect(SpeedButton1, &QToolButton::clicked, this, &CheckListWindow::CheckAll);
    connect(SpeedButton3, &QToolButton::clicked, this, &CheckListWindow::Invert);
    connect(SpeedButton2, &QToolButton::clicked, this, &CheckListWindow::UncheckAll);
    connect(BitBtn2, &QPushButton::clicked, this, &SchoolWindow::ExportClick);
    connect(BitBtn1, &QPushButton::clicked, this, &QWidget::close);
    addFontCommands({clbLista, clbSelect, Edit1});
    refreshCounter();
}

bool CheckListWindow::Load() {
    clbSelect->clear();
    const std::optional<QStringList> entries = SchoolLoaders(ctx()).LoadCheckList(m_variant);
    if (!entries)
        return false;
    {
        const QSignalBlocker quiet(Edit1);
        Edit1->clear();
    }
    m_model.setFilter(QString());
    m_model.setEntries(*entries);
    fillFullList();
    fillShownList();
    Label3->setText(QStringLiteral("/ %1").arg(m_model.count()) + m_variant.kindWord);
    refreshCounter();
    return true;
}

void CheckListWindow::fillFullList() {
    m_filling = true;
    clbLista->setUpdatesEnabled(false);
    clbLista->clear();
    for (int i = 0; i < m_model.count(); ++i)
        clbLista->addItem(checkItem(m_model.texts().at(i), m_model.isChecked(i)));
    clbLista->setUpdatesEnabled(true);
    m_filling = false;
}

void CheckListWindow::fillShownList() {
    m_filling = true;
    clbSelect->setUpdatesEnabled(false);
    clbSelect->clear();
    for (int index : m_model.shown())
        clbSelect->addItem(checkItem(m_model.texts().at(index), m_model.isChecked(index)));
    clbSelect->setUpdatesEnabled(true);
    m_filling = false;
}

void CheckListWindow::refreshCounter() {
    Label4->setText(QString::number(m_model.checkedCount()));
}

void CheckListWindow::SetFilter(const QString &text) {
    if (Edit1->text() != text) {
        const QSignalBlocker quiet(Edit1);
        Edit1->setText(text);
    }
    m_model.setFilter(text);
    fillShownList();
    refreshCounter();
}

void CheckListWindow::fullListChanged(QListWidgetItem *item) {
    if (m_filling)
        return;
    m_model.setChecked(clbLista->row(item), item->checkState() == Qt::Checked);
    fillShownList();
    refreshCounter();
}

void CheckListWindow::shownListChanged(QListWidgetItem *item) {
    if (m_filling)
        return;
    const int row = clbSelect->row(item);
    if (row < 0 || row >= m_model.shown().size())
        return;
    const int index = m_model.shown().at(row);
    m_model.setChecked(index, item->checkState() == Qt::Checked);
    m_filling = true;
    if (QListWidgetItem *full = clbLista->item(index))
        full->setCheckState(item->checkState());
    m_filling = false;
    refreshCounter();
}

void CheckListWindow::CheckAll() {
    m_model.checkShown();
    fillFullList();
    fillShownList();
    refreshCounter();
}

void CheckListWindow::UncheckAll() {
    m_model.uncheckShown();
    fillFullList();
    fillShownList();
    refreshCounter();
}

void CheckListWindow::Invert() {
    m_model.invertShown();
    fillFullList();
    fillShownList();
    refreshCounter();
}

void CheckListWindow::applyFont(const QFont &font) {
    clbSelect->setFont(font);
    QFont left = clbLista->font();
    left.setPointSize(font.pointSize());
    clbLista->setFont(left);
}

void CheckListWindow::resizeEvent(QResizeEvent *event) {
    SchoolWindow::resizeEvent(event);
    const CheckListGeometry g = CheckListLayout(
        size(), BitBtn2->sizeHint().expandedTo(QSize(120, 28)), FilterHeight, ListTop);
    m_panel->setGeometry(g.panel);
    clbLista->setGeometry(g.fullList);
    clbSelect->setGeometry(g.filteredList);
    Edit1->setGeometry(g.filter);
    SpeedButton1->setGeometry(g.checkAll);
    SpeedButton3->setGeometry(g.invert);
    SpeedButton2->setGeometry(g.uncheckAll);
    const int divider = g.panel.width() / 2;
    m_divider->setGeometry(divider - 1, 4, 2, g.panel.height() - 8);
    Label4->setGeometry(10, g.filter.top(), 60, FilterHeight);
    Label3->setGeometry(74, g.filter.top(), divider - 84, FilterHeight);
    const QSize buttonSize = BitBtn2->sizeHint().expandedTo(QSize(120, 28));
    BitBtn2->setGeometry(QRect(g.exportButton, buttonSize));
    BitBtn1->setGeometry(QRect(g.closeButton, buttonSize));
    Image1->setGeometry(14, g.closeButton.y(), 28, 28);
}
