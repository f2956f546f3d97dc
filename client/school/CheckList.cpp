/*
 * Sets out the three check-list variants, how item texts become entries, the letter filter, the
 * check-list model and the window geometry. setEntries replaces the entries, clears every check
 * and rebuilds the shown list. setFilter only rebuilds the shown list, so checks survive
 * filtering. m_shown holds places in m_texts, so the bulk actions and checkedTexts act on
 * full-list entries and keep full-list order. CheckListLayout is pure arithmetic on the client
 * size.
 */
#include "school/CheckList.h"

#include "base/Collation.h"

namespace {

// The values follow the field order of CheckListVariant. ClassesAndGroups, and any value the
// switch does not name, reaches the last return.
CheckListVariant variant(CheckListKind kind) {
    switch (kind) {
    case CheckListKind::Rooms:
        return {kind,
                QStringLiteral("Termek listája"),
                QStringLiteral("Termek listája..."),
                QStringLiteral(" terem"),
                QStringLiteral("Termek listájának exportálása"),
                QStringLiteral("Minden terem külön oldalon"),
                2,
                RequestId::reqRoomList,
                false,
                true,
                QSize(600, 360)};
    case CheckListKind::Teachers:
        return {kind,
                QStringLiteral("Tanárok listája"),
                QStringLiteral("Tanárok listája..."),
                QStringLiteral(" tanár"),
                QStringLiteral("Tanárok listájának exportálása"),
                QStringLiteral("Minden tanár külön oldalon"),
                1,
                RequestId::reqTeacherList,
                true,
                false,
                QSize(600, 360)};
    case CheckListKind::ClassesAndGroups:
        break;
    }
    return {CheckListKind::ClassesAndGroups,
            QStringLiteral("Osztályok listája"),
            QStringLiteral("Osztályok/csoportok listája..."),
            QStringLiteral(" osztály/csoport"),
            QStringLiteral("Osztályok listájának exportálása"),
            QStringLiteral("Minden osztály külön oldalon"),
            0,
            RequestId::reqClassGroupList,
            true,
            true,
            QSize(500, 360)};
}

// Only ASCII 'A' to 'Z' are folded, by adding 32 ('A' 65 becomes 'a' 97). 'B' matches 'b', but 'É'
// does not match 'é'.
bool sameLetter(QChar a, QChar b) {
    if (a == b)
        return true;
    const auto fold = [](QChar c) {
        return c >= QLatin1Char('A') && c <= QLatin1Char('Z') ? QChar(c.unicode() + 32) : c;
    };
    return fold(a) == fold(b);
}

} // namespace

// Each variant is built once, on the first call, so the references returned stay valid for the
// rest of the program.
const CheckListVariant &VariantOf(CheckListKind kind) {
    static const CheckListVariant rooms = variant(CheckListKind::Rooms);
    static const CheckListVariant teachers = variant(CheckListKind::Teachers);
    static const CheckListVariant classes = variant(CheckListKind::ClassesAndGroups);
    switch (kind) {
    case CheckListKind::Rooms:
        return rooms;
    case CheckListKind::Teachers:
        return teachers;
    case CheckListKind::ClassesAndGroups:
        break;
    }
    return classes;
}

QString CheckListEntryText(const CheckListVariant &variant, const QString &itemText) {
    if (!variant.cutAtParenthesis)
        return itemText;
    const qsizetype open = itemText.indexOf(QLatin1Char('('));
    // -1 (no "(") and 0 (text begins with "(") both keep the whole text. "Tóth Anna (TA)" gives
    // "Tóth Anna".
    if (open <= 0)
        return itemText;
    return itemText.left(open).trimmed();
}

QStringList CheckListEntries(const CheckListVariant &variant, const QStringList &itemTexts) {
    QStringList entries;
    entries.reserve(itemTexts.size());
    for (const QString &text : itemTexts)
        entries.append(CheckListEntryText(variant, text));
    // The sort runs after cutting, so entries are ordered by their shown text.
    if (variant.sorted)
        SortHungarian(entries);
    return entries;
}

bool FilterMatches(const QString &text, const QString &filter) {
    if (filter.isEmpty())
        return true;
    // Tries every start where the whole filter still fits, comparing letter by letter, so a filter
    // longer than the text never matches. Text "Kis Béla" with filter "bé" matches at place 4;
    // filter "BÉ" does not, since É and é are not folded.
    for (qsizetype start = 0; start + filter.size() <= text.size(); ++start) {
        qsizetype i = 0;
        while (i < filter.size() && sameLetter(text.at(start + i), filter.at(i)))
            ++i;
        if (i == filter.size())
            return true;
    }
    return false;
}

void CheckListModel::setEntries(const QStringList &texts) {
    m_texts = texts;
    // Entries must be set before checks are read or set, because m_checked is sized here together
    // with m_texts.
    m_checked = QList<bool>(texts.size(), false);
    refilter();
}

void CheckListModel::setFilter(const QString &filter) {
    m_filter = filter;
    refilter();
}

// Rebuilt from scratch on every entry or filter change; the checks in m_checked are left
// untouched.
void CheckListModel::refilter() {
    m_shown.clear();
    for (int i = 0; i < m_texts.size(); ++i)
        if (FilterMatches(m_texts.at(i), m_filter))
            m_shown.append(i);
}

bool CheckListModel::isChecked(int index) const {
    // An index outside the list reads as unchecked rather than failing.
    return index >= 0 && index < m_checked.size() && m_checked.at(index);
}

void CheckListModel::setChecked(int index, bool checked) {
    if (index >= 0 && index < m_checked.size())
        m_checked[index] = checked;
}

void CheckListModel::checkShown() {
    // The indices in m_shown come from m_texts, which has the same size as m_checked, so no range
    // check is needed.
    for (int index : m_shown)
        m_checked[index] = true;
}

void CheckListModel::uncheckShown() {
    for (int index : m_shown)
        m_checked[index] = false;
}

void CheckListModel::invertShown() {
    for (int index : m_shown)
        m_checked[index] = !m_checked.at(index);
}

int CheckListModel::checkedCount() const {
    return int(m_checked.count(true));
}

QStringList CheckListModel::checkedTexts() const {
    // Walks the full list, not m_shown, so entries hidden by the filter are exported too if
    // checked.
    QStringList texts;
    for (int i = 0; i < m_texts.size(); ++i)
        if (m_checked.at(i))
            texts.append(m_texts.at(i));
    return texts;
}

// For a 600x360 client, the panel is 580x310 at (10,10), divider 290 and list width 270. The full
// list sits at x 10 and the filtered list at x 300, both 310 - listTop - 10 high. The filter box
// starts at 305, and the three flat buttons follow 120, 150 and 180 pixels after its left edge, 2
// pixels higher.
CheckListGeometry CheckListLayout(QSize client, QSize buttonSize, int filterHeight, int listTop) {
    CheckListGeometry g;
    g.panel = QRect(10, 10, client.width() - 20, client.height() - 50);
    const int divider = g.panel.width() / 2;
    const int listWidth = g.panel.width() - divider - 20;
    const int listHeight = g.panel.height() - listTop - 10;
    // Inside the panel.
    g.filteredList = QRect(divider + 10, listTop, listWidth, listHeight);
    g.fullList = QRect(10, listTop, listWidth, listHeight);
    const int filterLeft = divider + 15;
    const int filterTop = listTop - filterHeight - 8;
    g.filter = QRect(filterLeft, filterTop, 110, filterHeight);
    const QSize flat(filterHeight + 4, filterHeight + 4);
    g.checkAll = QRect(QPoint(filterLeft + 120, filterTop - 2), flat);
    g.invert = QRect(QPoint(filterLeft + 150, filterTop - 2), flat);
    g.uncheckAll = QRect(QPoint(filterLeft + 180, filterTop - 2), flat);
    // In the window.
    const int buttonTop = client.height() - 35;
    g.closeButton = QPoint(client.width() - 130, buttonTop);
    g.exportButton = QPoint((client.width() - buttonSize.width()) / 2, buttonTop);
    return g;
}
