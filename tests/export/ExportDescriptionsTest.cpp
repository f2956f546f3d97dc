#include "export/ExportDescriptions.h"

#include <gtest/gtest.h>

using namespace exportdescriptions;

TEST(ExportDescriptions, PrinterDescriptionConvertsPixelsWithIntegerSteps) {
    PrinterFacts a4{QStringLiteral("PDF"), false, QStringLiteral("A4"), 4960, 7016, 600, 600};
    EXPECT_EQ(PrinterDescription(a4), QStringLiteral("PDF (álló lap, A4=209mm X 297mm)"));
    a4.landscape = true;
    a4.paperWidthPx = 7016;
    a4.paperHeightPx = 4961;
    EXPECT_EQ(PrinterDescription(a4), QStringLiteral("PDF (fekvő lap, A4=297mm X 210mm)"));
    PrinterFacts none{QStringLiteral("?"), false, QString(), 100, 100, 0, 0};
    EXPECT_EQ(PrinterDescription(none), QStringLiteral("? (álló lap, =0mm X 0mm)"));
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
    EXPECT_EQ(ColourName(QColor(0x12, 0x34, 0x56)), QStringLiteral("$00563412"));
}
