#pragma once

#include <QString>

// The client's error codes (shown as "Hibakód: " + code) and the fixed texts of its boxes.
namespace errorcode {
inline const QString Ta01001 = QStringLiteral("Ta01001"); // class, student, week, student data
inline const QString Ta01002 = QStringLiteral("Ta01002"); // timetables
inline const QString Sy01001 = QStringLiteral("Sy01001"); // lists, layout, messages, homework...
inline const QString Sy01002 = QStringLiteral("Sy01002"); // full institute list
inline const QString Sy99990 = QStringLiteral("Sy99990"); // sign-in, teacher id, own grades...
inline const QString Sy01003 = QStringLiteral("Sy01003"); // manual missing
inline const QString Sy01004 = QStringLiteral("Sy01004"); // tips file missing
inline const QString Sy01010 = QStringLiteral("Sy01010"); // sign-in refused
inline const QString Sy02001 = QStringLiteral("Sy02001"); // spreadsheet program missing
inline const QString Sy02002 = QStringLiteral("Sy02002"); // word processor missing
inline const QString Sy99000 = QStringLiteral("Sy99000"); // curl cannot be started
inline const QString Sy99999 = QStringLiteral("Sy99999"); // settings file not written
} // namespace errorcode

namespace errortext {
// Followed by the first 2000 characters of the reply.
inline const QString ReplyCheck =
    QStringLiteral("Nem a megfelelő adat érkezett a szerverről!\rItt olvashatja az elejét:\r"
                   "----------------------------------\r");
inline const QString ManualMissing =
    QStringLiteral("Nem találom a Zenobit.pdf file!\rTöltse le a frissítő szerverről.");
inline const QString TipsMissing =
    QStringLiteral("Nem találom a ZenobitTipp.pdf file!\rTöltse le a frissítő szerverről.");
inline const QString SpreadsheetMissing =
    QStringLiteral("Úgy tűnik, hogy az Ön számítógépes rendszerén nincs telepítve MS Excel.");
inline const QString WordProcessorMissing =
    QStringLiteral("Úgy tűnik, hogy az Ön számítógépes rendszerén nincs telepítve MS Word.");
inline const QString CurlMissing = QStringLiteral(
    "Úgy tűnik, hogy az Ön számítógépes rendszere nem\ralkalmas a \"Zenobit\" program "
    "futtatására! \rAdatvesztés elkerülése végett a program a bejelentkezést tiltja!\r\r     "
    "Sajnálom");
inline const QString SettingsNotSaved = QStringLiteral("INI file mentése nem sikerült!");
// The emergency stop of a hung request, shown with the caption "Hiba".
inline const QString EmergencyCaption = QStringLiteral("Hiba");
inline const QString Emergency = QStringLiteral(
    "Úgy tűnik, hogy valamilyen kommunikációs hiba lépett fel a program futtatásá során! "
    "Adatvesztés elkerülése végett a program leáll!\r\r     Sajnálom");

// The sign-in refusal: the service's error code and the institute's address follow.
inline QString SignInRefused(const QString &serviceCode, const QString &instituteUrl) {
    return QStringLiteral("Bejelentkezéskor hiba lépett fel!\rVagy a név vagy a jelszó nem "
                          "megfelelő.\r\rA hiba szövege: ") +
           serviceCode + QLatin1Char('\r') + instituteUrl;
}
} // namespace errortext
