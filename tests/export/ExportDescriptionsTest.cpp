/*
 * Checks the readable descriptions of a printer setup and a font. The printer text gives
 * orientation and paper size in millimetres, and the font text gives family, size, styles and a
 * colour name.
 */
#include "export/ExportDescriptions.h"

#include <gtest/gtest.h>

using namespace exportdescriptions;

TEST(ExportDescriptions, PrinterDescriptionNamesOrientationAndPaper) {
    EXPECT_EQ(
        PrinterDescription({QStringLiteral("HP LaserJet"), false, QStringLiteral("A4"), 210, 297}),
        QStringLiteral("HP LaserJet (álló lap, A4=210mm X 297mm)"));
    // A true landscape flag switches the orientation word. The sizes are printed in the order
    // given.
    EXPECT_EQ(PrinterDescription({QStringLiteral("PDF"), true, QStringLiteral("A4"), 297, 210}),
              QStringLiteral("PDF (fekvő lap, A4=297mm X 210mm)"));
}

TEST(ExportDescriptions, FontDescriptionNamesStylesAndColours) {
    QFont font(QStringLiteral("Arial"), 12);
    font.setBold(true);
    EXPECT_EQ(FontDescription(font, Qt::black),
              QStringLiteral("Arial, 12, félkövér, szín: clBlack"));
    font.setItalic(true);
    EXPECT_EQ(FontDescription(font, QColor(255, 0, 0)),
              QStringLiteral("Arial, 12, félkövér, dőlt, szín: clRed"));
    font.setBold(false);
    font.setItalic(false);
    EXPECT_EQ(FontDescription(font, QColor(0, 0, 128)),
              QStringLiteral("Arial, 12, normál, szín: clNavy"));
    // A colour with no name falls back to a $00 hex form with blue first: 0x12, 0x34, 0x56 gives
    // $00563412.
    EXPECT_EQ(ColourName(QColor(0x12, 0x34, 0x56)), QStringLiteral("$00563412"));
}
