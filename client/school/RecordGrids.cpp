/*
 * Turns the "Data" arrays of grid replies into rows. Column 0 is the element's 1-based number, and
 * each GridColumn of the layout adds one cell: the member read as required text and shaped by its
 * Form. ReadWrappedGrid takes the first element of an array root, checks that it holds a "Data"
 * array and a numeric "Total", then hands the array to ReadGridRows. Any element that is not an
 * object or lacks a member ends reading with an error and no rows. The four layouts are built once
 * each, and the selection functions build label texts from a finished row.
 */
#include "school/RecordGrids.h"

#include "service/loaders/ReplyShape.h"

#include <QJsonObject>

namespace {
using Form = GridColumn::Form;

GridLayout layout(bool numberWithDot, const QList<GridColumn> &columns) {
    return {numberWithDot, columns};
}
} // namespace

// Text before the first "T". A text that begins with "T", or has none, gives an empty text.
QString CutAtT(const QString &value) {
    const qsizetype t = value.indexOf(QLatin1Char('T'));
    return t < 0 ? QString() : value.left(t);
}

GridTable ReadGridRows(const QJsonArray &data, const GridLayout &layout) {
    GridTable table;
    for (int k = 0; k < data.size(); ++k) {
        if (!data.at(k).isObject()) {
            table.error = replyshape::NotAnObject(k);
            table.rows.clear();
            return table;
        }
        const QJsonObject item = data.at(k).toObject();
        // k + 1 gives "1." or "1" for the first element, depending on the layout.
        QStringList row{layout.numberWithDot ? QStringLiteral("%1.").arg(k + 1)
                                             : QString::number(k + 1)};
        for (const GridColumn &column : layout.columns) {
            const std::optional<QString> text = replyshape::RequiredText(item, column.member);
            if (!text) {
                table.error = replyshape::MemberMissing(k, column.member);
                table.rows.clear();
                return table;
            }
            switch (column.form) {
            case Form::AsIs:
                row.append(*text);
                break;
            case Form::CutAtT:
                row.append(CutAtT(*text));
                break;
            case Form::WithDot:
                // "3" gives "3.".
                row.append(*text + QLatin1Char('.'));
                break;
            }
        }
        table.rows.append(row);
    }
    return table;
}

GridTable ReadWrappedGrid(const QJsonValue &root, const GridLayout &layout) {
    GridTable table;
    // An array root that is empty gives an undefined value, and a root that is not an array reads
    // as an empty array. Either way the isObject check below rejects it.
    const QJsonValue grid = root.toArray().at(0);
    const QJsonValue data = grid.toObject().value(QStringLiteral("Data"));
    const QJsonValue total = grid.toObject().value(QStringLiteral("Total"));
    if (!grid.isObject() || !data.isArray() || !total.isDouble()) {
        table.error = QStringLiteral("A válaszban nincs \"Data\" lista és \"Total\" szám.");
        return table;
    }
    table = ReadGridRows(data.toArray(), layout);
    // The total is set only when every row was read. A Total of 12 gives "12".
    if (table.ok())
        table.total = QString::number(total.toInteger());
    return table;
}

const GridLayout &HomeworkLayout() {
    // Columns without a Form read AsIs.
    static const GridLayout l =
        layout(true, {{QStringLiteral("HaziFeladatHatarido"), Form::CutAtT},
                      {QStringLiteral("HaziFeladatRogzitesDatuma"), Form::CutAtT},
                      {QStringLiteral("TantargyNev")},
                      {QStringLiteral("TanarNeve"), Form::WithDot},
                      {QStringLiteral("HaziFeladaSzoveg")}});
    return l;
}

const GridLayout &TestsLayout() {
    static const GridLayout l = layout(true, {{QStringLiteral("SzamonkeresDatuma"), Form::CutAtT},
                                              {QStringLiteral("TargyNev")},
                                              {QStringLiteral("TanarNev"), Form::WithDot},
                                              {QStringLiteral("ErtekelesModNev")},
                                              {QStringLiteral("SzamonkeresMegnevezes")}});
    return l;
}

const GridLayout &LessonsToLogLayout() {
    static const GridLayout l = layout(true, {{QStringLiteral("OraKezdeteDateST")},
                                              {QStringLiteral("Oraszam"), Form::WithDot},
                                              {QStringLiteral("TargyNevForNyomtatvany")},
                                              {QStringLiteral("OsztalyNev")},
                                              {QStringLiteral("TanarNev")}});
    return l;
}

const GridLayout &ClassOverviewLayout() {
    static const GridLayout l = layout(false, {{QStringLiteral("TanuloNeve")},
                                               {QStringLiteral("OktatasiAzonosito")},
                                               {QStringLiteral("AnyjaNeve")},
                                               {QStringLiteral("SzuletesiHely")},
                                               {QStringLiteral("SzuletesiIdo"), Form::CutAtT}});
    return l;
}

HomeworkSelection HomeworkSelectionTexts(const QStringList &row) {
    // A homework row holds the number, deadline, recording date, subject, teacher and text. The
    // title joins the number and deadline, and the body is the text. A row shorter than six cells
    // gives both empty.
    if (row.size() < 6)
        return {};
    return {row.at(0) + QStringLiteral(" házi feladat ( Beadás legkésőbb: ") + row.at(1) +
                QLatin1Char(')'),
            row.at(5)};
}

// A tests row holds the number, date, subject, teacher, kind and name. "2." with "2021-03-15" and
// "Dolgozat" gives "2. számonkérés, (2021-03-15): Dolgozat". A short row gives an empty text.
QString TestSelectionText(const QStringList &row) {
    if (row.size() < 6)
        return QString();
    return row.at(0) + QStringLiteral(" számonkérés, (") + row.at(1) + QStringLiteral("): ") +
           row.at(5);
}
