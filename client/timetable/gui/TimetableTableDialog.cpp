/*
 * Shows the lesson grid in a table with a collapsible settings panel whose controls mirror a
 * CutRule. setCutRule writes the controls while m_applying is set, so their signals do not
 * re-render at each step. After that, any control change re-renders through fillGrid, which reads
 * the rule back with cutRule(). The popup menu toggles the panel and sets row heights, and
 * FittingWordsDelegate shortens words too wide for their column.
 */
#include "timetable/gui/TimetableTableDialog.h"

#include "base/gui/PopupCommands.h"
#include "timetable/TimetableData.h"
#include "timetable/TimetableViewTexts.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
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
    // Only the text used for drawing is changed; the model's text stays as it is.
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        if (option->rect.width() <= 0 || option->text.isEmpty())
            return;
        const QWidget *view = option->widget;
        const QStyle *style = view ? view->style() : QApplication::style();
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, option, view) + 1;
        // The room for a word is the text rectangle's width minus the focus-frame margin, plus one
        // pixel, on each side.
        const int room =
            style->subElementRect(QStyle::SE_ItemViewItemText, option, view).width() - 2 * margin;
        const QFontMetrics metrics(option->font);
        // Words end at blanks and line breaks (shown as line separators by now).
        QString fitted;
        QString word;
        auto addWord = [&] {
            // A word wider than the room is cut with a trailing ellipsis, and a word that fits is
            // kept whole.
            fitted += metrics.horizontalAdvance(word) > room
                          ? metrics.elidedText(word, Qt::ElideRight, room)
                          : word;
            word.clear();
        };
        // Separators are copied unchanged so that wrapping still happens at them. The final
        // addWord after the loop handles the last word.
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
    // Each spin box is limited to CutRule's number range, which bounds both the lengths and the
    // start positions.
    spin->setRange(CutRule::MinNumber, CutRule::MaxNumber);
    spin->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    spin->setFixedWidth(44);
    return spin;
}

} // namespace

TimetableTableDialog::TimetableTableDialog(const TimetableData &data, DialogSeam &dialogs,
                                           QWidget *parent)
    : TableViewDialog(dialogs, QStringLiteral("sgOrarend"), QString(), parent), m_data(data) {
    setObjectName(QStringLiteral("frmOrarendView"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    resize(860, 560);
    layout()->setContentsMargins(4, 4, 4, 4);
    layout()->setSpacing(4);

    QTableWidget *cells = grid();
    cells->setSelectionMode(QAbstractItemView::NoSelection);
    cells->setFocusPolicy(Qt::NoFocus);
    cells->setWordWrap(true);
    cells->setItemDelegate(new FittingWordsDelegate(cells));
    cells->verticalHeader()->setMinimumSectionSize(8);
    setGridLook({.boldFirstColumn = true, .fixedFirstColumn = true, .alignment = Qt::AlignCenter});

    addSidePanel(buildSettingsPanel());
    buildMenu();
    // shareColumns reads the panel's width, so it must come after the panel is built.
    shareColumns();

    // The default rule fills the controls before the first fillGrid, which reads its rule back
    // from them.
    setCutRule(CutRule());
    grid()->setFont(QFont(QStringLiteral("Arial"), 10));
    fillGrid();
}

QWidget *TimetableTableDialog::buildSettingsPanel() {
    m_settingsPanel = new QFrame(this);
    m_settingsPanel->setObjectName(QStringLiteral("pnlSettings"));
    m_settingsPanel->setFrameShape(QFrame::StyledPanel);
    // The panel starts collapsed, so placePanelControls hides its contents.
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
    // The contents have a fixed position below the toggle arrow instead of a layout, so collapsing
    // only hides them.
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
    // The height fits exactly the four rows plus 6 pixels.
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
            // The info number is followed by the cut number as two digits. Example: n 0 and c 2
            // give "103", so the names are "cbAkt103" and "seKezd103".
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
        // typeItems starts with the category, so info line n has item n + 1.
        pages->setTabToolTip(n, typeItems[n + 1]);
    }
    column->addWidget(pages);
    column->addStretch(1);
    placePanelControls();

    auto render = [this] {
        // Changes made by setCutRule are skipped here; its callers render once afterwards.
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
    QMenu *menu = popup();
    // "Szerkesztés" comes before the font commands.
    QAction *edit = AddPopupCommand(this, menu, QStringLiteral("Szerkesztés"));
    connect(edit, &QAction::triggered, this, &TimetableTableDialog::toggleSettingsPanel);
    // Placed before the font-size command, followed by a separator.
    menu->insertAction(fontCommands().larger, edit);
    menu->insertSeparator(fontCommands().larger);
    // This window's own caption for the font dialog command.
    fontCommands().choose->setText(QStringLiteral("Font beállítás"));
    menu->addSeparator();
    for (int lines = 1; lines <= 3; ++lines)
        connect(AddPopupCommand(this, menu, QStringLiteral("Magasság %1 sor").arg(lines),
                                QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_0 + lines))),
                &QAction::triggered, this, [this, lines] { setRowLines(lines); });
    PopupOn(menu, {m_settingsPanel});
}

void TimetableTableDialog::setCutRule(const CutRule &rule) {
    m_applying = true;
    // Item 0 is the category and items 1 to 3 are the information lines, matching showCategory and
    // showInfo.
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
    // This reads back exactly the fields setCutRule writes, so a rule survives a round trip
    // through the controls.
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
    // Rendered explicitly because setCutRule suppressed the control signals.
    fillGrid();
}

QString TimetableTableDialog::cutRuleString() const {
    return ::MakeCutRuleString(cutRule());
}

void TimetableTableDialog::fillGrid() {
    const TimetableViewTexts texts = RenderTimetableTexts(m_data.grid, cutRule());
    // The first row is the headers. Every later row is the lesson number followed by the five day
    // cells.
    QList<QStringList> rows{texts.columnHeaders};
    for (qsizetype row = 0; row < texts.lessons.size(); ++row) {
        QStringList line{QString::number(texts.lessons[row])};
        for (const QString &cell : texts.cells[row])
            line.append(cell);
        rows.append(line);
    }
    fill(rows);
}

void TimetableTableDialog::placePanelControls() {
    // A width of 20 or more counts as open; toggleSettingsPanel uses the same threshold.
    const bool open = m_settingsPanel->width() >= 20;
    m_panelContents->setVisible(open);
    m_panelToggle->setArrowType(open ? Qt::LeftArrow : Qt::RightArrow);
    // The arrow sits at the panel's right edge, so it moves with the width.
    m_panelToggle->setGeometry(m_settingsPanel->width() - 15, 2, 14, 18);
}

void TimetableTableDialog::toggleSettingsPanel() {
    m_settingsPanel->setFixedWidth(m_settingsPanel->width() < 20 ? OpenPanelWidth
                                                                 : CollapsedPanelWidth);
    placePanelControls();
    // The layout moves the grid at once, so the columns follow the new width.
    layout()->activate();
    shareColumns();
}

void TimetableTableDialog::shareColumns() {
    // Recomputed whenever the panel width changes, since that width is one of the inputs.
    setColumnShares(m_settingsPanel->width() + 20, 26, 1, 5);
}

void TimetableTableDialog::setRowLines(int lines) {
    // Clamped because rowHeight indexes its three-entry table with m_rowLines - 1.
    m_rowLines = std::clamp(lines, 1, 3);
    updateRowHeights();
}

int TimetableTableDialog::rowHeight(const QFont &font) const {
    const int h = QFontMetrics(font).height();
    // Example: with a font height of 16, the heights are 19, 35 and 57 pixels.
    const int heights[3] = {3 + h, 3 + 2 * h, 9 + 3 * h};
    return heights[m_rowLines - 1];
}
