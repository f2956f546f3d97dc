/*
 * Builds the one-line descriptions the export dialogs show for a printer and a font, naming
 * colours through a fixed sixteen-entry table and falling back to a hex form.
 */
#include "export/ExportDescriptions.h"

#include <array>

namespace exportdescriptions {

namespace {

struct NamedColour {
    quint32 bgr;
    const char *name;
};

// Values are packed blue high, red low, the same order ColourName builds, so entries match by
// plain equality.
constexpr std::array<NamedColour, 16> NamedColours{{
    {0x000000, "clBlack"},
    {0x000080, "clMaroon"},
    {0x008000, "clGreen"},
    {0x008080, "clOlive"},
    {0x800000, "clNavy"},
    {0x800080, "clPurple"},
    {0x808000, "clTeal"},
    {0x808080, "clGray"},
    {0xC0C0C0, "clSilver"},
    {0x0000FF, "clRed"},
    {0x00FF00, "clLime"},
    {0x00FFFF, "clYellow"},
    {0xFF0000, "clBlue"},
    {0xFF00FF, "clFuchsia"},
    {0xFFFF00, "clAqua"},
    {0xFFFFFF, "clWhite"},
}};

} // namespace

QString PrinterDescription(const PrinterFacts &printer) {
    return printer.name +
           (printer.landscape ? QStringLiteral(" (fekvő lap") : QStringLiteral(" (álló lap")) +
           QStringLiteral(", ") + printer.paperName + QLatin1Char('=') +
           QString::number(printer.paperWidthMm) + QStringLiteral("mm X ") +
           QString::number(printer.paperHeightMm) + QStringLiteral("mm)");
}

QString ColourName(const QColor &colour) {
    // Alpha is dropped; pure red (255, 0, 0) packs to 0x0000FF and is found as clRed.
    const quint32 bgr = static_cast<quint32>(colour.blue()) << 16 |
                        static_cast<quint32>(colour.green()) << 8 |
                        static_cast<quint32>(colour.red());
    for (const NamedColour &named : NamedColours) {
        if (named.bgr == bgr)
            return QString::fromLatin1(named.name);
    }
    // Unnamed colours print as $00 and six upper-case hex digits: red 0x12, green 0x34, blue 0x56
    // gives $00563412.
    return QStringLiteral("$00%1").arg(bgr, 6, 16, QLatin1Char('0')).toUpper();
}

QString FontDescription(const QFont &font, const QColor &colour) {
    QString styles;
    if (font.bold())
        styles += QStringLiteral("félkövér, ");
    if (font.italic())
        styles += QStringLiteral("dőlt, ");
    // Each style word carries its own trailing comma and a font with neither style gets the normal
    // word, so the colour part always follows a comma.
    if (styles.isEmpty())
        styles = QStringLiteral("normál, ");
    return font.family() + QStringLiteral(", ") + QString::number(font.pointSize()) +
           QStringLiteral(", ") + styles + QStringLiteral("szín: ") + ColourName(colour);
}

} // namespace exportdescriptions
