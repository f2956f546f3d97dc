/*
 * Holds the English and Hungarian tables of user texts and formats transfer progress. The tables
 * are aggregate-initialised by position, so their entries must stay in the same order as the
 * fields of Texts.
 */
#include "Texts.h"

namespace freshet {

const Texts &TextsFor(Language language) {
    // Each table is built on its first use and lives until exit, so the returned references stay
    // valid.
    static const Texts english{
        QStringLiteral("Used version: "),
        QStringLiteral("   <-->   New version: "),
        QStringLiteral("   The new version of this program is available!   \r"
                       "   Do you want to update right now? "),
        QStringLiteral("Downloading..."),
        QStringLiteral("Wrog usage!\rThe program need data to work properly!"),
        QStringLiteral("Download is ready!"),
        QStringLiteral("Connected to host"),
        QStringLiteral("Disconnected from host"),
        QStringLiteral(" KB )"),
        QStringLiteral(" File not found!"),
        QStringLiteral(" Byte )"),
        QStringLiteral("The program folder cannot be written, so nothing was updated:\r"),
        QStringLiteral("The update site did not answer; nothing was downloaded.\r"),
        QStringLiteral(" The file failed its check and was not installed! "),
        QStringLiteral("Cancel"),
    };
    static const Texts hungarian{
        QStringLiteral("Használt verzió: "),
        QStringLiteral("   <-->   Új verzió: "),
        QStringLiteral("   Ennek a programnak elérhető az új verziója!   \r"
                       "   Letöltsem most azonnal?"),
        QStringLiteral("Letöltés..."),
        QStringLiteral("Hibás használat!\rA program nem kapta meg a működéséhez szükséges "
                       "adatokat!"),
        QStringLiteral("A letöltés elkészült!"),
        QStringLiteral("Kapcsolat létrejött"),
        QStringLiteral("Kapcsolat bontva"),
        QStringLiteral(" KB )"),
        QStringLiteral(" Nem találom a file-t! "),
        QStringLiteral(" Byte )"),
        QStringLiteral("A program könyvtára nem írható, ezért semmi sem frissült:\r"),
        QStringLiteral("A frissítő szerver nem válaszolt, nem töltöttem le semmit.\r"),
        QStringLiteral(" A file nem ment át az ellenőrzésen, nem telepítettem! "),
        QStringLiteral("Mégse"),
    };
    // Any language other than Hungarian gets English.
    return language == Language::Hungarian ? hungarian : english;
}

QString ProgressText(qint64 done, qint64 expected, const Texts &texts) {
    // At 1024 bytes or more both numbers are shown in whole kilobytes: done 3000 and expected 5000
    // give "( 2 / 4 KB )".
    if (expected >= 1024)
        return QStringLiteral("( %1 / %2").arg(done / 1024).arg(expected / 1024) +
               texts.kilobyteSuffix;
    // Below 1024 the numbers are bytes, including an unknown size of 0: done 300 gives "( 300 / 0
    // Byte )".
    return QStringLiteral("( %1 / %2").arg(done).arg(expected) + texts.byteSuffix;
}

} // namespace freshet
