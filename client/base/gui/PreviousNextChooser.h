#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

class QComboBox;
class QToolButton;

// A caption, a previous arrow, a drop-down list and a next arrow in one row. The arrows step
// one item and stop at the ends: each is disabled where it cannot step. Choosing an item by
// either means emits currentIndexChanged.
class PreviousNextChooser : public QWidget {
    Q_OBJECT
public:
    // The parts are named "Arrow1", "ComboBox1" and "Arrow2" unless setPartNames renames them.
    explicit PreviousNextChooser(const QString &caption, QWidget *parent = nullptr);

    // The object names of the previous arrow, the list and the next arrow.
    void setPartNames(const QString &previous, const QString &list, const QString &next);
    // How many items the open list shows, and its narrowest width (0: as wide as it needs).
    void setListSize(int visibleItems, int minimumWidth);

    // Replaces the items without emitting currentIndexChanged and chooses the first one.
    void setItems(const QStringList &items);
    // Chooses an item; emits currentIndexChanged when that is a change.
    void setCurrentIndex(int index);
    int currentIndex() const;
    QString currentText() const;
    int count() const;
    QString itemText(int index) const;
    QStringList items() const;

    // What the arrows do: one item back or forward, nothing at the ends.
    void stepPrevious();
    void stepNext();

    QToolButton *previousButton() const { return m_previous; }
    QComboBox *list() const { return m_list; }
    QToolButton *nextButton() const { return m_next; }

signals:
    void currentIndexChanged(int index);

private:
    void step(int by);
    void updateButtons();

    QToolButton *m_previous = nullptr;
    QComboBox *m_list = nullptr;
    QToolButton *m_next = nullptr;
};
