#pragma once

#include "service/catalogue/RequestCatalogue.h"

#include <QList>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

// The three check lists of the institute (rooms, teachers, classes and groups): what sets
// them apart, how an entry is named and filtered, and which entries are checked.

enum class CheckListKind { Rooms, Teachers, ClassesAndGroups };

struct CheckListVariant {
    CheckListKind kind;
    QString caption;     // window caption
    QString waitCaption; // while the list is fetched
    QString kindWord;    // after the total: " terem"
    QString exportCaption;
    QString pageOptionCaption; // "one entry per page" in the export dialog
    int exportListKind;        // what the export dialog is told the list holds
    RequestId request;
    bool cutAtParenthesis; // the entry is the text before "(": "Tóth Anna (TA)"
    bool sorted;           // Hungarian order; otherwise the reply's order
    QSize minimumSize;
};

const CheckListVariant &VariantOf(CheckListKind kind);

// The entry shown for an item text: with `cutAtParenthesis`, the text before its first "(",
// trimmed; the whole text when it has no "(" or begins with one.
QString CheckListEntryText(const CheckListVariant &variant, const QString &itemText);
// The entries of a list reply's item texts, in the variant's order.
QStringList CheckListEntries(const CheckListVariant &variant, const QStringList &itemTexts);

// Whether an entry passes the filter: the filter occurs in the text, the letters a to z
// matching in either case and every other letter (accented ones too) only in the same case.
bool FilterMatches(const QString &text, const QString &filter);

// The full list with its check marks and the filtered view of it. The marks belong to the
// entries of the full list, so a filtered view acts on exactly the entries it shows, also
// when two entries have the same text.
class CheckListModel {
public:
    // A new list: every entry unchecked.
    void setEntries(const QStringList &texts);
    void setFilter(const QString &filter);

    int count() const { return int(m_texts.size()); }
    const QStringList &texts() const { return m_texts; }
    const QString &filter() const { return m_filter; }
    // Places in the full list of the entries that pass the filter, in order.
    const QList<int> &shown() const { return m_shown; }

    bool isChecked(int index) const;
    void setChecked(int index, bool checked);
    // Act on the shown entries only.
    void checkShown();
    void uncheckShown();
    void invertShown();

    int checkedCount() const;
    // The checked entries of the full list, in order: what the export takes.
    QStringList checkedTexts() const;
    QList<bool> checks() const { return m_checked; }

private:
    void refilter();

    QStringList m_texts;
    QList<bool> m_checked;
    QString m_filter;
    QList<int> m_shown;
};

// Where the controls of a check-list window go for a given client size.
struct CheckListGeometry {
    QRect panel;
    QRect fullList;     // left
    QRect filteredList; // right
    QRect filter;
    QRect checkAll, invert, uncheckAll; // the flat buttons after the filter box
    QPoint exportButton;                // top left
    QPoint closeButton;                 // top left
};
CheckListGeometry CheckListLayout(QSize client, QSize buttonSize, int filterHeight, int listTop);
