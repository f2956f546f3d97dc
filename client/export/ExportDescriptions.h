#pragma once

#include <QColor>
#include <QFont>
#include <QString>

// The short texts the export dialogs show for the chosen printer and fonts.
namespace exportdescriptions {

struct PrinterFacts {
    QString name;
    bool landscape = false;
    QString paperName; // "A4"
    int paperWidthMm = 0;
    int paperHeightMm = 0;
};

// "name (álló lap, A4=210mm X 297mm)".
QString PrinterDescription(const PrinterFacts &printer);

// "Arial, 12, félkövér, szín: clBlack": name, size, the style words, the colour's name as the
// settings write colours (a named colour, else "$00BBGGRR").
QString FontDescription(const QFont &font, const QColor &colour);

// "clBlack", "clRed", ... for the sixteen named colours, "$00BBGGRR" for any other.
QString ColourName(const QColor &colour);

} // namespace exportdescriptions
