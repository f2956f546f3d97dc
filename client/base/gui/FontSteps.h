#pragma once

#include <QFont>

// The windows' fonts stay within the screen font sizes of the settings.
// One point larger (`step` 1) or smaller (-1), never beyond those sizes.
QFont StepFont(QFont font, int step);
// A font chosen in the font dialog, brought within those sizes.
QFont ClampFont(QFont font);
