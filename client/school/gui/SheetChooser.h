#pragma once

#include <QStringList>
#include <QWidget>

class QComboBox;
class QToolButton;

// A drop-down list of a workbook's sheets between a "previous" and a "next" arrow. Changing
// the choice, by the list or an arrow, emits `chosen`.
class SheetChooser : public QWidget {
    Q_OBJECT
public:
    SheetChooser(QWidget *parent, int visibleLines, const QString &nextHint);

    // Replaces the titles; the title chosen before stays chosen when it is still there,
    // otherwise the first is. Emits nothing.
    void setTitles(const QStringList &titles);
    QStringList titles() const;
    int currentIndex() const;
    QString currentTitle() const;
    // Chooses entry `index` and emits `chosen` (nothing when out of range).
    void choose(int index);
    void previous();
    void next();
    // The arrows are enabled when there is an entry in their direction.
    void updateArrows();

    QComboBox *titleList() const { return m_titleList; }
    QToolButton *previousArrow() const { return m_previousArrow; }
    QToolButton *nextArrow() const { return m_nextArrow; }

signals:
    void chosen();

private:
    QComboBox *m_titleList = nullptr;
    QToolButton *m_previousArrow = nullptr;
    QToolButton *m_nextArrow = nullptr;
};
