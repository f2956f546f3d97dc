/*
 * Converts between saved name entries and the settings grid's two-column rows. NameRowFromEntry
 * splits an entry, EntryFromNameRow joins one, and NamesFromRows builds the sorted list from the
 * whole grid.
 */
#include "app/SetupNames.h"

#include "base/Settings.h"

NameRow NameRowFromEntry(const QString &entry) {
    const QString text = entry.trimmed();
    const qsizetype open = text.indexOf(QLatin1Char('<'));
    if (open < 0)
        return {QString(), text};
    QString identifier = text.mid(open + 1);
    if (identifier.endsWith(QLatin1Char('>')))
        identifier.chop(1);
    return {text.left(open).trimmed(), identifier.trimmed()};
}

QString EntryFromNameRow(const NameRow &row) {
    return row.name + QStringLiteral(" <") + row.identifier + QLatin1Char('>');
}

QStringList NamesFromRows(const QList<NameRow> &rows) {
    QStringList names;
    for (const NameRow &row : rows) {
        // Only fully blank rows are skipped; a row with just an identifier becomes " <7>".
        if (row.name.trimmed().isEmpty() && row.identifier.trimmed().isEmpty())
            continue;
        names.append(EntryFromNameRow(row));
    }
    SortNames(names);
    return names;
}
