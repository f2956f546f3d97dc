#include "school/gui/SheetChooser.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QToolButton>

namespace {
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
    Arrow1 = arrow(this, Qt::LeftArrow, QStringLiteral("Arrow1"), QStringLiteral("Előző"));
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setMaxVisibleItems(visibleLines);
    ComboBox1->setMinimumWidth(240);
    Arrow2 = arrow(this, Qt::RightArrow, QStringLiteral("Arrow2"), nextHint);
    row->addWidget(Arrow1);
    row->addWidget(ComboBox1, 1);
    row->addWidget(Arrow2);
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this] {
        updateArrows();
        emit chosen();
    });
    connect(Arrow1, &QToolButton::clicked, this, &SheetChooser::previous);
    connect(Arrow2, &QToolButton::clicked, this, &SheetChooser::next);
    updateArrows();
}

void SheetChooser::setTitles(const QStringList &titles) {
    const QString before = ComboBox1->currentText();
    const QSignalBlocker quiet(ComboBox1);
    ComboBox1->clear();
    ComboBox1->addItems(titles);
    const int keep = int(titles.indexOf(before));
    ComboBox1->setCurrentIndex(titles.isEmpty() ? -1 : std::max(keep, 0));
    updateArrows();
}

QStringList SheetChooser::titles() const {
    QStringList list;
    for (int i = 0; i < ComboBox1->count(); ++i)
        list.append(ComboBox1->itemText(i));
    return list;
}

int SheetChooser::currentIndex() const {
    return ComboBox1->currentIndex();
}

QString SheetChooser::currentTitle() const {
    return ComboBox1->currentText();
}

void SheetChooser::choose(int index) {
    if (index < 0 || index >= ComboBox1->count())
        return;
    if (index == ComboBox1->currentIndex()) {
        emit chosen();
        return;
    }
    ComboBox1->setCurrentIndex(index); // emits through the list's signal
}

void SheetChooser::previous() {
    if (ComboBox1->currentIndex() > 0)
        choose(ComboBox1->currentIndex() - 1);
}

void SheetChooser::next() {
    if (ComboBox1->currentIndex() + 1 < ComboBox1->count())
        choose(ComboBox1->currentIndex() + 1);
}

void SheetChooser::updateArrows() {
    const int index = ComboBox1->currentIndex();
    Arrow1->setEnabled(index > 0);
    Arrow2->setEnabled(index >= 0 && index + 1 < ComboBox1->count());
}
