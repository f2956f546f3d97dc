/*
 * Builds the three workbook request bodies as compact JSON text. Each body is a fixed opening
 * literal followed by a definitions part made from two static tables: a keyword table turned into
 * a JSON array by keywordArray, and a number-definition table turned into one by numberArray. Both
 * arrays are then escaped and embedded as string values by definitions, so the service receives
 * JSON inside JSON. The class statistics body uses K1 and F1, and the two teacher bodies share K2
 * and F2.
 */
#include "service/catalogue/WorkbookBodies.h"

#include "service/catalogue/RequestValues.h"

#include <QStringList>

namespace workbookbodies {

namespace {
// One element of a keyword array; type is written as a bare number, and Multiple is always written
// as true.
struct Keyword {
    int type;
    bool mandatory;
    const char *tableName;
    const char *columnName;
    const char *alternativeColumnName; // nullptr for null
};

// One element of a number-definition array: level becomes "Szint" and the six flags fill
// IntezmenyId to EvfolyamId in declaration order, while the other five flags are always written as
// false.
struct NumberDefinition {
    int level;
    bool intezmenyId, tanevId, osztalyId, csoportId, tanarId, evfolyamId;
};

// The empty column name of entry 7405 is written as an empty JSON string, not null; only a
// non-null alternative column gives a quoted value.
const Keyword K1[] = {
    {7399, true, "Table8", "OsztalyId", nullptr},
    {7400, true, "Table8", "EvfolyamTipusa", nullptr},
    {7401, true, "Table8", "FeladatEllatasiHelyId", nullptr},
    {7402, true, "Table8", "KepzesiForma", nullptr},
    {7403, true, "Table8", "OsztalyFonokId", nullptr},
    {7404, true, "Table8", "TantervId", nullptr},
    {7405, true, "Table8", "", nullptr},
    {7406, false, "Table8", "SzakmaCsoport", nullptr},
    {7407, false, "Table8", "Agazat", nullptr},
    {7408, false, "Table8", "Szakkepesites", nullptr},
    {7409, false, "Table8", "Reszszakkepesites", nullptr},
    {7414, true, "Table1", "TANULONEV", nullptr},
    {7417, false, "Table1", "OKTATASIAZONOSITO", nullptr},
    {7561, true, "Table1", "OKTATASIAZONOSITO", "C_TANULOID"},
};

const Keyword K2[] = {
    {7401, true, "IktatasAdatok", "FeladatEllatasiHelyId", nullptr},
    {7415, true, "IktatasAdatok", "PedagogusId", nullptr},
    {7418, true, "IktatasAdatok", "PedagogusOktAzon", nullptr},
    {7562, true, "IktatasAdatok", "PedagogusOktAzon", "PedagogusId"},
};

const NumberDefinition F1[] = {
    {7559, true, true, true, false, false, true},
    {7560, true, true, false, false, false, false},
};

const NumberDefinition F2[] = {
    {7557, true, true, false, false, true, false},
};

QString jsonBool(bool value) {
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

// No escaping is done here, so table texts must hold no double quotes or backslashes.
QString jsonString(const char *text) {
    return QLatin1Char('"') + QString::fromUtf8(text) + QLatin1Char('"');
}

template <std::size_t N> QString keywordArray(const Keyword (&keywords)[N]) {
    QStringList items;
    for (const Keyword &k : keywords) {
        // .arg(k.type) fills %1, then the five-value arg fills %2 to %5 in one pass; the first K2
        // entry gives
        // {"Type":7401,"Mandatory":true,"Multiple":true,"TableName":"IktatasAdatok","ColumnName":"FeladatEllatasiHelyId","AlternativeColumnName":null}.
        items.append(QStringLiteral("{\"Type\":%1,\"Mandatory\":%2,\"Multiple\":true,"
                                    "\"TableName\":%3,\"ColumnName\":%4,"
                                    "\"AlternativeColumnName\":%5}")
                         .arg(k.type)
                         .arg(jsonBool(k.mandatory), jsonString(k.tableName),
                              jsonString(k.columnName),
                              k.alternativeColumnName ? jsonString(k.alternativeColumnName)
                                                      : QStringLiteral("null")));
    }
    return QLatin1Char('[') + items.join(QLatin1Char(',')) + QLatin1Char(']');
}

template <std::size_t N> QString numberArray(const NumberDefinition (&definitions)[N]) {
    QStringList items;
    for (const NumberDefinition &d : definitions) {
        // As in keywordArray, %1 is filled first and %2 to %7 in one pass; the F2 entry gives
        // {"Szint":7557,"IntezmenyId":true,"TanevId":true,"OsztalyId":false,"CsoportId":false,"TanarId":true,"EvfolyamId":false,...}.
        items.append(QStringLiteral("{\"Szint\":%1,\"IntezmenyId\":%2,\"TanevId\":%3,"
                                    "\"OsztalyId\":%4,\"CsoportId\":%5,\"TanarId\":%6,"
                                    "\"EvfolyamId\":%7,\"TeremId\":false,\"GondviseloNeve\":false,"
                                    "\"TanuloNeve\":false,\"TanuloEgyediAzonosito\":false,"
                                    "\"AlkalmazottEgyediAzonosito\":false}")
                         .arg(d.level)
                         .arg(jsonBool(d.intezmenyId), jsonBool(d.tanevId), jsonBool(d.osztalyId),
                              jsonBool(d.csoportId), jsonBool(d.tanarId), jsonBool(d.evfolyamId)));
    }
    return QLatin1Char('[') + items.join(QLatin1Char(',')) + QLatin1Char(']');
}

// The definitions travel as JSON text inside a JSON string.
QString definitions(const QString &keywords, const QString &numbers) {
    // Returns two members without enclosing braces; after escaping, an array starting [{"Type":
    // appears as [{\"Type\": inside the string.
    return QStringLiteral("\"KulcsszoDefiniciok\":{\"KulcsszoDefiniciok\":\"") +
           requestvalues::JsonEscape(keywords) +
           QStringLiteral("\"},\"FoszamDefiniciok\":{\"FoszamDefiniciok\":\"") +
           requestvalues::JsonEscape(numbers) + QStringLiteral("\"}");
}
} // namespace

QString ClassYearStats() {
    // The literal ends with a comma so the definitions follow as further members, and the final
    // '}' closes the object; "dddd" is left in place.
    return QStringLiteral("{\"ControllerAction\":\"OsztalyEvVegiStatisztika\","
                          "\"OsztalyIdList\":[\"dddd\"],"
                          "\"AtsoroltTanuloAdatokModId_input\":\"Előző osztályban szerzett összes "
                          "olyan, amely tantárgya a kiválasztott osztályban is szerepel\","
                          "\"AtsoroltTanuloAdatokModId\":\"1\","
                          "\"AlapszintuNyomtatvanyokKulonDokumentumba\":true,"
                          "\"ElmeletGyakorlatKulon\":false,\"NyomtatvanyTipus\":\"xls\",") +
           definitions(keywordArray(K1), numberArray(F1)) + QLatin1Char('}');
}

QString ProgressLogBook() {
    return QStringLiteral("{\"ControllerAction\":\"HaladasiMunkafuzetTanaronkent\","
                          "\"PedagogusIdList\":[\"bbbb\"],\"NyomtatvanyTipus\":\"xls\",") +
           definitions(keywordArray(K2), numberArray(F2)) + QLatin1Char('}');
}

QString TeacherGradesBook() {
    // Identical to ProgressLogBook except for the ControllerAction value and the extra
    // ErtekelesmodSuly member.
    return QStringLiteral("{\"ControllerAction\":\"PedagogusAltalAdottOsztalyzatok\","
                          "\"PedagogusIdList\":[\"bbbb\"],\"ErtekelesmodSuly\":false,"
                          "\"NyomtatvanyTipus\":\"xls\",") +
           definitions(keywordArray(K2), numberArray(F2)) + QLatin1Char('}');
}

} // namespace workbookbodies
