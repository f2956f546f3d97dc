#include "timetable/gui/TimetableTableDialog.h"

#include "base/gui/DialogSeam.h"
#include "base/gui/FontSteps.h"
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

QAction *command(QWidget *owner, QMenu *menu, const QString &caption, const QKeySequence &keys) {
    auto *action = new QAction(caption, owner);
    if (!keys.isEmpty())
        action->setShortcut(keys);
    owner->addAction(action);
    menu->addAction(action);
    return action;
}

} // namespace

TimetableTableDialog::TimetableTableDialog(const TimetableData &data, DialogSeam &dialogs,
                                           QWidget *parent)
    : QDialog(parent), m_data(data), m_dialogs(dialogs) {
    setObjectName(QStringLiteral("frmOrarendView"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    resize(860, 560);

    sgOrarend = new QTableWidget(this);
    sgOrarend->setObjectName(QStringLiteral("sgOrarend"));
    sgOrarend->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sgOrarend->setSelectionMode(QAbstractItemView::NoSelection);
    sgOrarend->setFocusPolicy(Qt::NoFocus);
    sgOrarend->setWordWrap(true);
    sgOrarend->setTextElideMode(Qt::ElideNone);
    sgOrarend->setItemDelegate(new FittingWordsDelegate(sgOrarend));
    sgOrarend->horizontalHeader()->hide();
    sgOrarend->verticalHeader()->hide();
    sgOrarend->verticalHeader()->setMinimumSectionSize(8);
    sgOrarend->horizontalHeader()->setMinimumSectionSize(8);
    sgOrarend->setColumnCount(1 + LessonGrid::DayCount);
    sgOrarend->setContextMenuPolicy(Qt::CustomContextMenu);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);
    layout->addWidget(buildSettingsPanel());
    layout->addWidget(sgOrarend, 1);
    buildMenu();
    connect(sgOrarend, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { popup->popup(sgOrarend->viewport()->mapToGlobal(at)); });

    setGridFont(QFont(QStringLiteral("Arial"), 10));
    setCutRule(CutRule());
    RenderTimetableView();
}

QWidget *TimetableTableDialog::buildSettingsPanel() {
    pnlSettings = new QFrame(this);
    pnlSettings->setObjectName(QStringLiteral("pnlSettings"));
    pnlSettings->setFrameShape(QFrame::StyledPanel);
    pnlSettings->setFixedWidth(CollapsedPanelWidth);
    pnlSettings->setToolTip(QStringLiteral("Szerkesztés: jobb egérgomb"));

    // A small arrow opens and closes the panel, as "Szerkesztés" does.
    m_panelToggle = new QToolButton(pnlSettings);
    m_panelToggle->setObjectName(QStringLiteral("btnEditor"));
    m_panelToggle->setAutoRaise(true);
    m_panelToggle->setToolTip(QStringLiteral("Szerkesztés"));
    connect(m_panelToggle, &QToolButton::clicked, this, &TimetableTableDialog::mnEditorClick);

    m_panelContents = new QWidget(pnlSettings);
    QWidget *contents = m_panelContents;
    contents->setObjectName(QStringLiteral("pnlSettingsContents"));
    contents->setGeometry(2, 22, OpenPanelWidth - 4, 520);
    auto *column = new QVBoxLayout(contents);
    column->setContentsMargins(4, 4, 4, 4);
    column->setSpacing(4);

    column->addWidget(new QLabel(QStringLiteral("Megjelenítés:"), contents));
    cblTipus = new QListWidget(contents);
    cblTipus->setObjectName(QStringLiteral("cblTipus"));
    for (const QString &text : typeItems) {
        auto *item = new QListWidgetItem(text, cblTipus);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    cblTipus->setFixedHeight(cblTipus->sizeHintForRow(0) * int(typeItems.size()) + 6);
    column->addWidget(cblTipus);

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
        seMaxHossz[i] = spinEdit(page, QStringLiteral("seMaxHossz%1").arg(n + 1));
        grid->addWidget(seMaxHossz[i], 0, 1);
        auto *header = new QLabel(QStringLiteral("Vágás / kezdet:"), page);
        grid->addWidget(header, 1, 0, 1, 2);
        for (int c = 0; c < InfoLineRule::CutCount; ++c) {
            const auto k = static_cast<size_t>(c);
            const QString suffix = QStringLiteral("%1%2").arg(n + 1).arg(c + 1, 2, 10, QChar('0'));
            cbAkt[i][k] = new QCheckBox(cutLabels[c], page);
            cbAkt[i][k]->setObjectName(QStringLiteral("cbAkt") + suffix);
            cbAkt[i][k]->setToolTip(QStringLiteral("Vágás ennél a karakternél"));
            seKezd[i][k] = spinEdit(page, QStringLiteral("seKezd") + suffix);
            seKezd[i][k]->setToolTip(QStringLiteral("A keresés kezdete (karakter)"));
            grid->addWidget(cbAkt[i][k], 2 + c, 0);
            grid->addWidget(seKezd[i][k], 2 + c, 1);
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
            RenderTimetableView();
    };
    connect(cblTipus, &QListWidget::itemChanged, this, render);
    for (size_t n = 0; n < seMaxHossz.size(); ++n) {
        connect(seMaxHossz[n], &QSpinBox::valueChanged, this, render);
        for (size_t c = 0; c < cbAkt[n].size(); ++c) {
            connect(cbAkt[n][c], &QCheckBox::toggled, this, render);
            connect(seKezd[n][c], &QSpinBox::valueChanged, this, render);
        }
    }
    return pnlSettings;
}

void TimetableTableDialog::buildMenu() {
    popup = new QMenu(this);
    connect(command(this, popup, QStringLiteral("Szerkesztés"), QKeySequence()),
            &QAction::triggered, this, &TimetableTableDialog::mnEditorClick);
    popup->addSeparator();
    connect(command(this, popup, QStringLiteral("Betűméret növelése"), QKeySequence(Qt::Key_F4)),
            &QAction::triggered, this, &TimetableTableDialog::IncreaseFont);
    connect(command(this, popup, QStringLiteral("Betűméret csökkentése"), QKeySequence(Qt::Key_F2)),
            &QAction::triggered, this, &TimetableTableDialog::DecreaseFont);
    connect(command(this, popup, QStringLiteral("Font beállítás"), QKeySequence(Qt::Key_F3)),
            &QAction::triggered, this, &TimetableTableDialog::ChooseFont);
    popup->addSeparator();
    for (int lines = 1; lines <= 3; ++lines)
        connect(command(this, popup, QStringLiteral("Magasság %1 sor").arg(lines),
                        QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_0 + lines))),
                &QAction::triggered, this, [this, lines] { SetRowLines(lines); });
    pnlSettings->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(pnlSettings, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { popup->popup(pnlSettings->mapToGlobal(at)); });
}

void TimetableTableDialog::setCutRule(const CutRule &rule) {
    m_applying = true;
    cblTipus->item(0)->setCheckState(rule.showCategory ? Qt::Checked : Qt::Unchecked);
    for (size_t n = 0; n < rule.info.size(); ++n) {
        cblTipus->item(int(n) + 1)->setCheckState(rule.showInfo[n] ? Qt::Checked : Qt::Unchecked);
        seMaxHossz[n]->setValue(rule.info[n].maxLength);
        for (size_t c = 0; c < rule.info[n].cuts.size(); ++c) {
            cbAkt[n][c]->setChecked(rule.info[n].cuts[c].enabled);
            seKezd[n][c]->setValue(rule.info[n].cuts[c].start);
        }
    }
    m_applying = false;
}

CutRule TimetableTableDialog::cutRule() const {
    CutRule rule;
    rule.showCategory = cblTipus->item(0)->checkState() == Qt::Checked;
    for (size_t n = 0; n < rule.info.size(); ++n) {
        rule.showInfo[n] = cblTipus->item(int(n) + 1)->checkState() == Qt::Checked;
        rule.info[n].maxLength = seMaxHossz[n]->value();
        for (size_t c = 0; c < rule.info[n].cuts.size(); ++c) {
            rule.info[n].cuts[c].enabled = cbAkt[n][c]->isChecked();
            rule.info[n].cuts[c].start = seKezd[n][c]->value();
        }
    }
    return rule;
}

void TimetableTableDialog::ApplyCutRuleString(const QString &text) {
    setCutRule(::ApplyCutRuleString(text));
    RenderTimetableView();
}

QString TimetableTableDialog::MakeCutRuleString() const {
    return ::MakeCutRuleString(cutRule());
}

void TimetableTableDialog::RenderTimetableView() {
    const TimetableViewTexts texts = RenderTimetableTexts(m_data.grid, cutRule());
    const QColor fixedColour = palette().color(QPalette::Button);
    QFont bold = sgOrarend->font();
    bold.setBold(true);

    sgOrarend->setUpdatesEnabled(false);
    sgOrarend->clearContents();
    sgOrarend->setColumnCount(int(texts.columnHeaders.size()));
    sgOrarend->setRowCount(1 + int(texts.lessons.size()));
    auto put = [this](int row, int column, const QString &text) {
        auto *item = new QTableWidgetItem(text);
        item->setTextAlignment(Qt::AlignCenter);
        sgOrarend->setItem(row, column, item);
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
    sgOrarend->setUpdatesEnabled(true);
}

void TimetableTableDialog::placePanelControls() {
    const bool open = pnlSettings->width() >= 20;
    m_panelContents->setVisible(open);
    m_panelToggle->setArrowType(open ? Qt::LeftArrow : Qt::RightArrow);
    m_panelToggle->setGeometry(pnlSettings->width() - 15, 2, 14, 18);
}

void TimetableTableDialog::mnEditorClick() {
    pnlSettings->setFixedWidth(pnlSettings->width() < 20 ? OpenPanelWidth : CollapsedPanelWidth);
    placePanelControls();
    // The layout moves the grid at once, so the columns follow the new width.
    layout()->activate();
    resizeColumns();
}

void TimetableTableDialog::SetRowLines(int lines) {
    m_rowLines = std::clamp(lines, 1, 3);
    const int h = QFontMetrics(sgOrarend->font()).height();
    const int heights[3] = {3 + h, 3 + 2 * h, 9 + 3 * h};
    const int height = heights[m_rowLines - 1];
    sgOrarend->verticalHeader()->setDefaultSectionSize(height);
    for (int row = 0; row < sgOrarend->rowCount(); ++row)
        sgOrarend->setRowHeight(row, height);
}

void TimetableTableDialog::setGridFont(const QFont &font) {
    sgOrarend->setFont(font);
    SetRowLines(m_rowLines);
    RenderTimetableView();
}

void TimetableTableDialog::IncreaseFont() {
    setGridFont(StepFont(sgOrarend->font(), 1));
}

void TimetableTableDialog::DecreaseFont() {
    setGridFont(StepFont(sgOrarend->font(), -1));
}

void TimetableTableDialog::ChooseFont() {
    if (const auto font = m_dialogs.chooseFont(sgOrarend->font(), this))
        setGridFont(*font);
}

int TimetableTableDialog::columnCount() const {
    return sgOrarend->columnCount();
}

int TimetableTableDialog::rowCount() const {
    return sgOrarend->rowCount();
}

QString TimetableTableDialog::cellText(int column, int row) const {
    const QTableWidgetItem *item = sgOrarend->item(row, column);
    return item ? item->text() : QString();
}

int TimetableTableDialog::widthUnit() const {
    return std::max(0, (width() - pnlSettings->width() - 20) / 26);
}

void TimetableTableDialog::resizeColumns() {
    const int unit = widthUnit();
    sgOrarend->setColumnWidth(0, unit);
    for (int day = 1; day < sgOrarend->columnCount(); ++day)
        sgOrarend->setColumnWidth(day, 5 * unit);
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
