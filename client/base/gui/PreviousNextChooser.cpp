/*
 * Puts a combo box between two arrow buttons and keeps the arrows' enabled state in step with the
 * current index. Every index change, whether from an arrow, the list or setCurrentIndex, runs
 * updateButtons before the widget re-emits currentIndexChanged. setItems replaces the items under
 * a signal blocker, so it updates the buttons itself and emits nothing.
 */
#include "base/gui/PreviousNextChooser.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QToolButton>

namespace {
QToolButton *arrowButton(QWidget *parent, bool next) {
    auto *button = new QToolButton(parent);
    button->setArrowType(next ? Qt::RightArrow : Qt::LeftArrow);
    button->setToolTip(next ? QStringLiteral("Következő") : QStringLiteral("Előző"));
    button->setFixedSize(28, 26);
    return button;
}
} // namespace

PreviousNextChooser::PreviousNextChooser(const QString &caption, QWidget *parent)
    : QWidget(parent) {
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    if (!caption.isEmpty())
        row->addWidget(new QLabel(caption, this));
    m_previous = arrowButton(this, false);
    m_list = new QComboBox(this);
    m_next = arrowButton(this, true);
    // Set only once all three parts exist, since setPartNames dereferences each of them.
    setPartNames(QStringLiteral("Arrow1"), QStringLiteral("ComboBox1"), QStringLiteral("Arrow2"));
    row->addWidget(m_previous);
    row->addWidget(m_list, 1);
    row->addWidget(m_next);

    connect(m_previous, &QToolButton::clicked, this, &PreviousNextChooser::stepPrevious);
    connect(m_next, &QToolButton::clicked, this, &PreviousNextChooser::stepNext);
    connect(m_list, &QComboBox::currentIndexChanged, this, [this](int index) {
        updateButtons(); // before the owner reacts, which may take a while
        emit currentIndexChanged(index);
    });
    // The list starts empty with index -1, so both arrows start disabled.
    updateButtons();
}

void PreviousNextChooser::setPartNames(const QString &previous, const QString &list,
                                       const QString &next) {
    m_previous->setObjectName(previous);
    m_list->setObjectName(list);
    m_next->setObjectName(next);
}

void PreviousNextChooser::setListSize(int visibleItems, int minimumWidth) {
    m_list->setMaxVisibleItems(visibleItems);
    // A width of 0 or less leaves the list's own minimum width.
    if (minimumWidth > 0)
        m_list->setMinimumWidth(minimumWidth);
}

void PreviousNextChooser::setItems(const QStringList &items) {
    {
        // Blocked so that clearing and choosing the first item emit nothing; the buttons are
        // updated by hand afterwards instead.
        const QSignalBlocker quiet(m_list);
        m_list->clear();
        m_list->addItems(items);
        m_list->setCurrentIndex(items.isEmpty() ? -1 : 0);
    }
    updateButtons();
}

void PreviousNextChooser::setCurrentIndex(int index) {
    m_list->setCurrentIndex(index);
}

int PreviousNextChooser::currentIndex() const {
    return m_list->currentIndex();
}

QString PreviousNextChooser::currentText() const {
    return m_list->currentText();
}

int PreviousNextChooser::count() const {
    return m_list->count();
}

QString PreviousNextChooser::itemText(int index) const {
    return m_list->itemText(index);
}

QStringList PreviousNextChooser::items() const {
    QStringList all;
    for (int i = 0; i < m_list->count(); ++i)
        all.append(m_list->itemText(i));
    return all;
}

void PreviousNextChooser::stepPrevious() {
    step(-1);
}

void PreviousNextChooser::stepNext() {
    step(1);
}

void PreviousNextChooser::step(int by) {
    const int index = m_list->currentIndex() + by;
    // An index out of range means the arrow is at an end. For example, next on index 2 of 3 items
    // gives 3 and does nothing.
    if (index < 0 || index >= m_list->count())
        return;
    // The change reaches updateButtons and the signal through the list's currentIndexChanged
    // connection.
    m_list->setCurrentIndex(index);
}

void PreviousNextChooser::updateButtons() {
    const int index = m_list->currentIndex();
    m_previous->setEnabled(index > 0);
    // With 3 items, index 0 enables only next and index 2 only previous; -1 (an empty list)
    // disables both.
    m_next->setEnabled(index >= 0 && index < m_list->count() - 1);
}
