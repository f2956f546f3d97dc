/*
 * Steps or clamps a font's point size within 7..20; a pixel-sized font (pointSize -1) comes back
 * at 7 points.
 */
#include "base/gui/FontSteps.h"

#include "base/Settings.h"

#include <algorithm>

QFont StepFont(QFont font, int step) {
    font.setPointSize(std::clamp(font.pointSize() + step, Settings::MinScreenFontSize,
                                 Settings::MaxScreenFontSize));
    return font;
}

QFont ClampFont(QFont font) {
    return StepFont(font, 0);
}
