#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The saved sign-in names as the settings dialog's grid shows them: an entry
// "Display name <identifier>" is a row of two cells.
struct NameRow {
    QString name;       // column "Név"
    QString identifier; // column "Azonosító (OM)"
    bool operator==(const NameRow &) const = default;
};

// The entry, trimmed, split at its first "<": the name before it and the identifier up to the
// closing ">" (both trimmed). An entry without "<" is all identifier, and one without a
// closing ">" keeps its last character.
NameRow NameRowFromEntry(const QString &entry);
// "name <identifier>".
QString EntryFromNameRow(const NameRow &row);
// The entries of the grid's rows, sorted as the names list keeps them; rows with neither a
// name nor an identifier are left out.
QStringList NamesFromRows(const QList<NameRow> &rows);
