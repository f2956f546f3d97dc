#include "timetable/gui/TimetableTableDialog.h"

#include "base/gui/DialogSeam.h"
#include "base/gui/FontSteps.h"
#include "base/gui/PopupCommands.h"
#include "timetable/TimetableData.h"
#include "timetable/TimetableViewTexts.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QScreen>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QStringList typeItems = {QStringLiteral("Tantárgy"), QStringLiteral("1. információ"),
                               QStringLiteral("2. információ"), QStringLiteral("3. információ")};
// How the cutting characters are labelled in the panel (a blank would be invisible).
const QStringList cutLabels = {QStringLiteral("\"_\""), QStringLiteral("\"-\""),
                               QStringLiteral("\",\""), QStringLiteral("\".\""),
                               QStringLiteral("szóköz")};

// A word wider than its column is shortened with an ellipsis: centred and clipped, it would
// lose letters on both sides and read as another word. Words that fit wrap as before.
class FittingWordsDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        if (option->rect.width() <= 0 || option->text.isEmpty())
            return;
        const QWidget *view = option->widget;
        const QStyle *style = view ? view->style() : QApplication::style();
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, option, view) + 1;
        const int room =
            style->subElementRect(QStyle::SE_ItemViewItemText, option, view).width() - 2 * margin;
        const QFontMetrics metrics(option->font);
        // Words end at blanks and line breaks (shown as line separators by now).
        QString fitted;
        QString word;
        auto addWord = [&] {
            fitted += metrics.horizontalAdvance(word) > room
                          ? metrics.elidedText(word, Qt::ElideRight, room)
                          : word;
            word.clear();
        };
        for (const QChar c : std::as_const(option->text)) {
            if (c == QLatin1Char(' ') || c == QLatin1Char('\n') || c == QChar::LineSeparator) {
                addWord();
                fitted += c;
            } else {
                word += c;
            }
        }
        addWord();
        option->text = fitted;
    }
};

QSpinBox *spinEdit(QWidget *parent, const QString &name) {
    auto *spin = new QSpinBox(parent);
    spin->setObjectName(name);
    spin->setRange(CutRule::MinNumber, CutRule::MaxNumber);
    spin->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    spin->setFixedWidth(44);
    return spin;
}

} // namespace

TimetableTableDialog::TimetableTableDialog(const TimetableData &data, DialogSeam &dialogs,
                                           QWidget *parent)
    : QDialog(parent), m_data(data), m_dialogs(dialogs) {
    setObjectName(QStringLiteral("frmOrarendView"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    resize(860, 560);

    m_grid = new QTableWidget(this);
    m_grid->setObjectName(QStringLiteral("sgOrarend"));
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionMode(QAbstractItemView::NoSelection);
    m_grid->setFocusPolicy(Qt::NoFocus);
    m_grid->setWordWrap(true);
    m_grid->setTextElideMode(Qt::ElideNone);
    m_grid->setItemDelegate(new FittingWordsDelegate(m_grid));
    m_grid->horizontalHeader()->hide();
    m_grid->verticalHeader()->hide();
    m_grid->verticalHeader()->setMinimumSectionSize(8);
    m_grid->horizontalHeader()->setMinimumSectionSize(8);
    m_grid->setColumnCount(1 + LessonGrid::DayCount);
    m_grid->setContextMenuPolicy(Qt::CustomContextMenu);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);
    layout->addWidget(buildSettingsPanel());
    layout->addWidget(m_grid, 1);
    buildMenu();
    connect(m_grid, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { m_popup->popup(m_grid->viewport()->mapToGlobal(at)); });

    setGridFont(QFont(QStringLiteral("Arial"), 10));
    setCutRule(CutRule());
    fillGrid();
}

QWidget *TimetableTableDialog::buildSettingsPanel() {
    m_settingsPanel = new QFrame(this);
    m_settingsPanel->setObjectName(QStringLiteral("pnlSettings"));
    m_settingsPanel->setFrameShape(QFrame::StyledPanel);
    m_settingsPanel->setFixedWidth(CollapsedPanelWidth);
    m_settingsPanel->setToolTip(QStringLiteral("Szerkesztés: jobb egérgomb"));

    // A small arrow opens and closes the panel, as "Szerkesztés" does.
    m_panelToggle = new QToolButton(m_settingsPanel);
    m_panelToggle->setObjectName(QStringLiteral("btnEditor"));
    m_panelToggle->setAutoRaise(true);
    m_panelToggle->setToolTip(QStringLiteral("Szerkesztés"));
    connect(m_panelToggle, &QToolButton::clicked, this, &TimetableTableDialog::toggleSettingsPanel);

    m_panelContents = new QWidget(m_settingsPanel);
    QWidget *contents = m_panelContents;
    contents->setObjectName(QStringLiteral("pnlSettingsContents"));
    contents->setGeometry(2, 22, OpenPanelWidth - 4, 520);
    auto *column = new QVBoxLayout(contents);
    column->setContentsMargins(4, 4, 4, 4);
    column->setSpacing(4);

    column->addWidget(new QLabel(QStringLiteral("Megjelenítés:"), contents));
    m_partList = new QListWidget(contents);
    m_partList->setObjectName(QStringLiteral("cblTipus"));
    for (const QString &text : typeItems) {
        auto *item = new QListWidgetItem(text, m_partList);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    m_partList->setFixedHeight(m_partList->sizeHintForRow(0) * int(typeItems.size()) + 6);
    column->addWidget(m_partList);

    // One page per information line: its length and its five cutting characters.
    auto *pages = new QTabWidget(contents);
    pages->setObjectName(QStringLiteral("tabInformaciok"));
    pages->setDocumentMode(true);
    pages->setUsesScrollButtons(false);
    pages->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 2px 6px; }"));
    for (int n = 0; n < CutRule::InfoCount; ++n) {
        const auto i = static_cast<size_t>(n);
        auto *page = new QWidget(pages);
        auto *grid = new QGridLayout(page);
        grid->setContentsMargins(2, 6, 2, 2);
        grid->setHorizontalSpacing(4);
        grid->setVerticalSpacing(3);
        grid->addWidget(new QLabel(QStringLiteral("Max. hossz:"), page), 0, 0);
        m_maxLengthSpins[i] = spinEdit(page, QStringLiteral("seMaxHossz%1").arg(n + 1));
        grid->addWidget(m_maxLengthSpins[i], 0, 1);
        auto *header = new QLabel(QStringLiteral("Vágás / kezdet:"), page);
        grid->addWidget(header, 1, 0, 1, 2);
        for (int c = 0; c < InfoLineRule::CutCount; ++c) {
            const auto k = static_cast<size_t>(c);
            const QString suffix = QStringLiteral("%1%2").arg(n + 1).arg(c + 1, 2, 10, QChar('0'));
            m_cutChecks[i][k] = new QCheckBox(cutLabels[c], page);
            m_cutChecks[i][k]->setObjectName(QStringLiteral("cbAkt") + suffix);
            m_cutChecks[i][k]->setToolTip(QStringLiteral("Vágás ennél a karakternél"));
            m_cutStartSpins[i][k] = spinEdit(page, QStringLiteral("seKezd") + suffix);
            m_cutStartSpins[i][k]->setToolTip(QStringLiteral("A keresés kezdete (karakter)"));
            grid->addWidget(m_cutChecks[i][k], 2 + c, 0);
            grid->addWidget(m_cutStartSpins[i][k], 2 + c, 1);
        }
        grid->setRowStretch(2 + InfoLineRule::CutCount, 1);
        pages->addTab(page, QStringLiteral("%1. inf").arg(n + 1));
        pages->setTabToolTip(n, typeItems[n + 1]);
    }
    column->addWidget(pages);
    column->addStretch(1);
    placePanelControls();

    auto render = [this] {
        if (!m_applying)
            fillGrid();
    };
    connect(m_partList, &QListWidget::itemChanged, this, render);
    for (size_t n = 0; n < m_maxLengthSpins.size(); ++n) {
        connect(m_maxLengthSpins[n], &QSpinBox::valueChanged, this, render);
        for (size_t c = 0; c < m_cutChecks[n].size(); ++c) {
            connect(m_cutChecks[n][c], &QCheckBox::toggled, this, render);
            connect(m_cutStartSpins[n][c], &QSpinBox::valueChanged, this, render);
        }
    }
    return m_settingsPanel;
}

void TimetableTableDialog::buildMenu() {
    m_popup = new QMenu(this);
    connect(AddPopupCommand(this, m_popup, QStringLiteral("Szerkesztés")), &QAction::triggered,
            this, &TimetableTableDialog::toggleSettingsPanel);
    m_popup->addSeparator();
    connect(AddPopupCommand(this, m_popup, QStringLiteral("Betűméret növelése"),
                            QKeySequence(Qt::Key_F4)),
            &QAction::triggered, this, &TimetableTableDialog::increaseFont);
    connect(AddPopupCommand(this, m_popup, QStringLiteral("Betűméret csökkentése"),
                            QKeySequence(Qt::Key_F2)),
            &QAction::triggered, this, &TimetableTableDialog::decreaseFont);
    // This window's own caption for the font dialog command.
    connect(
        AddPopupCommand(this, m_popup, QStringLiteral("Font beállítás"), QKeySequence(Qt::Key_F3)),
        &QAction::triggered, this, &TimetableTableDialog::chooseFont);
    m_popup->addSeparator();
    for (int lines = 1; lines <= 3; ++lines)
        connect(AddPopupCommand(this, m_popup, QStringLiteral("Magasság %1 sor").arg(lines),
                                QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_0 + lines))),
                &QAction::triggered, this, [this, lines] { setRowLines(lines); });
    PopupOn(m_popup, {m_settingsPanel});
}

void TimetableTableDialog::setCutRule(const CutRule &rule) {
    m_applying = true;
    m_partList->item(0)->setCheckState(rule.showCategory ? Qt::Checked : Qt::Unchecked);
    for (size_t n = 0; n < rule.info.size(); ++n) {
        m_partList->item(int(n) + 1)->setCheckState(rule.showInfo[n] ? Qt::Checked : Qt::Unchecked);
        m_maxLengthSpins[n]->setValue(rule.info[n].maxLength);
        for (size_t c = 0; c < rule.info[n].cuts.size(); ++c) {
            m_cutChecks[n][c]->setChecked(rule.info[n].cuts[c].enabled);
            m_cutStartSpins[n][c]->setValue(rule.info[n].cuts[c].start);
        }
    }
    m_applying = false;
}

CutRule TimetableTableDialog::cutRule() const {
    CutRule rule;
    rule.showCategory = m_partList->item(0)->checkState() == Qt::Checked;
    for (size_t n = 0; n < rule.info.size(); ++n) {
        rule.showInfo[n] = m_partList->item(int(n) + 1)->checkState() == Qt::Checked;
        rule.info[n].maxLength = m_maxLengthSpins[n]->value();
        for (size_t c = 0; c < rule.info[n].cuts.size(); ++c) {
            rule.info[n].cuts[c].enabled = m_cutChecks[n][c]->isChecked();
            rule.info[n].cuts[c].start = m_cutStartSpins[n][c]->value();
        }
    }
    return rule;
}

void TimetableTableDialog::applyCutRuleString(const QString &text) {
    setCutRule(::ApplyCutRuleString(text));
    fillGrid();
}

QString TimetableTableDialog::cutRuleString() const {
    return ::MakeCutRuleString(cutRule());
}

void TimetableTableDialog::fillGrid() {
    const TimetableViewTexts texts = RenderTimetableTexts(m_data.grid, cutRule());
    const QColor fixedColour = palette().color(QPalette::Button);
    QFont bold = m_grid->font();
    bold.setBold(true);

    m_grid->setUpdatesEnabled(false);
    m_grid->clearContents();
    m_grid->setColumnCount(int(texts.columnHeaders.size()));
    m_grid->setRowCount(1 + int(texts.lessons.size()));
    auto put = [this](int row, int column, const QString &text) {
        auto *item = new QTableWidgetItem(text);
        item->setTextAlignment(Qt::AlignCenter);
        m_grid->setItem(row, column, item);
        return item;
    };
    for (int column = 0; column < texts.columnHeaders.size(); ++column)
        put(0, column, texts.columnHeaders[column])->setBackground(fixedColour);
    for (int row = 1; row <= texts.lessons.size(); ++row) {
        QTableWidgetItem *number = put(row, 0, QString::number(texts.lessons[row - 1]));
        number->setFont(bold);
        number->setBackground(fixedColour);
        const auto &cells = texts.cells[row - 1];
        for (size_t day = 0; day < cells.size(); ++day)
            put(row, int(day) + 1, cells[day]);
    }
    m_grid->setUpdatesEnabled(true);
}

void TimetableTableDialog::placePanelControls() {
    const bool open = m_settingsPanel->width() >= 20;
    m_panelContents->setVisible(open);
    m_panelToggle->setArrowType(open ? Qt::LeftArrow : Qt::RightArrow);
    m_panelToggle->setGeometry(m_settingsPanel->width() - 15, 2, 14, 18);
}

void TimetableTableDialog::toggleSettingsPanel() {
    m_settingsPanel->setFixedWidth(m_settingsPanel->width() < 20 ? OpenPanelWidth
                                                                 : CollapsedPanelWidth);
    placePanelControls();
    // The layout moves the grid at once, so the columns follow the new width.
    layout()->activate();
    resizeColumns();
}

void TimetableTableDialog::setRowLines(int lines) {
    m_rowLines = std::clamp(lines, 1, 3);
    const int h = QFontMetrics(m_grid->font()).height();
    const int heights[3] = {3 + h, 3 + 2 * h, 9 + 3 * h};
    const int height = heights[m_rowLines - 1];
    m_grid->verticalHeader()->setDefaultSectionSize(height);
    for (int row = 0; row < m_grid->rowCount(); ++row)
        m_grid->setRowHeight(row, height);
}

void TimetableTableDialog::setGridFont(const QFont &font) {
    m_grid->setFont(font);
    setRowLines(m_rowLines);
    fillGrid();
}

void TimetableTableDialog::increaseFont() {
    setGridFont(StepFont(m_grid->font(), 1));
}

void TimetableTableDialog::decreaseFont() {
    setGridFont(StepFont(m_grid->font(), -1));
}

void TimetableTableDialog::chooseFont() {
    if (const auto font = m_dialogs.chooseFont(m_grid->font(), this))
        setGridFont(*font);
}

int TimetableTableDialog::columnCount() const {
    return m_grid->columnCount();
}

int TimetableTableDialog::rowCount() const {
    return m_grid->rowCount();
}

QString TimetableTableDialog::cellText(int column, int row) const {
    const QTableWidgetItem *item = m_grid->item(row, column);
    return item ? item->text() : QString();
}

int TimetableTableDialog::widthUnit() const {
    return std::max(0, (width() - m_settingsPanel->width() - 20) / 26);
}

void TimetableTableDialog::resizeColumns() {
    const int unit = widthUnit();
    m_grid->setColumnWidth(0, unit);
    for (int day = 1; day < m_grid->columnCount(); ++day)
        m_grid->setColumnWidth(day, 5 * unit);
}

void TimetableTableDialog::resizeEvent(QResizeEvent *event) {
    QDialog::resizeEvent(event);
    resizeColumns();
}

void TimetableTableDialog::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    resizeColumns();
}
