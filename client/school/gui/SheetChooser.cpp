/*
 * Keeps a combo box of sheet titles and two arrow buttons in step. Every change of the combo's
 * current index runs updateArrows and emits chosen through one connection, whether the user,
 * choose, previous or next made it. setTitles refills the list under a signal blocker, so a refill
 * never reports a choice. The arrows move only by one entry, through choose, and are re-enabled
 * from the new index each time.
 */
#include "school/gui/SheetChooser.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QToolButton>

namespace {
// Builds one arrow button of a fixed 28 by 26 pixels with the given object name and tooltip; the
// constructor adds it to the row.
QToolButton *arrow(QWidget *parent, Qt::ArrowType type, const QString &name, const QString &hint) {
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setArrowType(type);
    button->setToolTip(hint);
    button->setFixedSize(28, 26);
    return button;
}
} // namespace

SheetChooser::SheetChooser(QWidget *parent, int visibleLines, const QString &nextHint)
    : QWidget(parent) {
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    m_previousArrow = arrow(this, Qt::LeftArrow, QStringLiteral("Arrow1"), QStringLiteral("Előző"));
    m_titleList = new QComboBox(this);
    m_titleList->setObjectName(QStringLiteral("ComboBox1"));
    m_titleList->setMaxVisibleItems(visibleLines);
    m_titleList->setMinimumWidth(240);
    m_nextArrow = arrow(this, Qt::RightArrow, QStringLiteral("Arrow2"), nextHint);
    row->addWidget(m_previousArrow);
    row->addWidget(m_titleList, 1);
    row->addWidget(m_nextArrow);
    connect(m_titleList, &QComboBox::currentIndexChanged, this, [this] {
        updateArrows();
        emit chosen();
    });
    connect(m_previousArrow, &QToolButton::clicked, this, &SheetChooser::previous);
    connect(m_nextArrow, &QToolButton::clicked, this, &SheetChooser::next);
    // The list starts empty at index -1, so both arrows start disabled.
    updateArrows();
}

void SheetChooser::setTitles(const QStringList &titles) {
    const QString before = m_titleList->currentText();
    const QSignalBlocker quiet(m_titleList);
    m_titleList->clear();
    m_titleList->addItems(titles);
    // indexOf gives -1 when the earlier title is gone, and max turns that into 0. With titles A,
    // B, C and B chosen before, B stays at 1; with X chosen before, A at 0 is chosen; an empty
    // list gets -1.
    const int keep = int(titles.indexOf(before));
    m_titleList->setCurrentIndex(titles.isEmpty() ? -1 : std::max(keep, 0));
    updateArrows();
}

QStringList SheetChooser::titles() const {
    QStringList list;
    for (int i = 0; i < m_titleList->count(); ++i)
        list.append(m_titleList->itemText(i));
    return list;
}

int SheetChooser::currentIndex() const {
    return m_titleList->currentIndex();
}

QString SheetChooser::currentTitle() const {
    return m_titleList->currentText();
}

void SheetChooser::choose(int index) {
    if (index < 0 || index >= m_titleList->count())
        return;
    // Choosing the current entry leaves the combo's index unchanged, so its signal would not fire;
    // chosen is emitted here so that a repeated choice still reaches the listeners.
    if (index == m_titleList->currentIndex()) {
        emit chosen();
        return;
    }
    m_titleList->setCurrentIndex(index); // emits through the list's signal
}

void SheetChooser::previous() {
    if (m_titleList->currentIndex() > 0)
        choose(m_titleList->currentIndex() - 1);
}

void SheetChooser::next() {
    if (m_titleList->currentIndex() + 1 < m_titleList->count())
        choose(m_titleList->currentIndex() + 1);
}

void SheetChooser::updateArrows() {
    const int index = m_titleList->currentIndex();
    m_previousArrow->setEnabled(index > 0);
    // At index -1 the next arrow stays off even when the list has entries.
    m_nextArrow->setEnabled(index >= 0 && index + 1 < m_titleList->count());
}
