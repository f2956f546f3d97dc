/*
 * Implements the check-list window over a CheckListModel that holds the entries, their check marks
 * and the filter. Two QListWidgets mirror the model: every entry on the left and only the entries
 * that pass the filter on the right. Each user action changes the model first, then rebuilds a
 * list or syncs one item, then refreshes the checked counter. m_filling marks changes made by the
 * code itself, so the itemChanged handlers ignore them. resizeEvent places every child by hand
 * from CheckListLayout.
 */
#include "school/gui/CheckListWindow.h"

#include "school/SchoolLoaders.h"
#include "school/gui/SchoolExportSink.h"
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
// FilterHeight is the height of the filter edit and of both counter labels. Both constants are
// passed to CheckListLayout.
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
    // Items can be checked and selected but not edited, so an entry's text always stays as the
    // model gave it.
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
    m_fullList = new QListWidget(m_panel);
    m_fullList->setObjectName(QStringLiteral("clbLista"));
    m_filteredList = new QListWidget(m_panel);
    m_filteredList->setObjectName(QStringLiteral("clbSelect"));
    m_filterEdit = new QLineEdit(m_panel);
    m_filterEdit->setObjectName(QStringLiteral("Edit1"));
    m_filterEdit->setPlaceholderText(QStringLiteral("Szűrés"));
    m_checkedCountLabel = new QLabel(QStringLiteral("0"), m_panel);
    m_checkedCountLabel->setObjectName(QStringLiteral("Label4"));
    m_checkedCountLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_totalLabel = new QLabel(m_panel);
    m_totalLabel->setObjectName(QStringLiteral("Label3"));
    m_checkAllButton = flatButton(m_panel, QStringLiteral("SpeedButton1"), QStringLiteral("✔"),
                                  QStringLiteral("Mindet kijelöli"));
    m_invertButton = flatButton(m_panel, QStringLiteral("SpeedButton3"), QStringLiteral("⇄"),
                                QStringLiteral("Kijelölés megfordítása"));
    m_uncheckAllButton = flatButton(m_panel, QStringLiteral("SpeedButton2"), QStringLiteral("✘"),
                                    QStringLiteral("Kijelölések törlése"));
    m_divider = new QFrame(m_panel);
    m_divider->setFrameShape(QFrame::VLine);
    m_divider->setFrameShadow(QFrame::Sunken);

    m_exportButton = button(QStringLiteral("Exportálás"), QStringLiteral("BitBtn2"));
    m_closeButton = button(QStringLiteral("&Ablak bezárása"), QStringLiteral("BitBtn1"));
    // As the default button, the close button is pressed by Enter.
    m_closeButton->setDefault(true);
    m_hintImage = new QLabel(this);
    m_hintImage->setObjectName(QStringLiteral("Image1"));
    m_hintImage->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(24, 24));
    m_hintImage->setToolTip(QStringLiteral("Használja a jobb egérgombot is!"));

    connect(m_filterEdit, &QLineEdit::textChanged, this, &CheckListWindow::setFilter);
    connect(m_fullList, &QListWidget::itemChanged, this, &CheckListWindow::fullListChanged);
    connect(m_filteredList, &QListWidget::itemChanged, this, &CheckListWindow::shownListChanged);
    connect(m_checkAllButton, &QToolButton::clicked, this, &CheckListWindow::checkAll);
    connect(m_invertButton, &QToolButton::clicked, this, &CheckListWindow::invertChecks);
    connect(m_uncheckAllButton, &QToolButton::clicked, this, &CheckListWindow::uncheckAll);
    connect(m_exportButton, &QPushButton::clicked, this, &SchoolWindow::openExport);
    connect(m_closeButton, &QPushButton::clicked, this, &QWidget::close);
    addFontCommands({m_fullList, m_filteredList, m_filterEdit});
    refreshCounter();
}

bool CheckListWindow::load() {
    // The right list is emptied before the fetch, and both lists are filled only after success. So
    // a failed load leaves the left list as it was and the right list empty.
    m_filteredList->clear();
    const std::optional<QStringList> entries = SchoolLoaders(ctx()).LoadCheckList(m_variant);
    if (!entries)
        return false;
    {
        // Blocking signals stops the emptied edit from calling setFilter, which would rebuild the
        // right list from the old entries. The model's filter is reset directly below instead.
        const QSignalBlocker quiet(m_filterEdit);
        m_filterEdit->clear();
    }
    m_model.setFilter(QString());
    m_model.setEntries(*entries);
    fillFullList();
    fillShownList();
    // With 25 entries the label reads "/ 25" followed by the variant's kind word.
    m_totalLabel->setText(QStringLiteral("/ %1").arg(m_model.count()) + m_variant.kindWord);
    refreshCounter();
    return true;
}

void CheckListWindow::fillFullList() {
    // Set while items are built so that any itemChanged raised meanwhile is not taken as a click.
    // Repainting is also paused until the list is complete.
    m_filling = true;
    m_fullList->setUpdatesEnabled(false);
    m_fullList->clear();
    for (int i = 0; i < m_model.count(); ++i)
        m_fullList->addItem(checkItem(m_model.texts().at(i), m_model.isChecked(i)));
    m_fullList->setUpdatesEnabled(true);
    m_filling = false;
}

void CheckListWindow::fillShownList() {
    m_filling = true;
    m_filteredList->setUpdatesEnabled(false);
    m_filteredList->clear();
    // shown() holds model indexes. Row r of the right list stands for entry shown().at(r), which
    // shownListChanged relies on.
    for (int index : m_model.shown())
        m_filteredList->addItem(checkItem(m_model.texts().at(index), m_model.isChecked(index)));
    m_filteredList->setUpdatesEnabled(true);
    m_filling = false;
}

void CheckListWindow::refreshCounter() {
    m_checkedCountLabel->setText(QString::number(m_model.checkedCount()));
}

void CheckListWindow::setFilter(const QString &text) {
    // setFilter is public and can be called without the edit. In that case the edit is updated
    // with signals blocked so it does not call back in here. When the call comes from the edit
    // itself, the texts match and nothing is set.
    if (m_filterEdit->text() != text) {
        const QSignalBlocker quiet(m_filterEdit);
        m_filterEdit->setText(text);
    }
    m_model.setFilter(text);
    fillShownList();
    refreshCounter();
}

void CheckListWindow::fullListChanged(QListWidgetItem *item) {
    if (m_filling)
        return;
    // A left-list row equals its model index because fillFullList adds every entry in model order.
    // The right list is then rebuilt so its marks match.
    m_model.setChecked(m_fullList->row(item), item->checkState() == Qt::Checked);
    fillShownList();
    refreshCounter();
}

void CheckListWindow::shownListChanged(QListWidgetItem *item) {
    if (m_filling)
        return;
    const int row = m_filteredList->row(item);
    // Guards against a row of -1 (item not found) or a right list that no longer matches shown().
    if (row < 0 || row >= m_model.shown().size())
        return;
    const int index = m_model.shown().at(row);
    m_model.setChecked(index, item->checkState() == Qt::Checked);
    // Without the flag, checking the left item would call fullListChanged. That would rebuild the
    // right list and delete the item whose signal is being handled here. item() returns null for
    // an index out of range.
    m_filling = true;
    if (QListWidgetItem *full = m_fullList->item(index))
        full->setCheckState(item->checkState());
    m_filling = false;
    refreshCounter();
}

void CheckListWindow::checkAll() {
    m_model.checkShown();
    // The model changes the marks, and both lists are rebuilt because they show the same marks.
    fillFullList();
    fillShownList();
    refreshCounter();
}

void CheckListWindow::uncheckAll() {
    m_model.uncheckShown();
    fillFullList();
    fillShownList();
    refreshCounter();
}

void CheckListWindow::invertChecks() {
    m_model.invertShown();
    fillFullList();
    fillShownList();
    refreshCounter();
}

void CheckListWindow::applyFont(const QFont &font) {
    m_filteredList->setFont(font);
    // The left list keeps its own font and takes only the point size; the right list takes the
    // whole font.
    QFont left = m_fullList->font();
    left.setPointSize(font.pointSize());
    m_fullList->setFont(left);
}

void CheckListWindow::resizeEvent(QResizeEvent *event) {
    SchoolWindow::resizeEvent(event);
    const CheckListGeometry g = CheckListLayout(
        size(), m_exportButton->sizeHint().expandedTo(QSize(120, 28)), FilterHeight, ListTop);
    m_panel->setGeometry(g.panel);
    m_fullList->setGeometry(g.fullList);
    m_filteredList->setGeometry(g.filteredList);
    m_filterEdit->setGeometry(g.filter);
    m_checkAllButton->setGeometry(g.checkAll);
    m_invertButton->setGeometry(g.invert);
    m_uncheckAllButton->setGeometry(g.uncheckAll);
    // The divider sits at the panel's middle, 2 px wide and inset 4 px top and bottom. For
    // example, a 400×300 panel gives x 199, y 4, height 292.
    const int divider = g.panel.width() / 2;
    m_divider->setGeometry(divider - 1, 4, 2, g.panel.height() - 8);
    m_checkedCountLabel->setGeometry(10, g.filter.top(), 60, FilterHeight);
    // The total label starts after the count label, which spans x 10–70, and ends 10 px before the
    // divider.
    m_totalLabel->setGeometry(74, g.filter.top(), divider - 84, FilterHeight);
    const QSize buttonSize = m_exportButton->sizeHint().expandedTo(QSize(120, 28));
    m_exportButton->setGeometry(QRect(g.exportButton, buttonSize));
    m_closeButton->setGeometry(QRect(g.closeButton, buttonSize));
    m_hintImage->setGeometry(14, g.closeButton.y(), 28, 28);
}

void CheckListWindow::handExportTo(SchoolExportSink &sink) {
    // The export takes the checked entries of the whole list, whatever the filter currently shows.
    sink.checkList(m_variant.exportListKind, checkedEntries());
}
