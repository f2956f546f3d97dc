/*
 * Describes the student card as four fixed parts and turns reply values into one-line text. Each
 * part ties a request id to a wait caption, a name used in messages and the rows it shows. The
 * part list is a function-local static, built on the first call and returned by reference, so
 * every caller shares one list. CardValueText is applied to a value before the card shows it.
 */
#include "school/StudentCard.h"

namespace {
// Each row pairs a label with the reply member it shows; the `value` field holds that member name.
// Labels are UTF-16 literals so the accented letters arrive intact. Member names go through
// Latin-1, which is enough because the shown names use only ASCII letters.
CardRow field(const char16_t *label, const char *member) {
    return {QString::fromUtf16(label), QString::fromLatin1(member)};
}
} // namespace

const QList<CardPart> &StudentCardParts() {
    // The guardian part reuses the member names "CimText", "Telefonszam" and "EmailCim" from the
    // basics part. Each part has its own request, so the two parts read different replies.
    static const QList<CardPart> parts{
        {RequestId::reqStudentBasics,
         QStringLiteral("Diákok adatainak letöltése 1 ..."),
         QStringLiteral("alapadatok"),
         {field(u"OM azonosító:", "OktatasiAzonosito"), field(u"Anyja neve:", "AnyjaNeve"),
          field(u"Szuletesi hely:", "SzuletesiHely"), field(u"Szuletesi idő:", "SzuletesiIdo"),
          field(u"Cím:", "CimText"), field(u"Telefon:", "Telefonszam"),
          field(u"E-mail:", "EmailCim")}},
        {RequestId::reqStudentGuardians,
         QStringLiteral("Diákok adatainak letöltése 2 ..."),
         QStringLiteral("gondviselői adatok"),
         {field(u"Gondviselő neve:", "GondviseloNeve"), field(u"Gondviselő lakcíme:", "CimText"),
          field(u"Gondviselő telefonszáma:", "Telefonszam"),
          field(u"Gondviselő e-mail címe:", "EmailCim"),
          field(u"Gondviselő utolsó belépés dátuma:", "UtolsoBelepes")}},
        {RequestId::reqStudentRecords,
         QStringLiteral("Diákok adatainak letöltése 3 ..."),
         QStringLiteral("tanügyi adatok"),
         {field(u"Évfolyam:", "Evfolyam"), field(u"Napló sorszám:", "Naplosorszam"),
          field(u"Törzslapszám:", "Torzslapszam"),
          field(u"Beírási napló sorszám:", "BeirasiNaploSorszam")}},
        {RequestId::reqStudentOther,
         QStringLiteral("Diákok adatainak letöltése 4 ..."),
         QStringLiteral("egyéb adatok"),
         {field(u"Állampolgárság:", "Allampolgarsag"), field(u"TAJ száma:", "TajSzam"),
          field(u"Magántanuló:", "IsMagantanulo"),
          field(u"Magantanulóság oka:", "MagantanulosagOka"),
          field(u"Tankötelezett?:", "IsTankotelezett"),
          field(u"Tankötelezettség vége:", "TankotelezettsegVegeText"),
          field(u"Jogviszonyát szüneteltető:", "JogviszonyatSzunetelteto"),
          field(u"Magántanuló (saját kérésre):", "IsMagantanuloSajatKeresere"),
          field(u"Kilépett tanuló:", "KilepettTanulo")}},
    };
    return parts;
}

QString CardValueText(const QString &value) {
    QString text = value;
    // The two patterns do not overlap because "<br>" is not a substring of "<br />", so their
    // order does not matter. For example, "Budapest<br>Fő utca 1" becomes "Budapest | Fő utca 1".
    // Matching is case-sensitive, so "<BR>" stays as it is.
    text.replace(QStringLiteral("<br />"), QStringLiteral(" | "));
    text.replace(QStringLiteral("<br>"), QStringLiteral(" | "));
    return text;
}
